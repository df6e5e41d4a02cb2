#include "platform/rendering/SceneFrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "platform/base/SameBits.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/BoxCorners.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/RenderSettings.h"

namespace Engine {

namespace {

constexpr float kGuiCameraDepth = 100;  // the depth the GUI draws at (UISystem::GuiCamera)

struct ContributorEntry {
  SceneFrameBuilder::Contributor draw;
  SceneFrameBuilder::Undrawn undrawn;
};

struct Contributors {
  int nextId = 1;
  std::map<int, ContributorEntry> byId;
};

Contributors& ContributorState() {
  static Contributors contributors;
  return contributors;
}

// What a camera's view-projection is worked out from (RenderCamera::viewProjectionMatrix), every
// field four bytes wide, so that the whole compares bit for bit with no padding between.
struct ViewInputs {
  Vector3 position;
  Vector3 shakeOffset;
  Quaternion rotation;
  uint32_t orthographic;
  float fieldOfView;
  float orthographicSize;
  float nearClipPlane;
  float farClipPlane;
  Rect rect;
  Vector2 lensShift;
  Vector2Int screenSize;
};
static_assert(sizeof(ViewInputs) == 23 * 4, "the view's inputs have no padding");

// Read from the camera itself, as Camera::renderCamera would fill them in: the whole RenderCamera
// (its name copied with it) is made only when the view changed.
ViewInputs InputsOf(const Camera& camera) {
  const Transform* at = camera.transform();
  return {at->position(),       camera.shakeOffset(),    at->rotation(),       camera.orthographic ? 1u : 0u,
          camera.fieldOfView,   camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane,
          camera.rect,          camera.lensShift,        Camera::screenSize()};
}

struct KeptView {
  ViewInputs inputs;
  Matrix4x4 viewProjection;
  ViewSides sides;
  bool known = false;
};

}  // namespace

// The cameras in drawing order and their views as visibility asks of them, kept from frame to frame.
// `viewsStamp` moves on whenever any of the views may answer differently.
struct SceneFrameBuilder::KeptCameras {
  bool orderKnown = false;
  std::vector<uintptr_t> orderInputs;
  std::vector<uintptr_t> scratch;
  std::vector<OrderedCamera> order;
  std::vector<CameraView> views;
  uint64_t viewsStamp = 1;
};

SceneFrameBuilder::KeptCameras& SceneFrameBuilder::KeptCameraState() {
  static KeptCameras kept;
  return kept;
}

namespace {

// By a camera's place in the order, its last view-projection: worked out again only when what it
// comes from changed (the GUI's cameras never move, the match camera only when it follows).
std::vector<KeptView>& KeptViews() {
  static std::vector<KeptView> kept;
  return kept;
}

}  // namespace

int SceneFrameBuilder::AddContributor(Contributor contributor, Undrawn undrawn) {
  Contributors& state = ContributorState();
  const int id = state.nextId++;
  state.byId.emplace(id, ContributorEntry{std::move(contributor), std::move(undrawn)});
  return id;
}

void SceneFrameBuilder::RemoveContributor(int id) { ContributorState().byId.erase(id); }

void SceneFrameBuilder::ClearContributors() { ContributorState().byId.clear(); }

std::vector<SceneFrameBuilder::OrderedCamera> SceneFrameBuilder::OrderedCameras() {
  const std::vector<Camera*>& cameras = Camera::allCameras();
  auto enabled = [&](const Camera* camera) {
    return camera && std::find(cameras.begin(), cameras.end(), camera) != cameras.end();
  };
  auto stackedByOther = [&](const Camera* camera) {
    for (const Camera* other : cameras) {
      if (other == camera) continue;
      for (const Ref<Camera>& overlay : other->cameraStack)
        if (overlay.get() == camera) return true;
    }
    return false;
  };
  std::vector<Camera*> bases;
  for (Camera* camera : cameras)
    if (!stackedByOther(camera)) bases.push_back(camera);
  std::stable_sort(bases.begin(), bases.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::vector<OrderedCamera> order;
  auto listed = [&](const Camera* camera) {
    return std::any_of(order.begin(), order.end(), [&](const OrderedCamera& o) { return o.camera == camera; });
  };
  for (Camera* base : bases) {
    order.push_back({base, false});
    for (const Ref<Camera>& overlay : base->cameraStack) {
      Camera* camera = overlay.get();
      if (enabled(camera) && !listed(camera)) order.push_back({camera, true});
    }
  }
  return order;
}

std::vector<Camera*> SceneFrameBuilder::CameraOrder() {
  std::vector<Camera*> cameras;
  for (const OrderedCamera& entry : OrderedCameras()) cameras.push_back(entry.camera);
  return cameras;
}

bool SceneFrameBuilder::InView(const Bounds& bounds, const Matrix4x4& viewProjection) {
  const BoxCorners corners(bounds, viewProjection);
  // Per clip plane (-x, +x, -y, +y, -z, +z): whether every corner lies beyond it. Once no plane
  // has every corner so far beyond it, the rest cannot make one: the box is in view.
  bool outside[6] = {true, true, true, true, true, true};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 c = corners.Clip(corner);
    outside[0] = outside[0] && c.x < -c.w;
    outside[1] = outside[1] && c.x > c.w;
    outside[2] = outside[2] && c.y < -c.w;
    outside[3] = outside[3] && c.y > c.w;
    outside[4] = outside[4] && c.z < -c.w;
    outside[5] = outside[5] && c.z > c.w;
    if (std::none_of(std::begin(outside), std::end(outside), [](bool out) { return out; })) return true;
  }
  return false;
}

void SceneFrameBuilder::Build(RenderFrame& frame, Vector2Int screenSize) {
  deferred_ = false;
  frame.ClearItems();
  Camera::SetScreenSize(screenSize);
  AddLighting(frame);
  AddCameras(frame);
  AddRenderers(frame);
  // Copied first: a contributor may add or remove contributors.
  std::vector<Contributor> contributors;
  for (const auto& [id, entry] : ContributorState().byId) contributors.push_back(entry.draw);
  for (const Contributor& contributor : contributors) contributor(frame, Camera::screenSize());
}

void SceneFrameBuilder::Skip(Vector2Int screenSize) {
  deferred_ = true;
  Camera::SetScreenSize(screenSize);
  std::vector<Undrawn> steps;
  for (const auto& [id, entry] : ContributorState().byId)
    if (entry.undrawn) steps.push_back(entry.undrawn);
  for (const Undrawn& step : steps) step(Camera::screenSize());
  UpdateWatched();
}

const std::vector<SceneFrameBuilder::CameraView>& SceneFrameBuilder::EnabledCameras() {
  KeptCameras& kept = KeptCameraState();
  if (!SameOrderInputs(kept)) {
    kept.order = OrderedCameras();
    kept.views.clear();
    ++kept.viewsStamp;
  }
  std::vector<KeptView>& views = KeptViews();
  if (views.size() < kept.order.size()) {
    views.resize(kept.order.size());
    kept.views.clear();  // they pointed into the views as they were
  }
  bool changed = kept.views.size() != kept.order.size();
  kept.views.resize(kept.order.size());
  for (size_t slot = 0; slot < kept.order.size(); ++slot) {
    const Camera& camera = *kept.order[slot].camera;
    const ViewInputs inputs = InputsOf(camera);
    KeptView& view = views[slot];
    if (!view.known || !SameBits(view.inputs, inputs)) {
      const Matrix4x4 viewProjection = camera.renderCamera().viewProjectionMatrix();
      view = {inputs, viewProjection, ViewSides(viewProjection), true};
      changed = true;
    }
    const CameraView now{static_cast<uint32_t>(camera.cullingMask.value()), &view.viewProjection, &view.sides};
    CameraView& was = kept.views[slot];
    if (was.cullingMask != now.cullingMask || was.viewProjection != now.viewProjection) changed = true;
    was = now;
  }
  if (changed) ++kept.viewsStamp;
  return kept.views;
}

uint64_t SceneFrameBuilder::viewsStamp() { return KeptCameraState().viewsStamp; }

// The order depends on which cameras are enabled, their depths and their stacks: read each frame
// into a list kept from the last, and the cameras ordered again only when it differs.
bool SceneFrameBuilder::SameOrderInputs(KeptCameras& kept) {
  std::vector<uintptr_t>& now = kept.scratch;
  now.clear();
  for (const Camera* camera : Camera::allCameras()) {
    uint32_t depthBits;
    std::memcpy(&depthBits, &camera->depth, sizeof depthBits);
    now.push_back(reinterpret_cast<uintptr_t>(camera));
    now.push_back(depthBits);
    now.push_back(camera->cameraStack.size());
    for (const Ref<Camera>& overlay : camera->cameraStack) now.push_back(reinterpret_cast<uintptr_t>(overlay.get()));
  }
  if (kept.orderKnown && now == kept.orderInputs) return true;
  std::swap(kept.orderInputs, now);
  kept.orderKnown = true;
  return false;
}

void SceneFrameBuilder::ForgetViews() {
  KeptViews().clear();
  KeptCameras& kept = KeptCameraState();
  kept.orderKnown = false;
  kept.views.clear();
  ++kept.viewsStamp;
}

std::vector<RenderComponent*>& SceneFrameBuilder::WatchedRenderers() {
  // Kept by design: a renderer leaves as it is disabled, which the scenes' reset does to every object.
  static std::vector<RenderComponent*> watched;
  return watched;
}

void SceneFrameBuilder::Watch(RenderComponent& renderer) {
  std::vector<RenderComponent*>& watched = WatchedRenderers();
  if (std::find(watched.begin(), watched.end(), &renderer) == watched.end()) watched.push_back(&renderer);
}

void SceneFrameBuilder::Unwatch(RenderComponent& renderer) { std::erase(WatchedRenderers(), &renderer); }

void SceneFrameBuilder::UpdateWatched() {
  const std::vector<RenderComponent*>& watched = WatchedRenderers();
  if (watched.empty()) return;
  const std::vector<CameraView>& cameras = EnabledCameras();
  const uint64_t views = viewsStamp();
  for (RenderComponent* renderer : watched) renderer->visible_ = SeenKept(*renderer, cameras, views);
}

bool SceneFrameBuilder::SeenNow(RenderComponent& renderer) {
  const std::vector<RenderComponent*>& enabled = RenderComponent::all();
  if (std::find(enabled.begin(), enabled.end(), &renderer) == enabled.end()) return false;
  const std::vector<CameraView>& cameras = EnabledCameras();
  return SeenKept(renderer, cameras, viewsStamp());
}

bool SceneFrameBuilder::SeenKept(RenderComponent& renderer, const std::vector<CameraView>& cameras, uint64_t views) {
  RenderComponent::ShapeKey key;
  if (!renderer.shapeKey(key)) return SeenBy(renderer, cameras, nullptr);
  RenderComponent::KeptSight& sight = renderer.sight_;
  const int layer = renderer.layer();
  const bool sameShape = sight.known && SameBits(sight.key, key);
  if (sameShape && sight.views == views && sight.layer == layer) return sight.seen;
  if (!sameShape) {
    sight.hasReach = renderer.reachOf(key, sight.centre, sight.radius);
    sight.key = key;
  }
  sight.known = true;
  sight.views = views;
  sight.layer = layer;
  sight.seen = SeenBy(renderer, cameras, &sight);
  return sight.seen;
}

bool SceneFrameBuilder::SeenBy(RenderComponent& renderer, const std::vector<CameraView>& cameras,
                               const RenderComponent::KeptSight* sphere) {
  const int layer = renderer.layer();
  bool boundsKnown = false, reachKnown = sphere != nullptr, hasReach = sphere && sphere->hasReach;
  Bounds bounds;
  Vector3 centre = sphere ? sphere->centre : Vector3();
  float radius = sphere ? sphere->radius : 0;
  for (const CameraView& view : cameras) {
    if (!view.Sees(layer)) continue;
    // Most renderers lie well inside or well outside a view: a sphere around them, cheaper than
    // their box, tells; the box is worked out only for those near a side.
    if (!reachKnown) hasReach = renderer.reach(centre, radius), reachKnown = true;
    const ViewSides::Verdict verdict = hasReach ? view.sides->Judge(centre, radius) : ViewSides::Verdict::Unsure;
    if (verdict == ViewSides::Verdict::Seen) return true;
    if (verdict == ViewSides::Verdict::Unseen) continue;
    if (!boundsKnown) bounds = renderer.bounds(), boundsKnown = true;
    // The sphere around the box itself is tighter than one around the top of the hierarchy.
    const ViewSides::Verdict boxVerdict = view.sides->Judge(bounds.center, bounds.extents().magnitude());
    if (boxVerdict == ViewSides::Verdict::Seen) return true;
    if (boxVerdict == ViewSides::Verdict::Unseen) continue;
    if (InView(bounds, *view.viewProjection)) return true;
  }
  return false;
}

void SceneFrameBuilder::AddLighting(RenderFrame& frame) {
  frame.lighting = RenderSettings::lighting();
  bool sun = false, ambient = false;
  for (const Light* light : Light::all()) {
    if (light->type == LightType::Directional && !sun) {
      sun = true;
      frame.lighting.lightDirection = light->transform()->forward();
      frame.lighting.lightColor = light->color;
      frame.lighting.lightIntensity = light->intensity;
    } else if (light->type == LightType::Ambient && !ambient) {
      ambient = true;
      frame.lighting.ambientColor = light->color;
      frame.lighting.ambientIntensity = light->intensity;
    }
  }
  if (!sun) frame.lighting.lightIntensity = 0;  // a scene without a sun has only ambient light
}

void SceneFrameBuilder::AddCameras(RenderFrame& frame) {
  const std::vector<OrderedCamera> order = OrderedCameras();
  viewProjections_.clear();
  for (size_t i = 0; i < order.size(); ++i) {
    RenderCamera camera = order[i].camera->renderCamera();
    const bool clearsColour =
        camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    if (order[i].overlay && clearsColour) camera.clearFlags = CameraClearFlags::Depth;
    // The renderer orders by depth: keep the stacks in place. A camera set deeper than the GUI's
    // camera (the screen fade) stays over the GUI.
    const float base = order[i].camera->depth > kGuiCameraDepth ? kGuiCameraDepth + 1 : 0;
    camera.depth = base + static_cast<float>(i);
    viewProjections_.push_back(camera.viewProjectionMatrix());
    frame.cameras.push_back(std::move(camera));
  }
}

void SceneFrameBuilder::AddRenderers(RenderFrame& frame) {
  // Copied: a renderer that changes what is enabled while it appends must not upset the walk.
  const std::vector<RenderComponent*> renderers = RenderComponent::all();
  for (RenderComponent* renderer : renderers) {
    const int layer = renderer->layer();
    bool visible = false;
    bool boundsKnown = false;
    Bounds bounds;
    for (size_t c = 0; c < frame.cameras.size() && !visible; ++c) {
      if (!frame.cameras[c].Sees(layer)) continue;
      if (!boundsKnown) bounds = renderer->bounds(), boundsKnown = true;
      visible = InView(bounds, viewProjections_[c]);
    }
    renderer->visible_ = visible;
    renderer->AppendTo(frame);
  }
}

}  // namespace Engine
