#include "control/HudOverlay.h"

#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

Engine::Vector2Int HudOverlay::screenSize() { return Engine::UIRoot::screenSize(); }

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world) {
  const Engine::Vector3 screen = worldCamera.WorldToScreenPoint(world);
  const Engine::RenderCamera hud = Engine::UISystem::GuiCamera(screenSize());
  holder.SetPosition(hud.ScreenToWorldPoint({screen.x, screen.y, 0}));
  Engine::Vector3 local = holder.localPosition();
  local.z = 0;
  holder.SetLocalPosition(local);
}
