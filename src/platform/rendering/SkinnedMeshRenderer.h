#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/rendering/RenderComponent.h"

namespace Engine {

// A renderer that carries its own mesh and the bones of a rig. The renderer draws the mesh rigidly
// with its object; the bone list is kept for the code that shares rigs between models.
class SkinnedMeshRenderer : public RenderComponent {
 public:
  PrimitiveType primitive = PrimitiveType::Capsule;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  const MeshPtr& sharedMesh();
  void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

  Bounds bounds() override;
  void AppendTo(RenderFrame& frame) override;
  void Reflect(Reflector& reflector) override;

 private:
  MeshPtr mesh_;
};

}  // namespace Engine
