/*
 * Supplies one mesh, taken from `primitive` on first need unless one was set, and pushes it to the
 * frame once per material, placed by the object's own matrix.
 */
#include "platform/rendering/SkinnedMeshRenderer.h"

#include "platform/engine/Reflector.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/RenderEnumNames.h"

namespace Engine {

const MeshPtr& SkinnedMeshRenderer::sharedMesh() {
  if (!mesh_) mesh_ = ProceduralMesh::Shared(primitive);
  return mesh_;
}

Bounds SkinnedMeshRenderer::bounds() {
  return TransformBounds(sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

void SkinnedMeshRenderer::AppendTo(RenderFrame& frame) {
  const Mesh* mesh = sharedMesh().get();
  const Matrix4x4 model = transform()->localToWorldMatrix();
  if (sharedMaterials().empty()) {
    frame.meshes.push_back({mesh, defaultMaterial().get(), model, layer()});
    return;
  }
  for (const MaterialPtr& material : sharedMaterials())
    if (material) frame.meshes.push_back({mesh, material.get(), model, layer()});
}

void SkinnedMeshRenderer::Reflect(Reflector& reflector) {
  RenderComponent::Reflect(reflector);
  reflector.Field("mesh", primitive);
  reflector.Field("bones", bones);
  reflector.Field("rootBone", rootBone);
  // Reading may change `primitive`, so the mesh is dropped and sharedMesh() fetches it anew; one
  // given by SetSharedMesh goes too.
  if (reflector.reading()) mesh_ = nullptr;
}

}  // namespace Engine
