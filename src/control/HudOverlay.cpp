#include "control/HudOverlay.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/SameBits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

// A placement noted headless: the world camera is kept as it stood, one copy for every view a
// listed note was taken in. A note stays listed until the notes are made or forgotten, or its
// holder is placed at once or goes.
struct HudOverlay::Noted {
  Engine::Ref<Engine::Transform> holder;
  Engine::Vector3 world;
  uint64_t viewEpoch = 0;  // the view whose camera places it
  Engine::Vector2Int hudScreen;
  bool listed = false;
};

namespace {

struct NotedCamera {
  uint64_t viewEpoch = 0;
  std::shared_ptr<const Engine::RenderCamera> camera;
};

struct NotedPlacements {
  std::vector<std::shared_ptr<HudOverlay::Noted>> listed;
  std::vector<NotedCamera> cameras;  // by growing view number, the last one the view now
  size_t sweepAt = 64;  // holders that went (dead units' bars) are dropped as the notes grow
  size_t camerasSweepAt = 64;  // and cameras no note is placed by, as the cameras grow
};

// The view last read, and what it was read for.
struct ViewRead {
  Engine::ObjectId camera;
  uint32_t cameraStamp = 0;
  int frame = -1;
  bool read = false;
};

NotedPlacements notedPlacements;  // emptied by the control resets
ViewRead lastViewRead;            // emptied by the control resets

NotedPlacements& Notes() { return notedPlacements; }
ViewRead& LastViewRead() { return lastViewRead; }

const Engine::RenderCamera* NotedCameraOf(const NotedPlacements& notes, uint64_t viewEpoch) {
  const auto it = std::lower_bound(notes.cameras.begin(), notes.cameras.end(), viewEpoch,
                                   [](const NotedCamera& entry, uint64_t epoch) { return entry.viewEpoch < epoch; });
  return it != notes.cameras.end() && it->viewEpoch == viewEpoch ? it->camera.get() : nullptr;
}

// Keeps the cameras some listed note is placed by, and the latest.
void SweepCameras(NotedPlacements& notes) {
  std::vector<uint64_t> used;
  used.reserve(notes.listed.size());
  for (const auto& note : notes.listed) used.push_back(note->viewEpoch);
  std::sort(used.begin(), used.end());
  const uint64_t latest = notes.cameras.back().viewEpoch;
  std::erase_if(notes.cameras, [&](const NotedCamera& entry) {
    return entry.viewEpoch != latest && !std::binary_search(used.begin(), used.end(), entry.viewEpoch);
  });
  notes.camerasSweepAt = std::max<size_t>(64, notes.cameras.size() * 2);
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
  const NumberedView& view = ViewNow(worldCamera);
  const Engine::ObjectId holderId = holder.objectId();
  if (last.kept && view.epoch == last.viewEpoch && Engine::SameBits(world, last.world) && holderId == last.holder &&
      holder.moveStamp() == last.holderStamp) {
    return;
  }
  if (drawn()) {
    PlaceAt(holder, worldCamera.WorldToScreenPoint(world), view.view.hudScreen);
  } else {
    Note(holder, worldCamera, view, world, last.note);
  }
  last.kept = true;
  last.viewEpoch = view.epoch;
  last.world = world;
  last.holder = holderId;
  last.holderStamp = holder.moveStamp();  // after the placement's own move
}

void HudOverlay::Note(Engine::Transform& holder, const Engine::Camera& worldCamera, const NumberedView& view,
                      Engine::Vector3 world, std::shared_ptr<Noted>& note) {
  NotedPlacements& notes = Notes();
  if (notes.cameras.empty() || notes.cameras.back().viewEpoch != view.epoch) {
    notes.cameras.push_back({view.epoch, std::make_shared<const Engine::RenderCamera>(worldCamera.renderCamera())});
    if (notes.cameras.size() >= notes.camerasSweepAt) SweepCameras(notes);
  }
  if (!note || !note->listed || note->holder.id() != holder.objectId()) {
    // One note a holder: whatever else noted it last is replaced.
    Unlist(notes.listed, &holder);
    note = std::make_shared<Noted>();
    note->holder = &holder;
    note->listed = true;
    notes.listed.push_back(note);
  }
  note->world = world;
  note->viewEpoch = view.epoch;
  note->hudScreen = view.view.hudScreen;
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
    const Engine::RenderCamera* camera = NotedCameraOf(notes, note->viewEpoch);
    if (note->holder && camera) PlaceAt(*note->holder, camera->WorldToScreenPoint(note->world), note->hudScreen);
  }
  ForgetNoted();
}

void HudOverlay::ForgetNoted() {
  NotedPlacements& notes = Notes();
  for (const std::shared_ptr<Noted>& note : notes.listed) note->listed = false;
  notes = NotedPlacements{};
  LastViewRead() = ViewRead{};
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

const HudOverlay::NumberedView& HudOverlay::ViewNow(const Engine::Camera& worldCamera) {
  // Numbers only grow, so a placement never takes a later view for the one it was made in.
  static uint64_t lastEpoch = 0;  // kept by design: a counter that only grows
  static NumberedView current;   // kept by design: read again whenever LastViewRead is emptied
  ViewRead& last = LastViewRead();
  const Engine::ObjectId camera = worldCamera.objectId();
  const uint32_t cameraStamp = worldCamera.transform()->moveStamp();
  const int frame = Engine::Time::frameCount();
  if (last.read && last.camera == camera && last.cameraStamp == cameraStamp && last.frame == frame) return current;
  last = {camera, cameraStamp, frame, true};
  const View view = ViewOf(worldCamera);
  if (current.epoch != 0 && Engine::SameBits(view, current.view)) return current;
  current = {view, ++lastEpoch};
  return current;
}

void HudOverlay::PlaceAt(Engine::Transform& holder, Engine::Vector3 screen, Engine::Vector2Int screenSize) {
  const Engine::RenderCamera hud = Engine::UISystem::GuiCamera(screenSize);
  holder.SetPosition(hud.ScreenToWorldPoint({screen.x, screen.y, 0}));
  Engine::Vector3 local = holder.localPosition();
  local.z = 0;
  holder.SetLocalPosition(local);
}
