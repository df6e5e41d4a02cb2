#include "platform/rendering/MeshRenderer.h"

#include "platform/base/SameBits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/BoxCorners.h"

namespace Engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& model) {
  const BoxCorners corners(local, model);
  Bounds world(corners.Point(0), Vector3::zero());
  for (int corner = 1; corner < 8; ++corner) world.Encapsulate(corners.Point(corner));
  return world;
}

const Mesh* MeshRenderer::FindMesh() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  return filter_ ? filter_->mesh().get() : nullptr;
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
