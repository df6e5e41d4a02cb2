#include "platform/render/GlResources.h"

#include <cstddef>

#include "platform/render/GlApi.h"
#include "platform/render/TextureFactory.h"

namespace Engine {

namespace {

bool IsCurrent(const GpuHandle& handle, uint32_t context, uint64_t version) {
  return handle.context == context && handle.version == version;
}

GLint MinFilter(FilterMode mode) {
  switch (mode) {
    case FilterMode::Point:
      return GL_NEAREST;
    case FilterMode::Bilinear:
      return GL_LINEAR;
    case FilterMode::Trilinear:
      return GL_LINEAR_MIPMAP_LINEAR;
    case FilterMode::NearestMipBilinear:
      return GL_LINEAR_MIPMAP_NEAREST;
  }
  return GL_LINEAR;
}

}  // namespace

void GlResources::BindMesh(const Mesh& mesh) {
  if (!IsCurrent(mesh.gpu(), context_, mesh.version())) UploadMesh(mesh);
  glBindVertexArray(mesh.gpu().names[0]);
}

void GlResources::UploadMesh(const Mesh& mesh) {
  GpuHandle& handle = mesh.gpu();
  if (handle.context != context_) handle = GpuHandle();  // names from an older context mean nothing here
  if (handle.names[0] == 0) {
    glGenVertexArrays(1, &handle.names[0]);
    glGenBuffers(2, &handle.names[1]);
  }
  glBindVertexArray(handle.names[0]);
  glBindBuffer(GL_ARRAY_BUFFER, handle.names[1]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, handle.names[2]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  for (unsigned i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(kInstanceAttributeFirst + i);
    glVertexAttribDivisor(kInstanceAttributeFirst + i, 1);
  }
  handle.context = context_;
  handle.version = mesh.version();
}

void GlResources::BindTexture(const Texture* texture, int unit) {
  if (texture == nullptr) texture = TextureFactory::White().get();
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!IsCurrent(texture->gpu(), context_, texture->version())) UploadTexture(*texture);
  glBindTexture(GL_TEXTURE_2D, texture->gpu().names[0]);
}

void GlResources::UploadTexture(const Texture& texture) {
  GpuHandle& handle = texture.gpu();
  if (handle.context != context_) handle = GpuHandle();
  if (handle.names[0] == 0) glGenTextures(1, &handle.names[0]);
  glBindTexture(GL_TEXTURE_2D, handle.names[0]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alphaOnly = texture.format() == TextureFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
               alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
  if (alphaOnly) {
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.filterMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  if (texture.filterMode == FilterMode::Trilinear || texture.filterMode == FilterMode::NearestMipBilinear)
    glGenerateMipmap(GL_TEXTURE_2D);
  texture.ReleasePixels();  // the driver has its copy; a file's pixels can be read again
  handle.context = context_;
  handle.version = texture.version();
}

void GlResources::ReleaseDead() {
  for (const GpuReleaseQueue::Entry& entry : GpuReleaseQueue::TakeAll()) {
    if (entry.handle.context != context_) continue;
    if (entry.kind == GpuResourceKind::Mesh) {
      glDeleteVertexArrays(1, &entry.handle.names[0]);
      glDeleteBuffers(2, &entry.handle.names[1]);
    } else {
      glDeleteTextures(1, &entry.handle.names[0]);
    }
  }
}

}  // namespace Engine
