#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace Engine {

// A textured quad of one glyph: `rect` in the text's pixels (y down), `uv` in the atlas (v down,
// the first row of `GlyphAtlas::pixels()` at v = 0).
struct GlyphQuad {
  Rect rect;
  Rect uv;
  Color color;
};

struct TextQuads {
  std::vector<GlyphQuad> glyphs;
  int atlasGeneration = 0;  // lay out and build again once the atlas's generation differs
};

// Rasterises the laid-out glyphs into the atlas (those not there yet) and returns their quads.
TextQuads BuildGlyphQuads(const LaidOutText& text, GlyphAtlas& atlas);

}  // namespace Engine
