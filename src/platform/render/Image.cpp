/*
 * Stores and fetches single pixels and moves whole images between memory and PNG through the stb
 * wrappers. Both decoders end in FromStb, which turns stb's top-down rows into the bottom-up order
 * of Image, and WritePng turns them back before encoding.
 */
#include "platform/render/Image.h"

#include <cstring>

#include "platform/render/StbImage.h"

namespace Engine {

namespace {

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// Serves both directions, since flipping twice restores the order: with height 3, output row 0
// comes from input row 2. The input must hold width * height * 4 bytes.
std::vector<uint8_t> FlipRows(const uint8_t* rows, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(stride * height);
  for (int y = 0; y < height; ++y)
    std::memcpy(&flipped[stride * y], rows + stride * (height - 1 - y), stride);
  return flipped;
}

// Takes over the decoded buffer: the pixels are copied out first, then it is freed here, so
// callers must not touch it afterwards. A null buffer is the decoder's failure signal.
std::optional<Image> FromStb(uint8_t* decoded, int width, int height, std::string* error) {
  if (decoded == nullptr) {
    SetError(error, std::string("not a readable PNG: ") + StbFailureReason());
    return std::nullopt;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.rgba = FlipRows(decoded, width, height);
  StbFree(decoded);
  return image;
}

}  // namespace

Color32 Image::At(int x, int y) const {
  // Outside the image the result is fully transparent, unlike a default Color32, whose alpha is
  // 255.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  // The fields are public and can disagree, so the buffer size is checked before FlipRows reads by
  // width and height.
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    SetError(error, "no pixels to write");
    return false;
  }
  const std::vector<uint8_t> topDown = FlipRows(image.rgba.data(), image.width, image.height);
  if (!StbWritePng(path, image.width, image.height, topDown.data())) {
    SetError(error, "cannot write " + path);
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::string& path, std::string* error) {
  int width = 0, height = 0;
  uint8_t* decoded = StbLoadFile(path, &width, &height);
  return FromStb(decoded, width, height, error);
}

bool ReadPngSize(const std::string& path, int* width, int* height, std::string* error) {
  if (StbReadSize(path, width, height) && *width > 0 && *height > 0) return true;
  SetError(error, std::string("not a readable PNG: ") + StbFailureReason());
  return false;
}

std::optional<Image> DecodePng(const uint8_t* bytes, size_t size, std::string* error) {
  int width = 0, height = 0;
  uint8_t* decoded = StbLoadMemory(bytes, size, &width, &height);
  return FromStb(decoded, width, height, error);
}

}  // namespace Engine
