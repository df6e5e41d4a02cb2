#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"

namespace Engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

// RGBA8 pixels, rows from the bottom up (row 0 is the bottom row, like screen coordinates).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 color);
};

// PNG files through stb. Failures return false / nothing and say why in `error`.
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);
std::optional<Image> ReadPng(const std::string& path, std::string* error = nullptr);
// The width and height from the file's header, without decoding its pixels.
bool ReadPngSize(const std::string& path, int* width, int* height, std::string* error = nullptr);
std::optional<Image> DecodePng(const uint8_t* bytes, size_t size, std::string* error = nullptr);

}  // namespace Engine
