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
// The face is read when a glyph is first asked of it: a fallback that no text reaches (the CJK
// faces behind a Latin game) costs neither its tables nor the pages of its file.
class Font {
 public:
  // Null with `error` set when the file is missing or not a font (the face is read once to check,
  // then let go until it is needed).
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
  // The shaper's view of the face, scaled to font units; HarfBuzz's empty font when the file can no
  // longer be read.
  hb_font_t* shaper() const;
  bool isRead() const { return face_ != nullptr; }

  bool Rasterize(uint32_t glyph, int pixelSize, bool embolden, GlyphBitmap& out) const;

 private:
  Font() = default;
  bool ReadFace(std::string& error) const;
  void ReadMetrics();
  bool EnsureRead() const;
  void LetGo() const;

  FT_LibraryRec_* library_ = nullptr;
  std::string path_;
  int faceIndex_ = 0;
  mutable FT_FaceRec_* face_ = nullptr;
  mutable hb_font_t* shaper_ = nullptr;
  mutable bool unreadable_ = false;  // read again and failed: reported once, then no glyphs
  int unitsPerEm_ = 1000;
  FontMetrics metrics_;
};

}  // namespace Engine
