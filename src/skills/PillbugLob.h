#pragma once

#include <string>

#include "platform/animation/ValueTween.h"
#include "platform/base/Vector.h"

namespace Engine {
class GameObject;
}

// The Pillbug's lob: `body` rises by `height` over the first half of `time` (easing out) and sinks
// by it over the second half, starting 0.03 s early (easing in), while a value tween on `owner`
// carries the ground point from `from` to `to`, calling `update` with each step and `complete` at
// its end.
struct PillbugLob {
  static constexpr float kEarlyFall = 0.03f;

  static void Start(Engine::GameObject* owner, Engine::GameObject* body, Engine::Vector3 from, Engine::Vector3 to,
                    float height, float time, const std::string& update, const std::string& complete);
  // The same with the ground point's tween as `path` plans it; the lob lasts `path.time`.
  static void Start(Engine::GameObject* owner, Engine::GameObject* body, Engine::Vector3 from, Engine::Vector3 to,
                    float height, const Engine::TweenPlan& path);
  // The body's rise and fall alone, the fall starting `early` seconds before the half of `time`.
  static void Arc(Engine::GameObject* body, float height, float time, float early);
};
