/*
 * Tests each world corner of a widget against the screen rectangle shrunk by the margin; one
 * corner beyond a line is enough.
 */
#include "control/ScreenEdges.h"

#include "platform/ui/UIWidget.h"

ScreenEdgesCrossed EdgesCrossedBy(const Engine::UIWidget& widget, Engine::Vector2 screen, float margin) {
  ScreenEdgesCrossed crossed;
  for (const Engine::Vector3& corner : widget.worldCorners()) {
    crossed.left = crossed.left || corner.x < margin;
    // Strict: with a width of 1920 and a margin of 10, x = 1910 does not cross.
    crossed.right = crossed.right || corner.x > screen.x - margin;
    crossed.bottom = crossed.bottom || corner.y < margin;
    crossed.top = crossed.top || corner.y > screen.y - margin;
  }
  return crossed;
}
