#include "platform/text/TextQuads.h"

#include <cmath>

#include "platform/base/Mathf.h"

namespace Engine {

namespace {
bool Build(const LaidOutText& text, GlyphAtlas& atlas, TextQuads& quads) {
  const int generation = atlas.generation();
  quads.glyphs.clear();
  quads.glyphs.reserve(text.glyphs.size());
  for (const PlacedGlyph& placed : text.glyphs) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(placed.size)));
    const AtlasGlyph* glyph = atlas.Get(*placed.font, placed.glyph, pixelSize, placed.syntheticBold);
    if (atlas.generation() != generation) return false;
    if (glyph == nullptr || glyph->width == 0 || glyph->height == 0) continue;
    // Rasterised at whole pixels; a fractional size scales the bitmap to match the layout.
    const float scale = placed.size / static_cast<float>(pixelSize);
    const Rect rect{placed.pen.x + glyph->left * scale, placed.pen.y - glyph->top * scale,
                    glyph->width * scale, glyph->height * scale};
    quads.glyphs.push_back({rect, atlas.UvOf(*glyph), placed.color});
  }
  quads.atlasGeneration = generation;
  return true;
}
}  // namespace

TextQuads BuildGlyphQuads(const LaidOutText& text, GlyphAtlas& atlas) {
  TextQuads quads;
  // The atlas may grow or start over while this text is added; the second pass then finds every
  // glyph of the text in place (or the text is larger than the whole atlas).
  for (int attempt = 0; attempt < 2; ++attempt)
    if (Build(text, atlas, quads)) return quads;
  quads.atlasGeneration = atlas.generation();
  return quads;
}

}  // namespace Engine
