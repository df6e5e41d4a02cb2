// Renders a line of each script into the glyph atlas and a composed picture, written as PNG files
// under the build folder (text-samples/) for a person to look at: Persian must read right to left
// with its letters joined.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "TextTestSupport.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/TextQuads.h"

using namespace Engine;

namespace {
// One byte per pixel, starting as white paper at 255; drawing lowers the value. The single channel
// is why the PNG call below passes the width as its row length.
struct Canvas {
  int width, height;
  std::vector<uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 255) {}

  // Pixels outside the picture are dropped, so callers need no clipping. Taking the minimum keeps
  // overlaps dark: a pixel at 55 given coverage 100 stays 55 instead of rising to 155.
  void Darken(int x, int y, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t& p = pixels[static_cast<size_t>(y) * width + x];
    p = static_cast<uint8_t>(std::min<int>(p, 255 - coverage));
  }

  void DrawQuad(const GlyphQuad& quad, const GlyphAtlas& atlas, float dx, float dy) {
    const int w = static_cast<int>(std::lround(quad.rect.width)),
              h = static_cast<int>(std::lround(quad.rect.height));
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        // Half a pixel is added to sample at the centre, so truncation lands inside the right
        // atlas pixel. For a quad 8 wide that starts at atlas column 10, col 0 gives 10.5 and
        // reads 10, and col 7 gives 17.5 and reads 17. With a width of zero the loop never runs,
        // so the division is not reached.
        const int ax =
            static_cast<int>(quad.uv.x * atlas.width() + (col + 0.5f) * quad.uv.width * atlas.width() / w);
        const int ay =
            static_cast<int>(quad.uv.y * atlas.height() + (row + 0.5f) * quad.uv.height * atlas.height() / h);
        Darken(static_cast<int>(quad.rect.x + dx) + col, static_cast<int>(quad.rect.y + dy) + row,
               atlas.pixels()[static_cast<size_t>(ay) * atlas.width() + ax]);
      }
  }

  void DrawFrame(const Rect& r, float dx, float dy) {
    for (int i = 0; i < static_cast<int>(r.width); ++i) {
      Darken(static_cast<int>(r.x + dx) + i, static_cast<int>(r.y + dy), 200);
      // One is taken off because yMax lies just past the box: a box from 0 to 10 has its last row
      // at 9.
      Darken(static_cast<int>(r.x + dx) + i, static_cast<int>(r.yMax() + dy) - 1, 200);
    }
    for (int i = 0; i < static_cast<int>(r.height); ++i) {
      Darken(static_cast<int>(r.x + dx), static_cast<int>(r.y + dy) + i, 200);
      Darken(static_cast<int>(r.xMax() + dx) - 1, static_cast<int>(r.y + dy) + i, 200);
    }
  }

  void Fill(const Rect& r, float dx, float dy) {
    // The height is rounded up so that an underline thinner than a pixel still gets a row; 0.6
    // becomes 1.
    for (int row = 0; row < static_cast<int>(std::ceil(r.height)); ++row)
      for (int col = 0; col < static_cast<int>(r.width); ++col)
        Darken(static_cast<int>(r.x + dx) + col, static_cast<int>(r.y + dy) + row, 255);
  }

  int Inked() const {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p < 128; }));
  }
};
}  // namespace

TEST(RenderSample, WritesALineOfEveryScript) {
  const struct {
    const char* font;
    std::string text;
    // Zero leaves the line unwrapped; the last entry alone sets a width, and that also switches it
    // to right alignment.
    float maxWidth = 0;
  } lines[] = {
      {"Latin", "Brightmarch: choose your hero! Get # @"},
      {"Latin", "[FF0000]Force[-] beats [00F900]Nature[-], [b]bold[-] and [u]underlined[-]"},
      {"Latin", "Выберите своего героя"},
      {"Chinese", "选择你的英雄 (Chinese)"},
      {"Japanese", "ヒーローを選んでください"},
      {"Korean", "영웅을 선택하세요"},
      {"Persian", "قهرمان خود را انتخاب کنید 123"},
      {"Persian", ArabicShaper::Shape("قهرمان خود را انتخاب کنید 123")},
      // the Persian pass's output wrapped: the first words on the top line, at the right
      {"Persian", ArabicShaper::Shape("قهرمان خود را انتخاب کنید"), 220},
  };
  FontLibrary& fonts = TextTest::ContentFonts();
  TextLayout layout(fonts);
  GlyphAtlas atlas(512, 256, 2048);
  // Allows 60 rows for each entry and 60 spare, which makes 600 for the nine here.
  Canvas canvas(760, 60 * static_cast<int>(std::size(lines)) + 60);
  float y = 10;
  for (const auto& line : lines) {
    TextSettings settings;
    settings.font = line.font;
    settings.fontSize = 28;
    settings.maxWidth = line.maxWidth;
    settings.alignment = line.maxWidth > 0 ? TextAlignment::Right : TextAlignment::Left;
    const LaidOutText text = layout.Layout(line.text, settings);
    const TextQuads quads = BuildGlyphQuads(text, atlas);
    ASSERT_EQ(quads.atlasGeneration, atlas.generation());
    // Drawing happens before the next line is built, because its new glyphs may make the atlas
    // start over and leave these quads pointing at other shapes.
    for (const GlyphQuad& quad : quads.glyphs) canvas.DrawQuad(quad, atlas, 10, y);
    for (const PlacedIcon& icon : text.icons) canvas.DrawFrame(icon.rect, 10, y);
    for (const PlacedUnderline& underline : text.underlines) canvas.Fill(underline.rect, 10, y);
    y += text.size.y + 20;
  }
  // Only guards against a nearly blank picture; whether the scripts look right is left to the eye.
  EXPECT_GT(canvas.Inked(), 2000);

  const std::filesystem::path dir = std::filesystem::path(TextTest::OutputDir()) / "text-samples";
  std::filesystem::create_directories(dir);
  const std::string picture = (dir / "scripts.png").string(), atlasFile = (dir / "atlas.png").string();
  // stbi_write_png returns 0 when it cannot write the file.
  ASSERT_NE(
      stbi_write_png(picture.c_str(), canvas.width, canvas.height, 1, canvas.pixels.data(), canvas.width), 0);
  ASSERT_NE(stbi_write_png(atlasFile.c_str(), atlas.width(), atlas.height(), 1, atlas.pixels().data(),
                           atlas.width()),
            0);
}
