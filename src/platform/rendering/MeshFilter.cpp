/*
 * Picks the mesh a filter draws and caches it in the filter. A non-empty part list wins over
 * everything else, through a map shared by all filters and keyed by the parts; otherwise a mesh
 * set in code stays, or the named primitive is used. Two flags record where the cached mesh came
 * from and so decide when mesh() replaces it.
 */
#include "platform/rendering/MeshFilter.h"

#include <array>
#include <map>

#include "platform/engine/Reflector.h"
#include "platform/rendering/RenderEnumNames.h"

namespace Engine {

namespace {

const MeshPtr& FlatShadedPrimitive(PrimitiveType type) {
  static std::array<MeshPtr, 8> meshes;  // constant by design: made alike on first use
  MeshPtr& mesh = meshes[static_cast<size_t>(type)];
  if (!mesh) mesh = ProceduralMesh::FlatShadedWithLowDetail(*ProceduralMesh::Shared(type));
  return mesh;
}

std::map<std::string, MeshPtr>& PartMeshes() {
  static std::map<std::string, MeshPtr> meshes;
  return meshes;
}

}  // namespace

void PartRecord::Reflect(Reflector& reflector) {
  reflector.Field("shape", kind);
  reflector.Field("size", size);
  reflector.Field("position", position);
  reflector.Field("rotation", rotation);
  reflector.Field("sides", sides);
  reflector.Field("taper", taper);
  reflector.Field("shear", shear);
  reflector.Field("color", color);
  reflector.Field("mirror", mirror);
}

MeshPtr MeshFilter::SharedPartMesh(const std::vector<PartShape>& shapes) {
  // A new key inserts a null entry, which the test below fills, so equal lists build once.
  MeshPtr& mesh = PartMeshes()[PartMesh::Key(shapes)];
  if (!mesh) mesh = PartMesh::Build(shapes);
  return mesh;
}

// Filters already holding a part mesh keep it; only later lookups build afresh.
void MeshFilter::ClearPartMeshes() { PartMeshes().clear(); }

const MeshPtr& MeshFilter::mesh() {
  if (!parts.empty()) {
    if (!mesh_ || !fromParts_) {
      // Copies just the PartShape base of each record.
      mesh_ = SharedPartMesh(std::vector<PartShape>(parts.begin(), parts.end()));
      fromParts_ = true;
      fromPrimitive_ = false;
    }
    return mesh_;
  }
  // After SetMesh both flags are false, so a changed primitive does not replace that mesh.
  const bool stale = (fromPrimitive_ && (builtFor_ != primitive || builtFlat_ != flatShaded)) || fromParts_;
  if (!mesh_ || stale) {
    mesh_ = flatShaded ? FlatShadedPrimitive(primitive) : ProceduralMesh::Shared(primitive);
    builtFor_ = primitive;
    builtFlat_ = flatShaded;
    fromPrimitive_ = true;
    fromParts_ = false;
  }
  return mesh_;
}

void MeshFilter::Reflect(Reflector& reflector) {
  reflector.Field("mesh", primitive);
  reflector.Field("flatShaded", flatShaded);
  reflector.Field("parts", parts);
  // Makes the next mesh() look up a non-empty list just read, instead of returning the mesh of the
  // earlier parts.
  if (reflector.reading()) fromParts_ = false;
}

}  // namespace Engine
