#include "platform/render/Mesh.h"

#include "platform/base/Log.h"

namespace Engine {

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), id_(NextRenderResourceId()) {
  SetGeometry(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() { GpuReleaseQueue::Push(GpuResourceKind::Mesh, gpu_); }

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ValidateIndices();
  RecalculateBounds();
  ++version_;
}

void Mesh::ValidateIndices() {
  indices_.resize(indices_.size() - indices_.size() % 3);
  std::vector<uint32_t> kept;
  kept.reserve(indices_.size());
  size_t dropped = 0;
  for (size_t i = 0; i < indices_.size(); i += 3) {
    const size_t count = vertices_.size();
    if (indices_[i] < count && indices_[i + 1] < count && indices_[i + 2] < count) {
      kept.insert(kept.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) {
    Debug::LogWarning("mesh dropped " + std::to_string(dropped) + " triangles with indices past its " +
                          std::to_string(vertices_.size()) + " vertices",
                      name_);
  }
  indices_ = std::move(kept);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  bounds_ = Bounds(vertices_[0].position, Vector3::zero());
  for (const MeshVertex& vertex : vertices_) bounds_.Encapsulate(vertex.position);
}

}  // namespace Engine
