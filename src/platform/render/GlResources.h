#pragma once

#include <cstdint>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace Engine {

// Uploads meshes and textures into the current GL context on first use (and again after a
// change), and frees the GPU names of meshes and textures that died.
class GlResources {
 public:
  static constexpr unsigned kInstanceAttributeFirst = 3;  // model matrix columns, then light map UVs

  explicit GlResources(uint32_t context) : context_(context) {}

  // The mesh's vertex array, bound; its index count is the mesh's.
  void BindMesh(const Mesh& mesh);
  // Binds the texture to the unit; null binds white.
  void BindTexture(const Texture* texture, int unit);
  void ReleaseDead();

 private:
  void UploadMesh(const Mesh& mesh);
  void UploadTexture(const Texture& texture);

  uint32_t context_;
};

}  // namespace Engine
