/*
 * Exercises the picture that holds rasterised glyphs and the quads that point into it. Asking
 * twice for a glyph tells reuse from new work, and a small atlas is filled until it grows and
 * starts over. The generation number ties quads to the arrangement they were built against.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextQuads.h"

using namespace Engine;

namespace {
Font& Sans() { return *TextTest::ContentFonts().Get("Latin"); }
}  // namespace

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndMarksItselfDirty) {
  GlyphAtlas atlas(256, 64, 256);
  // Clearing first means the dirty flag seen below comes from adding the glyph, whatever state a
  // new atlas starts in.
  atlas.ClearDirty();
  const uint32_t a = Sans().GlyphIndex(U'A');
  const AtlasGlyph* first = atlas.Get(Sans(), a, 24, false);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(atlas.dirty());
  EXPECT_GT(first->width, 0);
  EXPECT_GT(first->top, 0);
  atlas.ClearDirty();
  // The same address together with a clear dirty flag shows that nothing was drawn again.
  EXPECT_EQ(atlas.Get(Sans(), a, 24, false), first);
  EXPECT_FALSE(atlas.dirty());
  EXPECT_NE(atlas.Get(Sans(), a, 24, true), first) << "emboldened is a glyph of its own";
  const AtlasGlyph* bold = atlas.Get(Sans(), a, 24, true);
  EXPECT_GE(bold->width, first->width);

  // Counts pixels above half coverage, to show that the glyph's own rectangle really holds ink.
  int covered = 0;
  for (int row = 0; row < first->height; ++row)
    for (int col = 0; col < first->width; ++col)
      covered += atlas.pixels()[static_cast<size_t>(first->y + row) * atlas.width() + first->x + col] > 128;
  EXPECT_GT(covered, 10);
  const AtlasGlyph* space = atlas.Get(Sans(), Sans().GlyphIndex(U' '), 24, false);
  ASSERT_NE(space, nullptr);
  // A blank is a valid entry of zero width; null is what a glyph too large for the atlas gives.
  EXPECT_EQ(space->width, 0);
}

TEST(GlyphAtlas, GrowsThenStartsOverWhenFull) {
  // Starts 32 high and may reach 64, so one growth is possible before it must start over.
  GlyphAtlas atlas(64, 32, 64);
  const int start = atlas.generation();
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    ASSERT_NE(atlas.Get(Sans(), Sans().GlyphIndex(c), 30, false), nullptr);
  EXPECT_EQ(atlas.height(), 64);
  EXPECT_GE(atlas.generation(), start + 2) << "one growth and at least one fresh start";
  EXPECT_LT(atlas.glyphCount(), 26u);
  EXPECT_EQ(atlas.Get(Sans(), Sans().GlyphIndex(U'W'), 200, false), nullptr) << "larger than the atlas";
}

TEST(GlyphAtlas, QuadsPointAtTheirGlyphs) {
  GlyphAtlas atlas(128, 32, 1024);
  TextSettings settings;
  settings.fontSize = 18;
  settings.color = Color::yellow();
  const LaidOutText text = TextLayout(TextTest::ContentFonts()).Layout("Brightmarch 金币 سلام", settings);
  const TextQuads quads = BuildGlyphQuads(text, atlas);
  EXPECT_EQ(quads.atlasGeneration, atlas.generation()) << "built again after the atlas grew";
  EXPECT_EQ(quads.glyphs.size(), text.glyphs.size() - 2) << "all but the two blanks";
  for (const GlyphQuad& quad : quads.glyphs) {
    EXPECT_GT(quad.rect.width, 0);
    EXPECT_GE(quad.uv.x, 0);
    EXPECT_LE(quad.uv.xMax(), 1.0f);
    EXPECT_LE(quad.uv.yMax(), 1.0f);
    EXPECT_EQ(quad.color, Color::yellow());
  }
}
