#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// GPU objects that belong to a mesh or texture. Only the GL renderer fills them; a handle made in
// another GL context (an older renderer) is recognised by its context number and made again.
struct GpuHandle {
  uint32_t names[3] = {0, 0, 0};
  uint64_t version = 0;
  uint32_t context = 0;
};

enum class GpuResourceKind { Mesh, Texture };

// Meshes and textures may die on any path; their GPU names are queued here and freed by the
// renderer of the same context at its next frame.
class GpuReleaseQueue {
 public:
  struct Entry {
    GpuResourceKind kind;
    GpuHandle handle;
  };
  static void Push(GpuResourceKind kind, const GpuHandle& handle);
  static std::vector<Entry> TakeAll();
};

// Process-wide unique ids for meshes, textures and materials (sort keys, caches).
uint64_t NextRenderResourceId();

}  // namespace Engine
