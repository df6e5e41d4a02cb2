#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/PartMesh.h"
#include "platform/render/ProceduralMesh.h"

namespace Engine {

class Reflector;

// One part of a mesh made of parts, as a file writes it (every field may be left out):
//   {"shape": "Prism", "size": [0.4, 0.9, 0.4], "position": [0, 1, 0], "rotation": [0, 0, 10],
//    "sides": 6, "taper": [0.6, 0.6], "shear": [0, 0.1], "color": 2, "mirror": true}
struct PartRecord : PartShape {
  void Reflect(Reflector& reflector);
};

// The mesh its object's MeshRenderer draws: a shared procedural primitive named in the file
// ("mesh": "Box", "flatShaded": true for the faceted look), a model of parts ("parts": [...]),
// or one set in code. Equal part lists share one mesh, so that their renderers batch together.
class MeshFilter : public Component {
 public:
  PrimitiveType primitive = PrimitiveType::Box;
  bool flatShaded = false;
  std::vector<PartRecord> parts;

  const MeshPtr& mesh();
  void SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    fromPrimitive_ = false;
    fromParts_ = false;
  }

  void Reflect(Reflector& reflector) override;

  // The mesh every filter with these parts draws, built on first use.
  static MeshPtr SharedPartMesh(const std::vector<PartShape>& shapes);
  static void ClearPartMeshes();

 private:
  MeshPtr mesh_;
  PrimitiveType builtFor_ = PrimitiveType::Box;
  bool builtFlat_ = false;
  bool fromPrimitive_ = false;
  bool fromParts_ = false;
};

}  // namespace Engine
