#include "control/HudOverlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/SameBits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

// A placement noted headless: the world camera is kept as it stood, one copy for every holder
// noted while it stood still. A note stays listed until the notes are made or forgotten, or its
// holder is placed at once or goes.
struct HudOverlay::Noted {
  Engine::Ref<Engine::Transform> holder;
  Engine::Vector3 world;
  std::shared_ptr<const Engine::RenderCamera> camera;
  Engine::Vector2Int hudScreen;
  bool listed = false;
};

namespace {

struct NotedPlacements {
  std::vector<std::shared_ptr<HudOverlay::Noted>> listed;
  std::shared_ptr<const Engine::RenderCamera> camera;
  HudOverlay::View cameraView;
  size_t sweepAt = 64;  // holders that went (dead units' bars) are dropped as the notes grow
};

NotedPlacements& Notes() {
  static NotedPlacements notes;  // emptied by the control resets
  return notes;
}

void Unlist(std::vector<std::shared_ptr<HudOverlay::Noted>>& listed, const Engine::Transform* holder) {
  std::erase_if(listed, [holder](const std::shared_ptr<HudOverlay::Noted>& note) {
    if (note->holder.get() != holder) return false;
    note->listed = false;
    return true;
  });
}

}  // namespace

Engine::Vector2Int HudOverlay::screenSize() { return Engine::UIRoot::screenSize(); }

bool HudOverlay::drawn() { return !Engine::Application::isHeadless(); }

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world) {
  if (!drawn()) Unlist(Notes().listed, &holder);  // placed now: an older note must not undo it
  PlaceAt(holder, worldCamera.WorldToScreenPoint(world), screenSize());
}

void HudOverlay::Place(Engine::Transform& holder, const Engine::Camera& worldCamera, Engine::Vector3 world,
                       Placement& last) {
  using Engine::SameBits;
  const View view = ViewOf(worldCamera);
  const Engine::ObjectId holderId = holder.objectId();
  if (last.kept && SameBits(view, last.view) && SameBits(world, last.world) && holderId == last.holder &&
      holder.moveStamp() == last.holderStamp) {
    return;
  }
  if (drawn()) {
    PlaceAt(holder, worldCamera.WorldToScreenPoint(world), view.hudScreen);
  } else {
    Note(holder, worldCamera, view, world, last.note);
  }
  last.kept = true;
  last.view = view;
  last.world = world;
  last.holder = holderId;
  last.holderStamp = holder.moveStamp();  // after the placement's own move
}

void HudOverlay::Note(Engine::Transform& holder, const Engine::Camera& worldCamera, const View& view,
                      Engine::Vector3 world, std::shared_ptr<Noted>& note) {
  NotedPlacements& notes = Notes();
  if (!notes.camera || !Engine::SameBits(view, notes.cameraView)) {
    notes.camera = std::make_shared<const Engine::RenderCamera>(worldCamera.renderCamera());
    notes.cameraView = view;
  }
  if (!note || !note->listed || note->holder.get() != &holder) {
    // One note a holder: whatever else noted it last is replaced.
    Unlist(notes.listed, &holder);
    note = std::make_shared<Noted>();
    note->holder = &holder;
    note->listed = true;
    notes.listed.push_back(note);
  }
  note->world = world;
  if (note->camera != notes.camera) note->camera = notes.camera;
  note->hudScreen = view.hudScreen;
  if (notes.listed.size() < notes.sweepAt) return;
  std::erase_if(notes.listed, [](const std::shared_ptr<Noted>& entry) {
    if (entry->holder) return false;
    entry->listed = false;
    return true;
  });
  notes.sweepAt = std::max<size_t>(64, notes.listed.size() * 2);
}

void HudOverlay::PlaceNoted() {
  NotedPlacements& notes = Notes();
  for (const std::shared_ptr<Noted>& note : notes.listed) {
    if (note->holder) PlaceAt(*note->holder, note->camera->WorldToScreenPoint(note->world), note->hudScreen);
  }
  ForgetNoted();
}

void HudOverlay::ForgetNoted() {
  NotedPlacements& notes = Notes();
  for (const std::shared_ptr<Noted>& note : notes.listed) note->listed = false;
  notes = NotedPlacements{};
}

static_assert(sizeof(HudOverlay::View) == 68, "a view is compared bit for bit: it must have no padding");

HudOverlay::View HudOverlay::ViewOf(const Engine::Camera& worldCamera) {
  View view;
  view.camera = worldCamera.objectId();
  view.cameraStamp = worldCamera.transform()->moveStamp();
  view.fieldOfView = worldCamera.fieldOfView;
  view.orthographicSize = worldCamera.orthographicSize;
  view.orthographic = worldCamera.orthographic ? 1 : 0;
  view.rect = worldCamera.rect;
  view.shake = worldCamera.shakeOffset();
  view.cameraScreen = Engine::Camera::screenSize();
  view.hudScreen = screenSize();
  return view;
}

void HudOverlay::PlaceAt(Engine::Transform& holder, Engine::Vector3 screen, Engine::Vector2Int screenSize) {
  const Engine::RenderCamera hud = Engine::UISystem::GuiCamera(screenSize);
  holder.SetPosition(hud.ScreenToWorldPoint({screen.x, screen.y, 0}));
  Engine::Vector3 local = holder.localPosition();
  local.z = 0;
  holder.SetLocalPosition(local);
}
