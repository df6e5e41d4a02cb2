#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// A shot that flies at its goal by the smoothed frame time, turning toward it each step. A paused
// match (time scale 0) holds it, unless it is one of the shots that fly on through a pause.
struct HomingShot {
  float speed = 10;
  float reachDistance = 0.3f;
  bool movesWhilePaused = false;

  // One frame's flight of `shot` toward `goal`; true once it is there (then it stands on the goal).
  bool Step(Engine::Transform& shot, Engine::Vector3 goal) const;
  // One frame of a volley: each shot whose `flying` entry is set flies toward its own goal, in
  // index order, and `landed(i)` runs for each one that is there.
  void StepVolley(const std::vector<Engine::Ref<Engine::Transform>>& shots,
                  const std::vector<Engine::Ref<Engine::Transform>>& goals, std::span<const bool> flying,
                  const std::function<void(int)>& landed) const;
};
