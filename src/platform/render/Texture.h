#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/GpuHandle.h"
#include "platform/render/Image.h"

namespace Engine {

enum class TextureFormat { RGBA8, Alpha8 };  // Alpha8 samples as white with that alpha (glyph atlases)
// NearestMipBilinear: bilinear within the nearest mip level, no blend between levels; for soft
// textures (noise) it looks as trilinear does, at less cost on the software rasteriser.
enum class FilterMode { Point, Bilinear, Trilinear, NearestMipBilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Pixels in memory, rows from the bottom up (v = 0 is the bottom row). Edit the pixels, then
// Apply() so the renderer uploads them again.
class Texture {
 public:
  Texture(std::string name, int width, int height, TextureFormat format = TextureFormat::RGBA8);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A missing file, or one whose header is no PNG's, is reported with its path and the reason, and
  // gives nothing. The pixels are decoded when first asked for (by the upload, mostly): an atlas
  // loaded with a scene but never drawn holds none; a body that then cannot be read is logged and
  // leaves the texture clear.
  static std::shared_ptr<Texture> LoadPng(const std::string& path);
  static std::shared_ptr<Texture> FromImage(std::string name, const Image& image);

  const std::string& name() const { return name_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }

  FilterMode filterMode = FilterMode::Trilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // Editing the pixels makes them this texture's own: they are kept from then on.
  std::vector<uint8_t>& pixels();
  const std::vector<uint8_t>& pixels() const;
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  void Fill(Color color);
  void Apply() { ++version_; }

  // A texture read from a file and never edited holds its pixels only as a copy of the file's: they
  // are read when first asked for, the renderer lets them go once they are uploaded, and asking for
  // them again reads the file again.
  bool pixelsReloadable() const { return !sourcePath_.empty(); }
  // Set by an owner that writes every pixel again before each Apply() (the glyph atlas's copy of
  // its own pixels): the renderer lets them go once uploaded too, and they come back cleared.
  bool pixelsRewrittenOnApply = false;
  void ReleasePixels() const;

  GpuHandle& gpu() const { return gpu_; }

 private:
  struct Unread {};
  Texture(Unread, std::string path, int width, int height);  // LoadPng's: no pixels read yet

  std::string name_;
  uint64_t id_;
  uint64_t version_ = 1;
  int width_;
  int height_;
  TextureFormat format_;
  void EnsurePixels() const;

  std::string sourcePath_;  // the file the pixels are a copy of, until they are edited
  mutable std::vector<uint8_t> pixels_;
  mutable bool released_ = false;
  mutable GpuHandle gpu_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Engine
