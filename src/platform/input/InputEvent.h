#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/input/KeyCode.h"

namespace Engine {

// One thing that happened at the device, in screen pixels with the origin at the bottom-left.
// The window's event pump and scripted runs both speak this.
struct InputEvent {
  enum class Type { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Text, FingerDown, FingerMove, FingerUp,
                    FingerCancel, Resize };
  Type type = Type::MouseMove;
  int button = 0;          // mouse button 0 left, 1 right, 2 middle
  int fingerId = 0;        // real touches only
  Vector2 position;        // pixels, bottom-left origin
  float wheel = 0;         // scroll steps, positive away from the user
  KeyCode key = KeyCode::None;
  std::string text;        // UTF-8, for Text
  int width = 0, height = 0;  // for Resize
};

}  // namespace Engine
