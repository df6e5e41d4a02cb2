/*
 * Holds a texture's pixels in memory and drops them while they can be had again. `released_` marks
 * them as absent, and the readers and editors call EnsurePixels first, which decodes `sourcePath_`
 * again or, with no path, fills zeros. An edit clears the path, and ReleasePixels then keeps the
 * pixels unless pixelsRewrittenOnApply is set.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"

namespace Engine {

namespace {

uint8_t ToByte(float value) {
  // Clamping first keeps the cast in range: 1.5 gives 255, 0.2 gives 51.
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(value) * 255.0f));
}

}  // namespace

// A new texture starts with every byte 255. `pixels_` is sized from the width, height and format,
// so it must stay declared after them.
Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)),
      id_(NextRenderResourceId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255) {}

Texture::~Texture() { GpuReleaseQueue::Push(GpuResourceKind::Texture, gpu_); }

Texture::Texture(Unread, std::string path, int width, int height)
    : name_(path),
      id_(NextRenderResourceId()),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(TextureFormat::RGBA8),
      sourcePath_(std::move(path)),
      released_(true) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
  std::string error;
  int width = 0, height = 0;
  if (!ReadPngSize(path, &width, &height, &error)) {
    Debug::LogError("texture not loaded: " + error, path);
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(Unread{}, path, width, height));
}

std::vector<uint8_t>& Texture::pixels() {
  EnsurePixels();
  // Cleared only after EnsurePixels: without the path it would fill zeros in place of the file's
  // pixels.
  sourcePath_.clear();
  return pixels_;
}

const std::vector<uint8_t>& Texture::pixels() const {
  EnsurePixels();
  return pixels_;
}

void Texture::ReleasePixels() const {
  if ((!pixelsReloadable() && !pixelsRewrittenOnApply) || released_) return;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
  released_ = true;
}

void Texture::EnsurePixels() const {
  if (!released_) return;
  // Set before the read, so a failed read leaves zeros and is not tried again on each access.
  released_ = false;
  const size_t size = static_cast<size_t>(width_) * height_ * bytesPerPixel();
  if (!pixelsReloadable()) {
    pixels_.assign(size, 0);
    return;
  }
  std::string error;
  std::optional<Image> image = ReadPng(sourcePath_, &error);
  if (image && image->rgba.size() == size) {
    pixels_ = std::move(image->rgba);
    return;
  }
  pixels_.assign(size, 0);
  Debug::LogError("texture pixels not read: " + (image ? "the file changed size" : error), sourcePath_);
}

std::shared_ptr<Texture> Texture::FromImage(std::string name, const Image& image) {
  auto texture = std::make_shared<Texture>(std::move(name), image.width, image.height);
  // On a size mismatch the texture stays white.
  if (image.rgba.size() == texture->pixels_.size()) {
    std::memcpy(texture->pixels_.data(), image.rgba.data(), image.rgba.size());
  }
  return texture;
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EnsurePixels();
  sourcePath_.clear();
  // In an RGBA8 texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const size_t at = (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) {
    pixels_[at] = ToByte(color.a);
    return;
  }
  pixels_[at] = ToByte(color.r);
  pixels_[at + 1] = ToByte(color.g);
  pixels_[at + 2] = ToByte(color.b);
  pixels_[at + 3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
  // Reads outside take the nearest edge pixel, while SetPixel ignores writes there.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  EnsurePixels();
  const size_t at = (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
  if (format_ == TextureFormat::Alpha8) return {1, 1, 1, pixels_[at] / 255.0f};
  return Color::FromBytes(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

void Texture::Fill(Color color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
}

}  // namespace Engine
