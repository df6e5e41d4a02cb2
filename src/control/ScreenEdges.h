#pragma once

#include "platform/base/Vector.h"

namespace Engine {
class UIWidget;
}

// Which edges of the screen a widget runs over: its four corners (a turned widget's too) against
// the screen, less `margin` pixels on each side. A pointer that must point from the side with room
// and a control that must keep clear of the edges ask the same question.
struct ScreenEdgesCrossed {
  bool left = false, right = false, bottom = false, top = false;

  bool sides() const { return left || right; }
  bool any() const { return left || right || bottom || top; }
};

ScreenEdgesCrossed EdgesCrossedBy(const Engine::UIWidget& widget, Engine::Vector2 screen, float margin = 0);
