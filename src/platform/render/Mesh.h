#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/render/GpuHandle.h"

namespace Engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// Triangle geometry in object space. Front faces wind clockwise as seen from outside, the usual
// convention of a left-handed world. Uploaded once by the renderer and shared by every item that
// draws it; changing the geometry bumps the version so the upload is redone.
class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  size_t triangleCount() const { return indices_.size() / 3; }
  // Whether the triangles lie in one axis plane of the bounds, all facing one way, and fill the
  // bounds' rectangle there (their areas add up to it; overlaps are taken to be absent).
  bool isFlatSheet() const { return flatSheet_; }
  // Whether the three corners of every triangle share one normal (hard edges everywhere).
  bool isFaceted() const { return faceted_; }

  // A coarser stand-in the renderer draws where this mesh covers only a few pixels (a marker on the
  // minimap, a unit far off); none by default.
  const Mesh* lowDetail() const { return lowDetail_.get(); }
  void SetLowDetail(std::shared_ptr<const Mesh> mesh) { lowDetail_ = std::move(mesh); }

  // Indices that point past the vertices are dropped with a warning, whole triangles at a time.
  void SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  GpuHandle& gpu() const { return gpu_; }

 private:
  void ValidateIndices();
  void RecalculateBounds();
  void RecalculateFlatSheet();
  void RecalculateFaceted();

  std::string name_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool flatSheet_ = false;
  bool faceted_ = false;
  std::shared_ptr<const Mesh> lowDetail_;
  mutable GpuHandle gpu_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
