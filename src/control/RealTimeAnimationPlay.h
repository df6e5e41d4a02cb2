#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Animation;
}

// Plays a clip at real speed, whatever the game's time scale: a paused match still sees it move.
struct RealTimeAnimationExtension {
  // A routine for the caller to run: the clip to its end (a looping clip for ever), then, one
  // frame later, `onComplete` when given.
  static Engine::Routine PlayRealTime(Engine::Ref<Engine::Animation> animation, std::string clipName,
                                      std::function<void()> onComplete = {});
};

// Plays `m_clipName` of its object's clip player in real time from start.
class RealTimeAnimationPlay : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  std::string m_clipName;
  Engine::Ref<Engine::Animation> animation;
};
