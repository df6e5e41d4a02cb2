#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

// Vertical metrics in ems (font units divided by units per em); y grows upwards.
struct FontMetrics {
  float ascender = 0.8f;
  float descender = -0.2f;
  float underlinePosition = -0.1f;
  float underlineThickness = 0.05f;
  float lineHeight() const { return ascender - descender; }
};

// An 8-bit coverage bitmap of one glyph; `left` and `top` place it from the pen on the baseline
// (top counts upwards).
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> pixels;
};

// One face of a font file, readable by both the rasteriser and the shaper (same glyph ids).
class Font {
 public:
  // Null with `error` set when the file is missing or not a font.
  static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& path, int faceIndex,
                                    std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  const FontMetrics& metrics() const { return metrics_; }
  int unitsPerEm() const { return unitsPerEm_; }
  uint32_t GlyphIndex(char32_t codePoint) const;
  bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
  // The shaper's view of the face, scaled to font units.
  hb_font_t* shaper() const { return shaper_; }

  bool Rasterize(uint32_t glyph, int pixelSize, bool embolden, GlyphBitmap& out) const;

 private:
  Font() = default;

  std::string path_;
  int faceIndex_ = 0;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  int unitsPerEm_ = 1000;
  FontMetrics metrics_;
};

}  // namespace Engine
