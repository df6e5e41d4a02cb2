#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/ProceduralMesh.h"

namespace Engine {

// The mesh its object's MeshRenderer draws: a shared procedural primitive named in the file
// ("mesh": "Box", "flatShaded": true for the faceted look) or one set in code.
class MeshFilter : public Component {
 public:
  PrimitiveType primitive = PrimitiveType::Box;
  bool flatShaded = false;

  const MeshPtr& mesh();
  void SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    fromPrimitive_ = false;
  }

  void Reflect(Reflector& reflector) override;

 private:
  MeshPtr mesh_;
  PrimitiveType builtFor_ = PrimitiveType::Box;
  bool builtFlat_ = false;
  bool fromPrimitive_ = false;
};

}  // namespace Engine
