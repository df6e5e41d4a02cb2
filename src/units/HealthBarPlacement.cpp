/*
 * Carries out the shared placement and visibility rules for floating bars. Place converts the
 * unit's position from the main camera's view to a screen point and from there into the GUI
 * camera's world; HangOver feeds it from FloatingBarState and stores the point.
 */
#include "units/HealthBarPlacement.h"

#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"

namespace HealthBarPlacement {

void ScaleForScreen(Engine::Transform& bar) {
  const Engine::Camera* main = Engine::Camera::main();
  // Sets the scale outright instead of multiplying it, so repeated calls do not shrink the bar
  // further.
  if (main && main->pixelWidth() <= kNarrowScreen) bar.SetLocalScale(Engine::Vector3::one() * kNarrowScale);
}

Engine::Vector3 Place(Engine::Transform& bar, const Engine::Transform& unit, float offSetY, const Engine::Camera& main,
                      const Engine::Camera* gui, Engine::Vector3 zAdjustment) {
  const Engine::Vector3 screen = main.WorldToScreenPoint(unit.position() + Engine::Vector3::up() * offSetY);
  if (gui) {
    bar.SetPosition(gui->ScreenToWorldPoint(screen));
    // The adjustment is in the bar's local space, so it must follow SetPosition, which would
    // overwrite it.
    bar.SetLocalPosition(bar.localPosition() + zAdjustment);
    bar.SetRotation(gui->transform()->rotation());
  }
  return screen;
}

bool FirstShown(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers) {
  return !renderers.empty() && renderers.front() && renderers.front()->enabled();
}

void SetShown(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, bool shown) {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

void ShowOrHide(const std::vector<Engine::Ref<Engine::RenderComponent>>& renderers, bool shown) {
  // Acts only when the first renderer differs from the wanted state, which spares switching them
  // all every frame.
  if (!shown && FirstShown(renderers)) SetShown(renderers, false);
  if (shown && !renderers.empty() && !FirstShown(renderers)) SetShown(renderers, true);
}

}  // namespace HealthBarPlacement

void FloatingBarState::HangOver(Engine::Transform& bar, const Engine::Camera& main) {
  // Once the unit is gone, screenpos keeps its last value.
  if (myParent) screenpos = HealthBarPlacement::Place(bar, *myParent, offSetY, main, GUICam.get(), ZAdjustment);
}
