#pragma once

#include "platform/base/Vector.h"
#include "platform/script/ScriptStep.h"

namespace Engine {

// A quick tap of the pointer (the mouse as touch 0): down on one frame, up on the next, so the
// widgets see a press and a release as from a finger.
class PointerTap {
 public:
  ScriptStep::Status Step(Vector2 point);

 private:
  bool down_ = false;
  Vector2 point_;
};

}  // namespace Engine
