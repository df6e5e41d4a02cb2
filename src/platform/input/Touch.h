/*
 * Plain record of one contact: its position, movement, phase and tap count.
 */
#pragma once

#include "platform/base/Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace Engine
