/*
 * Moves shots toward their goals one frame at a time and reports arrival, keeping no state of its
 * own. The caller owns the flying flags and has to clear one on landing, or the shot lands again
 * next frame.
 */
#include "skills/HomingShot.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

bool HomingShot::Step(Engine::Transform& shot, Engine::Vector3 goal) const {
  const bool paused = Engine::Time::timeScale() <= 0;
  if (paused && !movesWhilePaused) return false;
  const float seconds = paused ? Engine::Time::unscaledDeltaTime() : Engine::Time::smoothDeltaTime();
  const Engine::Vector3 from = shot.position();
  const float left = Engine::Vector3::Distance(from, goal);
  const float stride = speed * seconds;
  // The stride test prevents overshooting, and also keeps a zero distance from reaching the
  // division below. At speed 10 and 0.05 s the stride is 0.5: from 0.6 away the shot moves to 0.1,
  // and lands on the next step.
  if (left <= reachDistance || left <= stride) {
    shot.SetPosition(goal);
    return true;
  }
  shot.LookAt(goal);
  shot.SetPosition(from + (goal - from) * (stride / left));
  return false;
}

void HomingShot::StepVolley(const std::vector<Engine::Ref<Engine::Transform>>& shots,
                            const std::vector<Engine::Ref<Engine::Transform>>& goals, std::span<const bool> flying,
                            const std::function<void(int)>& landed) const {
  for (size_t i = 0; i < flying.size(); ++i) {
    Engine::Transform* shot = i < shots.size() ? shots[i].get() : nullptr;
    Engine::Transform* goal = i < goals.size() ? goals[i].get() : nullptr;
    if (!flying[i] || !shot || !goal) continue;
    if (Step(*shot, goal->position())) landed(static_cast<int>(i));
  }
}
