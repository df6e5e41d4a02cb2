#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

namespace Engine {

class Font;

// Where one rasterised glyph sits in the atlas (pixels) and how it hangs from the pen.
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;  // from the pen on the baseline; top counts upwards
};

// A CPU atlas of glyph coverage (8-bit alpha, row-major, top row first) filled on demand. The
// renderer uploads `pixels()` when `dirty()` and then calls ClearDirty(). The atlas grows by
// doubling its height up to `maxHeight`; when that is full it starts empty again. Either change
// moves or drops glyphs, so it bumps `generation()`: text laid out under an older generation must
// be laid out again.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int width = 1024, int height = 512, int maxHeight = 4096);

  // Null when the glyph cannot be rasterised or is larger than the atlas.
  const AtlasGlyph* Get(const Font& font, uint32_t glyph, int pixelSize, bool embolden);
  Rect UvOf(const AtlasGlyph& glyph) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  bool dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }
  int generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }
  void Clear();

 private:
  struct Key {
    const Font* font;
    uint32_t glyph;
    int pixelSize;
    bool embolden;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  bool Reserve(int glyphWidth, int glyphHeight, int& x, int& y);
  bool Grow();

  static constexpr int kPadding = 1;
  int width_, height_, maxHeight_;
  std::vector<uint8_t> pixels_;
  int shelfX_ = kPadding, shelfY_ = kPadding, shelfHeight_ = 0;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::unordered_map<Key, bool, KeyHash> failed_;
  bool dirty_ = true;
  int generation_ = 0;
};

}  // namespace Engine
