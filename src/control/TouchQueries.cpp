/*
 * Reduces touch and mouse input to one pointer. Touch support decides the source on each call, and
 * the only state is the position the caller keeps.
 */
#include "control/TouchQueries.h"

#include "platform/input/Input.h"

namespace TouchQueries {

bool Started() {
  if (Engine::Input::touchSupported()) {
    return Engine::Input::touchCount() == 1 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
  }
  return Engine::Input::GetMouseButtonDown(0);
}

bool Ended() {
  if (Engine::Input::touchSupported()) {
    return Engine::Input::touchCount() == 1 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended;
  }
  return Engine::Input::GetMouseButtonUp(0);
}

Engine::Vector2 Position(Engine::Vector2& kept) {
  if (Engine::Input::touchSupported()) {
    // With two fingers down or none, `kept` is left alone, so the position does not jump to
    // another finger or to zero.
    if (Engine::Input::touchCount() == 1) kept = Engine::Input::GetTouch(0).position;
    return kept;
  }
  const Engine::Vector3 mouse = Engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

}  // namespace TouchQueries
