#include "control/HudOverlay.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/base/Application.h"
#include "platform/base/SameBits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace {

// A placement noted headless: the world camera is kept as it stood, one copy for every holder
// noted while it stood still.
struct Noted {
  Engine::Ref<Engine::Transform> holder;
  Engine::Vector3 world;
  std::shared_ptr<const Engine::RenderCamera> camera;
  Engine::Vector2Int hudScreen;
};

struct NotedPlacements {
  std::unordered_map<const Engine::Transform*, Noted> byHolder;
  std::shared_ptr<const Engine::RenderCamera> camera;
  HudOverlay::Placement cameraView;
  size_t sweepAt = 64;  // holders that went (dead units' bars) are dropped as the notes grow
};

NotedPlacements& Notes() {
  static NotedPlacements notes;  // emptied by the control resets
  return notes;
}

}  // namespace

Engine::Vector2Int HudOverlay::screenSize() { return Engine::UIRoot::screenSize(); }

bool HudOverlay::drawn() { return !Engine::Application::isHeadless(); }

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world) {
  if (!drawn()) Notes().byHolder.erase(&holder);  // placed now: an older note must not undo it
  PlaceAt(holder, worldCamera.WorldToScreenPoint(world), screenSize());
}

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world,
                       Placement& last) {
  const Placement now = PlacementOf(holder, worldCamera, world);
  if (last.kept && SamePlacement(now, last)) return;
  if (drawn()) {
    PlaceAt(holder, worldCamera.WorldToScreenPoint(world), now.hudScreen);
  } else {
    Note(holder, worldCamera, now);
  }
  last = now;
  last.holderStamp = holder.moveStamp();  // after the placement's own move
  last.kept = true;
}

void HudOverlay::Note(Engine::Transform& holder, const Engine::Camera& worldCamera, const Placement& now) {
  NotedPlacements& notes = Notes();
  if (!notes.camera || !SameView(now, notes.cameraView)) {
    notes.camera = std::make_shared<const Engine::RenderCamera>(worldCamera.renderCamera());
    notes.cameraView = now;
  }
  notes.byHolder[&holder] = Noted{&holder, now.world, notes.camera, now.hudScreen};
  if (notes.byHolder.size() < notes.sweepAt) return;
  std::erase_if(notes.byHolder, [](const auto& entry) { return !entry.second.holder; });
  notes.sweepAt = std::max<size_t>(64, notes.byHolder.size() * 2);
}

void HudOverlay::PlaceNoted() {
  NotedPlacements& notes = Notes();
  for (const auto& [key, noted] : notes.byHolder) {
    if (noted.holder) PlaceAt(*noted.holder, noted.camera->WorldToScreenPoint(noted.world), noted.hudScreen);
  }
  ForgetNoted();
}

void HudOverlay::ForgetNoted() { Notes() = NotedPlacements{}; }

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
  return SameBits(a.world, b.world) && SameView(a, b) && a.hudScreen == b.hudScreen && a.holder == b.holder &&
         a.holderStamp == b.holderStamp;
}

// The world camera's part: what its screen point of a world point depends on.
bool HudOverlay::SameView(const Placement& a, const Placement& b) {
  using Engine::SameBits;
  return a.camera == b.camera && a.cameraStamp == b.cameraStamp && SameBits(a.fieldOfView, b.fieldOfView) &&
         SameBits(a.orthographicSize, b.orthographicSize) && a.orthographic == b.orthographic &&
         SameBits(a.rect, b.rect) && SameBits(a.shake, b.shake) && a.cameraScreen == b.cameraScreen;
}

void HudOverlay::PlaceAt(Engine::Transform& holder, Engine::Vector3 screen, Engine::Vector2Int screenSize) {
  const Engine::RenderCamera hud = Engine::UISystem::GuiCamera(screenSize);
  holder.SetPosition(hud.ScreenToWorldPoint({screen.x, screen.y, 0}));
  Engine::Vector3 local = holder.localPosition();
  local.z = 0;
  holder.SetLocalPosition(local);
}
