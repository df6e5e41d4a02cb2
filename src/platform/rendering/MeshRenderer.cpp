#include "platform/rendering/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Quaternion.h"
#include "platform/base/SameBits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/BoxCorners.h"

namespace Engine {

namespace {

// As the maths library's fminf and fmaxf answer, without a call: of two that compare equal the
// second, of a number and a NaN the number.
float Lower(float a, float b) { return a < b || std::isnan(b) ? a : b; }
float Higher(float a, float b) { return a > b || std::isnan(b) ? a : b; }

// Bounds::Encapsulate, step for step, so that the box comes out the same to the last bit.
void Encapsulate(Bounds& box, Vector3 p) {
  const Vector3 lo = box.min(), hi = box.max();
  const Vector3 low{Lower(lo.x, p.x), Lower(lo.y, p.y), Lower(lo.z, p.z)};
  const Vector3 high{Higher(hi.x, p.x), Higher(hi.y, p.y), Higher(hi.z, p.z)};
  box.center = (low + high) * 0.5f;
  box.size = high - low;
}

}  // namespace

Bounds TransformBounds(const Bounds& local, const Matrix4x4& model) {
  const BoxCorners corners(local, model);
  Bounds world(corners.Point(0), Vector3::zero());
  for (int corner = 1; corner < 8; ++corner) Encapsulate(world, corners.Point(corner));
  return world;
}

const Mesh* MeshRenderer::FindMesh() {
  MeshFilter* filter = filter_.get();
  if (!filter) {
    filter_ = GetComponent<MeshFilter>();
    filter = filter_.get();
  }
  return filter ? filter->mesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() {
  const Mesh* mesh = FindMesh();
  const Transform* at = transform();
  if (!mesh) return Bounds(at->position(), Vector3::zero());
  const uint32_t stamp = at->moveStamp();
  // Compared bit for bit, as the box is worked out from nothing else.
  if (boundsKept_ && stamp == boundsStamp_ && SameBits(mesh->bounds(), boundsLocal_))
    return boundsWorld_;
  boundsLocal_ = mesh->bounds();
  boundsWorld_ = TransformBounds(boundsLocal_, at->localToWorldMatrix());
  boundsStamp_ = stamp;
  boundsKept_ = true;
  return boundsWorld_;
}

bool MeshRenderer::reach(Vector3& centre, float& radius) {
  const Mesh* mesh = FindMesh();
  if (!mesh) return false;
  ReachAround(mesh->bounds(), centre, radius);
  return true;
}

bool MeshRenderer::reachOf(const ShapeKey& key, Vector3& centre, float& radius) {
  if (!key.hasShape) return false;
  ReachAround(key.local, centre, radius);
  return true;
}

void MeshRenderer::ReachAround(const Bounds& local, Vector3& centre, float& radius) const {
  // Around the top of the hierarchy, whose place is its own: working out this part's world place
  // would walk and turn through every parent. Each level carries the reach below it by its
  // largest scale and adds how far it sits from its parent.
  float reach = local.center.magnitude() + local.extents().magnitude();
  const Transform* t = transform();
  for (;;) {
    const Vector3 s = t->localScale();
    // A turn by a quaternion off unit length (rounding) lengthens by up to this.
    const Quaternion q = t->localRotation();
    const float stretch = 1 + 2 * std::fabs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1);
    reach *= std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) * stretch;
    const Vector3 offset = t->localPosition();
    const Transform* parent = t->parent();
    if (!parent) {
      centre = offset;
      break;
    }
    reach += offset.magnitude();
    t = parent;
  }
  radius = reach;
}

bool MeshRenderer::shapeKey(ShapeKey& key) {
  const Mesh* mesh = FindMesh();
  key.moveStamp = transform()->moveStamp();
  key.hasShape = mesh ? 1 : 0;
  key.local = mesh ? mesh->bounds() : Bounds();
  return true;
}

void MeshRenderer::AppendTo(RenderFrame& frame) {
  const Mesh* mesh = FindMesh();
  if (!mesh) return;
  const Matrix4x4 model = transform()->localToWorldMatrix();
  if (sharedMaterials().empty()) {
    frame.meshes.push_back({mesh, defaultMaterial().get(), model, layer(), lightmapIndex, lightmapScaleOffset});
    return;
  }
  for (const MaterialPtr& material : sharedMaterials()) {
    if (!material) continue;
    frame.meshes.push_back({mesh, material.get(), model, layer(), lightmapIndex, lightmapScaleOffset});
  }
}

void MeshRenderer::Reflect(Reflector& reflector) {
  RenderComponent::Reflect(reflector);
  reflector.Field("lightmapIndex", lightmapIndex);
  reflector.Field("lightmapScaleOffset", lightmapScaleOffset);
}

}  // namespace Engine
