/*
 * Uploads meshes and textures to OpenGL lazily: binding one compares the context and version
 * stamped in its own handle with the current ones and uploads only when either differs. The upload
 * reuses the handle's GL names where they belong to this context, then stamps it, so later binds
 * go straight to the bind call. Smaller mip levels are computed on the CPU, for textures whose
 * filter reads them. Deletion is separate: handles waiting in the release queue are freed by
 * ReleaseDead. This object's context must be current on the calling thread throughout.
 */
#include "platform/render/GlResources.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/GlApi.h"
#include "platform/render/TextureFactory.h"

namespace Engine {

namespace {

bool IsCurrent(const GpuHandle& handle, uint32_t context, uint64_t version) {
  return handle.context == context && handle.version == version;
}

// Only the last two modes read mip levels, and UploadTexture builds a chain for just those two;
// another mipmapped mode added here must be added there too, or GL treats the texture as
// incomplete.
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

// One texel of the level below `source`: the source sampled linearly, edges clamped, at the texel's
// centre, as the driver's own blit makes a level (over an even size, the mean of the 2 x 2 beneath).
uint8_t DownsampledTexel(const std::vector<uint8_t>& source, int width, int height, int channels, float sx,
                         float sy, int channel) {
  // Clamping both neighbours keeps one-texel sides valid: at width 1, x0 and x1 are both 0 and the
  // blend changes nothing.
  const int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, width - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, height - 1);
  const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
  const float fx = std::clamp(sx - std::floor(sx), 0.0f, 1.0f), fy = std::clamp(sy - std::floor(sy), 0.0f, 1.0f);
  auto at = [&](int x, int y) {
    return static_cast<float>(source[(static_cast<size_t>(y) * width + x) * channels + channel]);
  };
  const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
  const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
  // A blend of bytes stays within 0 to 255, so the rounded value fits the cast.
  return static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
}

// Sizes halve rounding down, never below 1. Width 4 gives 2 texels sampled at 0.5 and 2.5, the
// means of texels 0-1 and 2-3. Width 5 also gives 2, at 0.75 and 3.25, so the middle texel 2 adds
// nothing.
std::vector<uint8_t> NextLevel(const std::vector<uint8_t>& source, int width, int height, int channels) {
  const int w = std::max(1, width / 2), h = std::max(1, height / 2);
  const float scaleX = static_cast<float>(width) / w, scaleY = static_cast<float>(height) / h;
  std::vector<uint8_t> level(static_cast<size_t>(w) * h * channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        level[(static_cast<size_t>(y) * w + x) * channels + c] =
            DownsampledTexel(source, width, height, channels, (x + 0.5f) * scaleX - 0.5f, (y + 0.5f) * scaleY - 0.5f, c);
  return level;
}

// The mip levels made here rather than by glGenerateMipmap: the software rasteriser makes them by
// drawing, with programs of its own compiled for it, whose code and compiler pages (a few MiB) it
// then keeps for the whole run.
void UploadMipLevels(const std::vector<uint8_t>& pixels, int width, int height, bool alphaOnly) {
  const int channels = alphaOnly ? 1 : 4;
  std::vector<uint8_t> level = NextLevel(pixels, width, height, channels);
  // Runs down to 1 x 1, since GL needs the whole chain: 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1. The
  // texture must already be bound with an unpack alignment of 1, as UploadTexture leaves it.
  for (int index = 1; width > 1 || height > 1; ++index) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    glTexImage2D(GL_TEXTURE_2D, index, alphaOnly ? GL_R8 : GL_RGBA8, width, height, 0, alphaOnly ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, level.data());
    // Width and height now describe the level just uploaded, which is the source of the next.
    if (width > 1 || height > 1) level = NextLevel(level, width, height, channels);
  }
}

}  // namespace

void GlResources::BindMesh(const Mesh& mesh) {
  if (!IsCurrent(mesh.gpu(), context_, mesh.version())) UploadMesh(mesh);
  glBindVertexArray(mesh.gpu().names[0]);
}

void GlResources::UploadMesh(const Mesh& mesh) {
  GpuHandle& handle = mesh.gpu();
  if (handle.context != context_) handle = GpuHandle();  // names from an older context mean nothing here
  // Name 0 is the vertex array, 1 the vertex buffer and 2 the index buffer; a changed mesh refills
  // the same ones. ReleaseDead relies on this layout.
  if (handle.names[0] == 0) {
    glGenVertexArrays(1, &handle.names[0]);
    glGenBuffers(2, &handle.names[1]);
  }
  // Bound before the rest because the vertex array records the index buffer binding and the
  // attribute setup that follow.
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
  // Five four-float attributes hold one instance's 16 matrix floats and 4 lightmap floats,
  // advancing once per instance. No pointers are set here, so drawing code must point them at its
  // instance buffer while this array is bound.
  for (unsigned i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(kInstanceAttributeFirst + i);
    glVertexAttribDivisor(kInstanceAttributeFirst + i, 1);
  }
  handle.context = context_;
  handle.version = mesh.version();
}

void GlResources::BindTexture(const Texture* texture, int unit) {
  if (texture == nullptr) texture = TextureFactory::White().get();
  // Selected before any upload, because UploadTexture binds to the active unit and would otherwise
  // replace another unit's texture.
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!IsCurrent(texture->gpu(), context_, texture->version())) UploadTexture(*texture);
  glBindTexture(GL_TEXTURE_2D, texture->gpu().names[0]);
}

// Wrap and filter modes reach GL only here, so a change to them shows from the next upload on.
void GlResources::UploadTexture(const Texture& texture) {
  GpuHandle& handle = texture.gpu();
  if (handle.context != context_) handle = GpuHandle();
  if (handle.names[0] == 0) glGenTextures(1, &handle.names[0]);
  glBindTexture(GL_TEXTURE_2D, handle.names[0]);
  // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 texels wide
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alphaOnly = texture.format() == TextureFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
               alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
  if (alphaOnly) {
    // Shaders read the single stored channel as alpha, with white as the colour.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  }
  const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.filterMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  // Has to come before the pixels are released, as the levels are computed from them.
  if (texture.filterMode == FilterMode::Trilinear || texture.filterMode == FilterMode::NearestMipBilinear)
    UploadMipLevels(texture.pixels(), texture.width(), texture.height(), alphaOnly);
  texture.ReleasePixels();  // the driver has its copy; a file's pixels can be read again
  handle.context = context_;
  handle.version = texture.version();
}

void GlResources::ReleaseDead() {
  for (const GpuReleaseQueue::Entry& entry : GpuReleaseQueue::TakeAll()) {
    // Names from another context are skipped: here the same numbers could belong to live objects.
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
