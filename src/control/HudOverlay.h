#pragma once

#include "platform/base/Vector.h"

namespace Engine {
class Camera;
class Transform;
}

// The HUD overlay's view of the world. The HUD widget layer is drawn by the GUI's own camera,
// whose world is the screen's pixels, so a world point shows where the world camera sees it.
class HudOverlay {
 public:
  static constexpr int kHudLayer = 26;

  // The screen the HUD lays out on, in pixels; follows the window.
  static Engine::Vector2Int screenSize();
  // Puts `holder` over the world point as the world camera sees it, at local depth 0.
  static void Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world);
};
