#include "platform/rendering/MeshFilter.h"

#include <array>

#include "platform/engine/Reflector.h"
#include "platform/rendering/RenderEnumNames.h"

namespace Engine {

namespace {

const MeshPtr& FlatShadedPrimitive(PrimitiveType type) {
  static std::array<MeshPtr, 8> meshes;  // constant by design: made alike on first use
  MeshPtr& mesh = meshes[static_cast<size_t>(type)];
  if (!mesh) mesh = ProceduralMesh::FlatShaded(*ProceduralMesh::Shared(type));
  return mesh;
}

}  // namespace

const MeshPtr& MeshFilter::mesh() {
  const bool stale = fromPrimitive_ && (builtFor_ != primitive || builtFlat_ != flatShaded);
  if (!mesh_ || stale) {
    mesh_ = flatShaded ? FlatShadedPrimitive(primitive) : ProceduralMesh::Shared(primitive);
    builtFor_ = primitive;
    builtFlat_ = flatShaded;
    fromPrimitive_ = true;
  }
  return mesh_;
}

void MeshFilter::Reflect(Reflector& reflector) {
  reflector.Field("mesh", primitive);
  reflector.Field("flatShaded", flatShaded);
}

}  // namespace Engine
