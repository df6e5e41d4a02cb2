/*
 * Works out how many virtual pixels span the screen's height and sets the root's scale to match.
 * The screen size is one value shared by all roots; a change to it shows on a root only after
 * UpdateScale runs again.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISystem.h"

namespace Engine {
namespace {
Vector2Int& Screen() {
  static Vector2Int size{1280, 720};
  return size;
}
}  // namespace

Vector2Int UIRoot::screenSize() { return Screen(); }
void UIRoot::SetScreenSize(Vector2Int size) {
  // At least 1 each way, since activeHeight and pixelSizeAdjustment divide by the height.
  Screen() = {std::max(1, size.x), std::max(1, size.y)};
}

void UIRoot::Reflect(Reflector& reflector) {
  reflector.Field("scalingStyle", scalingStyle);
  reflector.Field("manualWidth", manualWidth);
  reflector.Field("manualHeight", manualHeight);
  reflector.Field("minimumHeight", minimumHeight);
  reflector.Field("maximumHeight", maximumHeight);
  reflector.Field("fitWidth", fitWidth);
  reflector.Field("fitHeight", fitHeight);
}

int UIRoot::activeHeight() const {
  const Vector2Int screen = screenSize();
  const bool constrained = scalingStyle == Scaling::Constrained ||
                           (scalingStyle == Scaling::ConstrainedOnMobiles && Application::isMobilePlatform());
  // With the default limits a 240 high screen gives 320, 1080 stays 1080 and 2160 gives 1536.
  if (!constrained) return std::clamp(screen.y, std::max(1, minimumHeight), std::max(minimumHeight, maximumHeight));
  const float screenAspect = static_cast<float>(screen.x) / screen.y;
  const float designAspect = static_cast<float>(std::max(1, manualWidth)) / std::max(1, manualHeight);
  // A screen narrower than the design needs more virtual height for the design's width to fit.
  if (fitWidth && (!fitHeight || screenAspect < designAspect)) {
    // A 1280 by 720 design on a 960 by 720 screen gives 1280 / 1.333 = 960 virtual pixels of
    // height.
    return static_cast<int>(std::lround(manualWidth / screenAspect));
  }
  return std::max(1, manualHeight);
}

float UIRoot::pixelSizeAdjustment() const {
  return static_cast<float>(activeHeight()) / static_cast<float>(screenSize().y);
}

void UIRoot::OnEnable() { UISystem::Track(this); }
void UIRoot::OnDisable() { UISystem::Untrack(this); }

void UIRoot::UpdateScale() {
  const Vector2Int screen = screenSize();
  // 720 virtual pixels on a 1080 high screen give an adjustment of 0.667 and so a scale of 1.5.
  const float scale = 1.0f / pixelSizeAdjustment();
  transform()->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
  transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace Engine
