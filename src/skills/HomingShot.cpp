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
  if (left <= reachDistance || left <= stride) {
    shot.SetPosition(goal);
    return true;
  }
  shot.LookAt(goal);
  shot.SetPosition(from + (goal - from) * (stride / left));
  return false;
}
