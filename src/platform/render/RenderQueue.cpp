/*
 * Turns a frame into the draw lists of one camera: it culls, swaps in coarse meshes for small
 * items, batches the opaque meshes and sorts the transparent items. Build runs its steps in a
 * fixed order, because collecting fills the arrays of drawn mesh, depth and clip that batching and
 * ordering then read by mesh item index. The results are indices into the frame's vectors, so they
 * hold only while that frame's lists stay unchanged. The static functions need no built queue and
 * answer which cameras draw and what lies in a view.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "platform/base/Mathf.h"

namespace Engine {

namespace {

// Distance along the view direction, not straight to the point; negative behind the camera.
float ViewDepth(const RenderCamera& camera, Vector3 world) {
  return Vector3::Dot(world - camera.eyePosition(), camera.forward());
}

Vector3 BoundsCentre(const MeshItem& item) { return item.model.MultiplyPoint3x4(item.mesh->bounds().center); }

// Below this radius on screen, in pixels, a mesh with a coarse stand-in draws that instead.
constexpr float kLowDetailRadiusPixels = 6;

// Items that SameBatch accepts have equal keys, so sorting by this puts them side by side.
// BatchOpaque relies on that, as it compares an item only with the latest batch.
auto OpaqueKey(const MeshItem& item, const Mesh* drawn) {
  return std::make_tuple(item.material->renderQueue(), static_cast<int>(item.material->shader()),
                         item.material->id(), drawn->id(), item.lightmapIndex);
}

bool SameBatch(const MeshItem& a, const Mesh* drawnA, const MeshItem& b, const Mesh* drawnB) {
  return a.material == b.material && drawnA == drawnB && a.lightmapIndex == b.lightmapIndex;
}

// The radius of a sphere around the item's bounds, in world units.
float BoundingRadius(const MeshItem& item) {
  // Takes the longest scaled axis, so uneven scaling makes the sphere too large rather than too
  // small: a scale of (1, 2, 3) triples the radius.
  const float scale = std::max({item.model.MultiplyVector(Vector3::right()).magnitude(),
                                item.model.MultiplyVector(Vector3::up()).magnitude(),
                                item.model.MultiplyVector(Vector3::forward()).magnitude()});
  return item.mesh->bounds().extents().magnitude() * scale;
}

template <typename Points>
Vector3 Centroid(const Points& points) {
  Vector3 sum;
  for (const auto& p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace

std::vector<uint32_t> RenderQueue::CameraOrder(const std::vector<RenderCamera>& cameras) {
  std::vector<uint32_t> order(cameras.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return cameras[a].depth < cameras[b].depth; });
  return order;
}

std::vector<uint32_t> RenderQueue::ShownCameras(const std::vector<RenderCamera>& cameras) {
  const std::vector<uint32_t> order = CameraOrder(cameras);
  // Compares only what lies on the screen: a rect from 0.5 to 1.5 counts as 0.5 to 1, so a later
  // camera over that half can hide it.
  const auto clamped = [](const Rect& r) {
    const float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
    return Rect(x0, y0, Mathf::Clamp01(r.x + r.width) - x0, Mathf::Clamp01(r.y + r.height) - y0);
  };
  std::vector<uint32_t> shown;
  for (size_t k = 0; k < order.size(); ++k) {
    const Rect own = clamped(cameras[order[k]].rect);
    bool hidden = false;
    // One later camera has to cover the whole rect by itself; two that cover half each hide
    // nothing.
    for (size_t later = k + 1; later < order.size() && !hidden; ++later) {
      const RenderCamera& over = cameras[order[later]];
      // A camera that clears only depth, or nothing, leaves the earlier picture showing through.
      if (over.clearFlags != CameraClearFlags::Skybox && over.clearFlags != CameraClearFlags::SolidColor) continue;
      const Rect covers = clamped(over.rect);
      hidden = covers.xMin() <= own.xMin() && covers.yMin() <= own.yMin() && covers.xMax() >= own.xMax() &&
               covers.yMax() >= own.yMax();
    }
    if (!hidden) shown.push_back(order[k]);
  }
  return shown;
}

bool RenderQueue::IsVisible(const MeshItem& item, const Matrix4x4& viewProjection) {
  return SphereInView(item.model.MultiplyPoint3x4(item.mesh->bounds().center), BoundingRadius(item), viewProjection);
}

bool RenderQueue::SphereInView(Vector3 centre, float radius, const Matrix4x4& viewProjection) {
  // Each clip plane is a sum or difference of the matrix's last row and another row.
  const Matrix4x4& m = viewProjection;
  for (int row = 0; row < 3; ++row)
    for (const float sign : {1.0f, -1.0f}) {
      const float a = m(3, 0) + sign * m(row, 0), b = m(3, 1) + sign * m(row, 1);
      const float c = m(3, 2) + sign * m(row, 2), d = m(3, 3) + sign * m(row, 3);
      const float length = std::sqrt(a * a + b * b + c * c);
      // A plane without a normal cannot reject anything, and dividing by its length would fail.
      if (length <= 0) continue;
      // Dividing by the length gives a distance in world units, comparable with the radius: a
      // centre 3 outside a plane is rejected with radius 2 and kept with radius 4. A sphere near a
      // corner of the view can pass all six planes and still be outside, which costs a draw but
      // loses nothing.
      if ((a * centre.x + b * centre.y + c * centre.z + d) / length < -radius) return false;
    }
  return true;
}

bool RenderQueue::FillsView(const MeshItem& item, const RenderCamera& camera) {
  const Mesh& mesh = *item.mesh;
  if (!mesh.isFlatSheet() || !SheetOcclusion::FacesCamera(item, camera)) return false;
  const Bounds& bounds = mesh.bounds();
  const int flatAxis = SheetOcclusion::FlatAxis(bounds);
  const Matrix4x4 toLocal = item.model.inverse();
  const Vector3 lo = bounds.min(), hi = bounds.max();
  // Four corners are enough: the sheet's outline is convex, so if it holds all four hits it holds
  // the view between them.
  for (const Vector3 corner : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0)}) {
    const Ray ray = camera.ViewportPointToRay(corner);
    // In mesh space the sheet lies square to one axis, so the hit can be compared with the bounds
    // axis by axis.
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin), direction = toLocal.MultiplyVector(ray.direction);
    if (direction[flatAxis] == 0) return false;
    const float t = (bounds.center[flatAxis] - origin[flatAxis]) / direction[flatAxis];
    // Rays start on the near plane, so a sheet before it does not count. Written as a negation,
    // the test also turns down a NaN.
    if (!(t > 0)) return false;
    const Vector3 hit = origin + direction * t;
    for (int axis = 0; axis < 3; ++axis) {
      // Hits must lie a thousandth of the sheet's size inside its edge: 0.1 for a sheet 100 wide.
      const float margin = 1e-3f * bounds.size[axis];
      if (axis != flatAxis && (hit[axis] < lo[axis] + margin || hit[axis] > hi[axis] - margin)) return false;
    }
    // A hit at the far plane would be clipped and leave a gap; with the plane at 1000, hits from
    // 999 on are refused.
    if (ViewDepth(camera, item.model.MultiplyPoint3x4(hit)) >= camera.farClipPlane * 0.999f) return false;
  }
  return true;
}

// The arrays kept by mesh item are not emptied here, so entries of items that are not queued can
// be left from an earlier build.
void RenderQueue::Clear() {
  opaqueMeshOrder.clear();
  opaqueBatches.clear();
  opaqueClips.clear();
  transparentMeshOrder.clear();
  transparent.clear();
  quads.clear();
  culled = 0;
  skyParts = SheetOcclusion::ViewParts();
  scratch_.clear();
}

void RenderQueue::Build(const RenderFrame& frame, const RenderCamera& camera) {
  // Has to come first, since the steps below append to the lists.
  Clear();
  CollectMeshes(frame, camera, scratch_);
  CollectEffects(frame, camera, scratch_);
  BatchOpaque(frame);
  OrderTransparent(frame, scratch_);
  for (uint32_t i = 0; i < frame.quads.size(); ++i)
    if (camera.Sees(frame.quads[i].layer)) quads.push_back(i);
}

void RenderQueue::CollectMeshes(const RenderFrame& frame, const RenderCamera& camera,
                                std::vector<Candidate>& transparentCandidates) {
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  // Takes in the whole mesh list before the loop tests single items, so that an item can be
  // checked against a sheet listed after it.
  occlusion_.Find(frame.meshes, camera, viewProjection);
  skyParts = occlusion_.FarParts();
  for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshItem& item = frame.meshes[i];
    // These are skipped without being counted; empty meshes and those out of view add to `culled`.
    if (item.mesh == nullptr || item.material == nullptr || !camera.Sees(item.layer)) continue;
    if (item.mesh->indices().empty() || !IsVisible(item, viewProjection)) {
      ++culled;
      continue;
    }
    const SheetOcclusion::Result occluded = occlusion_.Test(item);
    if (occluded.hidden) {
      ++culled;
      continue;
    }
    const float depth = ViewDepth(camera, BoundsCentre(item));
    // Grows only once an item gets this far, so drawnMesh may be asked only about queued items:
    // for others the entry can be stale or missing.
    if (drawnMeshes_.size() < frame.meshes.size()) drawnMeshes_.resize(frame.meshes.size());
    drawnMeshes_[i] = ChooseDetail(item, camera, depth);
    if (item.material->isTransparent()) {
      // The visible parts are not kept for transparent meshes; only opaque batches carry clips.
      transparentCandidates.push_back({Kind::Mesh, i, item.material->renderQueue(), depth});
    } else {
      opaqueMeshOrder.push_back(i);
      if (opaqueDepth_.size() < frame.meshes.size()) opaqueDepth_.resize(frame.meshes.size());
      opaqueDepth_[i] = depth;
      if (opaqueClip_.size() < frame.meshes.size()) opaqueClip_.resize(frame.meshes.size());
      opaqueClip_[i] = occluded.parts;
    }
  }
}

// `centreDepth`: of the item's bounds' centre, along the view.
const Mesh* RenderQueue::ChooseDetail(const MeshItem& item, const RenderCamera& camera, float centreDepth) const {
  const Mesh* coarse = item.mesh->lowDetail();
  if (coarse == nullptr) return item.mesh;
  const float radius = BoundingRadius(item);
  const float halfHeight = camera.pixelRect().height * 0.5f;
  float pixels = 0;
  if (camera.orthographic) {
    // Radius 0.05 in a view of half height 5 and 720 pixels gives 0.05 / 5 * 360 = 3.6 pixels, so
    // the coarse mesh is drawn.
    pixels = radius / std::max(camera.orthographicSize, 1e-6f) * halfHeight;
  } else {
    // Measures at the sphere's nearest point, which overstates the size and so favours the full
    // mesh. Radius 0.1 with its centre at 20.1, 60 degrees and 720 pixels gives about 3.1 pixels.
    const float depth = centreDepth - radius;
    // Up to the near plane or behind it the division below would give a huge or negative size, and
    // a negative one would pick the coarse mesh for something close.
    if (depth <= camera.nearClipPlane) return item.mesh;
    pixels = radius / (depth * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad)) * halfHeight;
  }
  return pixels < kLowDetailRadiusPixels ? coarse : item.mesh;
}

void RenderQueue::CollectEffects(const RenderFrame& frame, const RenderCamera& camera,
                                 std::vector<Candidate>& transparentCandidates) {
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  for (uint32_t i = 0; i < frame.lines.size(); ++i) {
    const LineItem& line = frame.lines[i];
    if (line.points.size() < 2 || !camera.Sees(line.layer)) continue;
    const Vector3 centre = Centroid(line.points);
    float reach = 0;
    for (const Vector3& point : line.points) reach = std::max(reach, Vector3::Distance(point, centre));
    // The sphere round the points is widened by half the thicker end, so a line whose points lie
    // just outside the view still draws its visible edge.
    const float halfWidth = std::max(std::abs(line.startWidth), std::abs(line.endWidth)) * 0.5f;
    if (!SphereInView(centre, reach + halfWidth, viewProjection)) continue;
    const int queue = line.material != nullptr ? line.material->renderQueue() : Material::kTransparentQueue;
    transparentCandidates.push_back({Kind::Line, i, queue, ViewDepth(camera, centre)});
  }
  for (uint32_t i = 0; i < frame.particles.size(); ++i) {
    const ParticleItem& system = frame.particles[i];
    if (system.particles.empty() || !camera.Sees(system.layer)) continue;
    Vector3 centre;
    for (const Particle& particle : system.particles) centre += particle.position;
    centre /= static_cast<float>(system.particles.size());
    // A particle's quad reaches half its size along each of the view's axes from its centre.
    float reach = 0;
    for (const Particle& particle : system.particles)
      reach = std::max(reach, Vector3::Distance(particle.position, centre) + std::abs(particle.size) * 0.7072f);
    if (!SphereInView(centre, reach, viewProjection)) continue;
    const int queue =
        system.material != nullptr ? system.material->renderQueue() : Material::kTransparentQueue;
    // The whole system sorts by this one depth, so its particles do not interleave with other
    // transparent items.
    transparentCandidates.push_back({Kind::Particles, i, queue, ViewDepth(camera, centre)});
  }
}

void RenderQueue::BatchOpaque(const RenderFrame& frame) {
  // Nearest first within a batch, so that its own instances hide what they cover.
  std::stable_sort(opaqueMeshOrder.begin(), opaqueMeshOrder.end(), [&](uint32_t a, uint32_t b) {
    const auto keyA = OpaqueKey(frame.meshes[a], drawnMeshes_[a]), keyB = OpaqueKey(frame.meshes[b], drawnMeshes_[b]);
    return keyA != keyB ? keyA < keyB : opaqueDepth_[a] < opaqueDepth_[b];
  });
  for (uint32_t i = 0; i < opaqueMeshOrder.size(); ++i) {
    const MeshItem& item = frame.meshes[opaqueMeshOrder[i]];
    if (!opaqueBatches.empty()) {
      const uint32_t firstIndex = opaqueMeshOrder[opaqueBatches.back().first];
      // One scissor a batch: an item clipped to part of the view draws alone.
      const bool unclipped = opaqueClip_[firstIndex].whole && opaqueClip_[opaqueMeshOrder[i]].whole;
      // Comparing with the batch's first item is enough, as the others matched it too. Sorted
      // items A, A, B give the ranges {0, 2} and {2, 1}.
      if (unclipped && SameBatch(frame.meshes[firstIndex], drawnMeshes_[firstIndex], item, drawnMeshes_[opaqueMeshOrder[i]])) {
        ++opaqueBatches.back().count;
        continue;
      }
    }
    opaqueBatches.push_back({i, 1});
  }
  // Batches front to back within their queue, by their nearest instance: the depth test then
  // rejects the fragments of what lies behind before they are shaded.
  std::stable_sort(opaqueBatches.begin(), opaqueBatches.end(), [&](const Range& a, const Range& b) {
    const MeshItem& itemA = frame.meshes[opaqueMeshOrder[a.first]];
    const MeshItem& itemB = frame.meshes[opaqueMeshOrder[b.first]];
    const int queueA = itemA.material->renderQueue(), queueB = itemB.material->renderQueue();
    if (queueA != queueB) return queueA < queueB;
    return opaqueDepth_[opaqueMeshOrder[a.first]] < opaqueDepth_[opaqueMeshOrder[b.first]];
  });
  // Filled after the sort, so that clips and batches match by index. A batch of several items
  // holds only unclipped ones, so its first item speaks for all.
  for (const Range& batch : opaqueBatches) opaqueClips.push_back(opaqueClip_[opaqueMeshOrder[batch.first]]);
}

void RenderQueue::OrderTransparent(const RenderFrame& frame, std::vector<Candidate>& candidates) {
  // Stable, so items at the same queue and depth keep the order they were collected in: meshes,
  // lines, then particles.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.depth > b.depth;
  });
  for (const Candidate& candidate : candidates) {
    if (candidate.kind != Kind::Mesh) {
      transparent.push_back({candidate.kind, {candidate.index, 1}});
      continue;
    }
    // Neighbours in depth order that share material and mesh draw as one instanced batch.
    const MeshItem& item = frame.meshes[candidate.index];
    // Only the latest draw can take the item, as joining an earlier one would break the depth
    // order: a mesh, a line and the same mesh again make three draws.
    if (!transparent.empty() && transparent.back().kind == Kind::Mesh) {
      const Range& last = transparent.back().range;
      const uint32_t previous = transparentMeshOrder[last.first];
      if (SameBatch(frame.meshes[previous], drawnMeshes_[previous], item, drawnMeshes_[candidate.index])) {
        transparentMeshOrder.push_back(candidate.index);
        ++transparent.back().range.count;
        continue;
      }
    }
    // Reads the size before the push below, so the range starts at the slot this item is about to
    // fill.
    transparent.push_back({Kind::Mesh, {static_cast<uint32_t>(transparentMeshOrder.size()), 1}});
    transparentMeshOrder.push_back(candidate.index);
  }
}

}  // namespace Engine
