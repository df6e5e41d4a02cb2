/*
 * Packs glyph bitmaps into one texture in horizontal shelves, left to right and then downwards,
 * and remembers where each went. Get answers from its caches first; otherwise it rasterises, asks
 * Reserve for room and copies the rows in. Reserve calls Grow when the height runs out, and Get
 * clears everything when growing fails.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/text/Font.h"

namespace Engine {

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  const size_t fontHash = std::hash<const void*>()(k.font);
  const uint64_t packed = (uint64_t(k.glyph) << 24) ^ (uint64_t(k.pixelSize) << 1) ^ uint64_t(k.embolden);
  return fontHash ^
         (std::hash<uint64_t>()(packed) + 0x9e3779b97f4a7c15ULL + (fontHash << 6) + (fontHash >> 2));
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : width_(std::max(16, width)),
      height_(std::max(16, height)),
      maxHeight_(std::max(height_, maxHeight)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

// Failed glyphs are forgotten too, so they will be tried again. Pointers handed out by Get dangle
// after this, and a later Get may trigger it.
void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  glyphs_.clear();
  failed_.clear();
  shelfX_ = shelfY_ = kPadding;
  shelfHeight_ = 0;
  dirty_ = true;
  ++generation_;
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize, bool embolden) {
  const Key key{&font, glyph, pixelSize, embolden};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  if (failed_.count(key) != 0) return nullptr;

  GlyphBitmap bitmap;
  AtlasGlyph placed;
  // The size test comes first, so an oversized request is refused before any rasterising.
  if (pixelSize > std::min(width_, maxHeight_) || !font.Rasterize(glyph, pixelSize, embolden, bitmap) ||
      bitmap.width + 2 * kPadding > width_ || bitmap.height + 2 * kPadding > maxHeight_) {
    failed_[key] = true;
    return nullptr;
  }
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  // A glyph without pixels, such as a space, is cached but takes no room.
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (!Reserve(bitmap.width, bitmap.height, placed.x, placed.y)) {
      Clear();
      if (!Reserve(bitmap.width, bitmap.height, placed.x, placed.y)) return nullptr;
    }
    for (int row = 0; row < bitmap.height; ++row)
      std::memcpy(&pixels_[static_cast<size_t>(placed.y + row) * width_ + placed.x],
                  &bitmap.pixels[static_cast<size_t>(row) * bitmap.width], static_cast<size_t>(bitmap.width));
    dirty_ = true;
  }
  return &glyphs_.emplace(key, placed).first->second;
}

bool GlyphAtlas::Reserve(int glyphWidth, int glyphHeight, int& x, int& y) {
  // Starts a new shelf below the tallest glyph of this one. After a 10x12 glyph at (1, 1), the
  // next goes to x = 12, and a new shelf would begin at y = 14.
  if (shelfX_ + glyphWidth + kPadding > width_) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  while (shelfY_ + glyphHeight + kPadding > height_)
    if (!Grow()) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += glyphWidth + kPadding;
  shelfHeight_ = std::max(shelfHeight_, glyphHeight);
  return true;
}

bool GlyphAtlas::Grow() {
  if (height_ * 2 > maxHeight_) return false;
  height_ *= 2;
  // The width never changes, so existing rows keep their offsets and the new ones are appended as
  // zeros.
  pixels_.resize(static_cast<size_t>(width_) * height_, 0);
  dirty_ = true;
  ++generation_;  // UVs change with the height
  return true;
}

Rect GlyphAtlas::UvOf(const AtlasGlyph& glyph) const {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {glyph.x / w, glyph.y / h, glyph.width / w, glyph.height / h};
}

}  // namespace Engine
