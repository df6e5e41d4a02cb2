/*
 * Keeps a triangle list together with the facts derived from it: bounds, flat-sheet flag and
 * faceted flag. Both the constructor and later changes go through SetGeometry, which filters the
 * indices first, so the passes after it can look up vertices without range checks. The derived
 * values are only as fresh as the last SetGeometry call.
 */
#include "platform/render/Mesh.h"

#include <cmath>

#include "platform/base/Log.h"

namespace Engine {

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), id_(NextRenderResourceId()) {
  SetGeometry(std::move(vertices), std::move(indices));
}

// The handle goes to the release queue instead of being freed here.
Mesh::~Mesh() { GpuReleaseQueue::Push(GpuResourceKind::Mesh, gpu_); }

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  // Order matters: the two passes after the bounds index vertices_ unchecked, and
  // RecalculateFlatSheet also reads bounds_.
  ValidateIndices();
  RecalculateBounds();
  RecalculateFlatSheet();
  RecalculateFaceted();
  ++version_;
}

void Mesh::ValidateIndices() {
  // One or two leftover indices are cut without a warning: 8 become 6, which keeps i + 2 in range
  // below.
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
  // Starting from the first vertex keeps the origin out of the box unless the geometry reaches it.
  // Vertices no triangle uses still count.
  bounds_ = Bounds(vertices_[0].position, Vector3::zero());
  for (const MeshVertex& vertex : vertices_) bounds_.Encapsulate(vertex.position);
}

void Mesh::RecalculateFlatSheet() {
  flatSheet_ = false;
  int flatAxis = -1, spread = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (bounds_.size[axis] == 0) flatAxis = axis;
    else ++spread;
  }
  if (flatAxis < 0 || spread != 2 || indices_.empty()) return;
  float doubledArea = 0, facing = 0;
  for (size_t i = 0; i < indices_.size(); i += 3) {
    const Vector3 a = vertices_[indices_[i]].position;
    const float along = Vector3::Cross(vertices_[indices_[i + 1]].position - a,
                                       vertices_[indices_[i + 2]].position - a)[flatAxis];
    if (facing == 0) facing = along;
    if (along * facing < 0) return;  // folded over: it faces both ways
    doubledArea += std::fabs(along);
  }
  // A 10 x 10 plane sums to a doubled area of 200, and half of that matches the rectangle's 100; a
  // ring leaves gaps and fails.
  const float rectangle = bounds_.size[(flatAxis + 1) % 3] * bounds_.size[(flatAxis + 2) % 3];
  flatSheet_ = std::fabs(doubledArea * 0.5f - rectangle) <= 1e-4f * rectangle;
}

void Mesh::RecalculateFaceted() {
  faceted_ = !indices_.empty();
  for (size_t i = 0; i < indices_.size() && faceted_; i += 3) {
    const Vector3 n = vertices_[indices_[i]].normal;
    faceted_ = vertices_[indices_[i + 1]].normal == n && vertices_[indices_[i + 2]].normal == n;
  }
}

}  // namespace Engine
