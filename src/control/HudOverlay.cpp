#include "control/HudOverlay.h"

#include "platform/base/SameBits.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

Engine::Vector2Int HudOverlay::screenSize() { return Engine::UIRoot::screenSize(); }

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world) {
  PlaceAt(holder, worldCamera.WorldToScreenPoint(world), screenSize());
}

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world,
                       Placement& last) {
  const Placement now = PlacementOf(holder, worldCamera, world);
  if (last.kept && SamePlacement(now, last)) return;
  PlaceAt(holder, worldCamera.WorldToScreenPoint(world), now.hudScreen);
  last = now;
  last.holderStamp = holder.moveStamp();  // after the placement's own move
  last.kept = true;
}

// Everything a placement is worked out from: what the world camera's screen point depends on, the
// HUD's screen, and the holder's parents (through its stamp).
HudOverlay::Placement HudOverlay::PlacementOf(const Engine::Transform& holder, const Engine::Camera& worldCamera,
                                              Engine::Vector3 world) {
  Placement placement;
  placement.world = world;
  placement.camera = worldCamera.objectId();
  placement.cameraStamp = worldCamera.transform()->moveStamp();
  placement.fieldOfView = worldCamera.fieldOfView;
  placement.orthographicSize = worldCamera.orthographicSize;
  placement.orthographic = worldCamera.orthographic;
  placement.rect = worldCamera.rect;
  placement.shake = worldCamera.shakeOffset();
  placement.cameraScreen = Engine::Camera::screenSize();
  placement.hudScreen = screenSize();
  placement.holder = holder.objectId();
  placement.holderStamp = holder.moveStamp();
  return placement;
}

bool HudOverlay::SamePlacement(const Placement& a, const Placement& b) {
  using Engine::SameBits;
  return SameBits(a.world, b.world) && a.camera == b.camera && a.cameraStamp == b.cameraStamp &&
         SameBits(a.fieldOfView, b.fieldOfView) && SameBits(a.orthographicSize, b.orthographicSize) &&
         a.orthographic == b.orthographic && SameBits(a.rect, b.rect) && SameBits(a.shake, b.shake) &&
         a.cameraScreen == b.cameraScreen && a.hudScreen == b.hudScreen && a.holder == b.holder &&
         a.holderStamp == b.holderStamp;
}

void HudOverlay::PlaceAt(Engine::Transform& holder, Engine::Vector3 screen, Engine::Vector2Int screenSize) {
  const Engine::RenderCamera hud = Engine::UISystem::GuiCamera(screenSize);
  holder.SetPosition(hud.ScreenToWorldPoint({screen.x, screen.y, 0}));
  Engine::Vector3 local = holder.localPosition();
  local.z = 0;
  holder.SetLocalPosition(local);
}
