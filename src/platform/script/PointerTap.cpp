/*
 * Sends a press and then a release of button 0 over two calls, `down_` telling which is due.
 */
#include "platform/script/PointerTap.h"

#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"

namespace Engine {

ScriptStep::Status PointerTap::Step(Vector2 point) {
  InputEvent event;
  event.button = 0;
  if (!down_) {
    down_ = true;
    point_ = point;
    event.type = InputEvent::Type::MouseDown;
    event.position = point_;
    Input::HandleEvent(event);
    return ScriptStep::Status::Running;
  }
  // Cleared so that a further call starts a new tap. The release goes to the kept point, whatever
  // `point` is now.
  down_ = false;
  event.type = InputEvent::Type::MouseUp;
  event.position = point_;
  Input::HandleEvent(event);
  return ScriptStep::Status::Done;
}

}  // namespace Engine
