#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureFactory.h"

using namespace Engine;

namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("brightmarch_render_" + name)).string();
}

}  // namespace

TEST(Image, PngKeepsPixelsAndTheBottomRowAtTheBottom) {
  Image image(3, 2);
  image.Set(0, 0, {255, 0, 0, 255});  // bottom-left
  image.Set(2, 1, {0, 0, 255, 128});  // top-right
  const std::string path = TempPath("roundtrip.png");
  ASSERT_TRUE(WritePng(image, path));
  const std::optional<Image> read = ReadPng(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->At(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(read->At(2, 1), (Color32{0, 0, 255, 128}));
  const auto texture = Texture::LoadPng(path);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetPixel(0, 0), Color::red());

  // Let go after an upload, the file's pixels come back when asked for; edited ones are kept.
  EXPECT_TRUE(texture->pixelsReloadable());
  texture->ReleasePixels();
  EXPECT_EQ(texture->GetPixel(0, 0), Color::red());
  EXPECT_EQ(std::as_const(*texture).pixels().size(), 3u * 2u * 4u);
  texture->SetPixel(1, 0, Color::green());
  EXPECT_FALSE(texture->pixelsReloadable());
  texture->ReleasePixels();
  EXPECT_EQ(texture->GetPixel(1, 0), Color::green());
  EXPECT_FALSE(TextureFactory::White()->pixelsReloadable()) << "made in code: nothing to read again";

  const auto lost = Texture::LoadPng(path);
  lost->ReleasePixels();
  std::filesystem::remove(path);
  LogCapture log;
  EXPECT_EQ(lost->GetPixel(0, 0), Color::clear());
  EXPECT_TRUE(log.Contains(path));
}

TEST(Image, BrokenFilesAreReportedWithTheirPath) {
  const std::string path = TempPath("broken.png");
  std::ofstream(path) << "\x89PNG not really";
  std::string error;
  EXPECT_FALSE(ReadPng(path, &error));
  EXPECT_FALSE(error.empty());
  LogCapture log;
  EXPECT_EQ(Texture::LoadPng(path), nullptr);
  EXPECT_TRUE(log.Contains(path));
  EXPECT_EQ(Texture::LoadPng(TempPath("missing.png")), nullptr);
  EXPECT_FALSE(DecodePng(nullptr, 0));
  EXPECT_FALSE(WritePng(Image(), path, &error));
  std::filesystem::remove(path);
}

// A file's pixels are decoded when first asked for: a body that cannot be read by then is logged
// with the path and leaves the texture clear, at the size its header gave.
TEST(Image, AFileWhoseBodyIsBrokenGivesAClearTextureAndALogLine) {
  Image image(64, 64);
  for (int i = 0; i < 64 * 64; ++i) image.Set(i % 64, i / 64, {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i), 255});
  const std::string path = TempPath("truncated.png");
  ASSERT_TRUE(WritePng(image, path));
  std::filesystem::resize_file(path, 60);  // the signature and the header stay, the pixels go
  const auto texture = Texture::LoadPng(path);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 64);
  LogCapture log;
  EXPECT_EQ(texture->GetPixel(5, 5), Color::clear());
  EXPECT_EQ(std::as_const(*texture).pixels().size(), 64u * 64u * 4u);
  EXPECT_TRUE(log.Contains(path));
  std::filesystem::remove(path);
}

// A texture whose owner writes all its pixels before each Apply() lets them go after an upload as
// a file's does; asked for again they come back cleared, at the full size.
TEST(Image, PixelsRewrittenOnApplyAreLetGoAndComeBackCleared) {
  Texture texture("rewritten", 4, 2, TextureFormat::Alpha8);
  texture.SetPixel(1, 1, Color::white());
  texture.ReleasePixels();
  EXPECT_EQ(texture.GetPixel(1, 1).a, 1.0f) << "kept: nobody said it is rewritten";
  texture.pixelsRewrittenOnApply = true;
  texture.ReleasePixels();
  EXPECT_EQ(texture.GetPixel(1, 1).a, 0.0f);
  EXPECT_EQ(texture.pixels().size(), 4u * 2u);
}

TEST(NullRenderer, TakesFramesAndHasNoScreenshot) {
  NullRenderer renderer({800, 600});
  RenderFrame frame;
  frame.cameras.resize(2);
  renderer.Render(frame);
  renderer.Present();
  EXPECT_EQ(renderer.stats().cameras, 2u);
  EXPECT_EQ(renderer.screenSize(), (Vector2Int{800, 600}));
  LogCapture log;
  EXPECT_FALSE(renderer.SaveScreenshot(TempPath("null.png")));
  EXPECT_TRUE(log.Contains("no rendered frame"));
}

TEST(TextureFactory, GeneratedTexturesHaveTheirShape) {
  const auto glow = TextureFactory::RadialGradient(Color::white(), Color(1, 1, 1, 0), 32);
  EXPECT_GT(glow->GetPixel(16, 16).a, 0.9f);
  EXPECT_LT(glow->GetPixel(0, 16).a, 0.1f);
  const auto ring = TextureFactory::Ring(Color::green(), 0.7f, 0.9f, 64);
  EXPECT_GT(ring->GetPixel(32 + 25, 32).a, 0.9f);  // radius 0.8 of the half size
  EXPECT_LT(ring->GetPixel(32, 32).a, 0.2f);
  EXPECT_LT(ring->GetPixel(0, 0).a, 0.01f);
  const auto checker = TextureFactory::Checker(Color::black(), Color::white(), 16, 2);
  EXPECT_EQ(checker->GetPixel(0, 0), Color::black());
  EXPECT_EQ(checker->GetPixel(8, 0), Color::white());
  // Noise wraps: the last column continues into the first as smoothly as neighbours do.
  const auto noise = TextureFactory::Noise(Color::black(), Color::white(), 64, 3, 7, 4);
  float seam = 0, inside = 0;
  for (int y = 0; y < 64; ++y) {
    seam += std::fabs(noise->GetPixel(63, y).r - noise->GetPixel(0, y).r);
    inside += std::fabs(noise->GetPixel(31, y).r - noise->GetPixel(32, y).r);
  }
  EXPECT_LT(seam, inside * 3 + 0.5f);
}

// A magnified texture holds what bilinear filtering of its source shows at each of its pixels: the
// source's texels where they fall, blends between them, and at the edge the next texel across the
// seam for a repeating texture or the edge texel for a clamped one.
TEST(TextureFactory, AMagnifiedTextureHoldsTheBilinearBlendOfItsSource) {
  Texture source("Stripes", 2, 1);
  source.SetPixel(0, 0, Color::black());
  source.SetPixel(1, 0, Color::white());
  for (const TextureWrapMode wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp}) {
    source.wrapMode = wrap;
    const auto big = TextureFactory::Magnified(source, 2);
    ASSERT_EQ(big->width(), 4);
    ASSERT_EQ(big->height(), 2);
    EXPECT_EQ(big->filterMode, FilterMode::Point);
    EXPECT_EQ(big->wrapMode, wrap);
    // Pixel centres at source x = -0.25, 0.25, 0.75 and 1.25 (texel centres at 0 and 1).
    const float repeated = wrap == TextureWrapMode::Repeat ? 0.25f : 0.0f;
    const float expected[] = {repeated, 0.25f, 0.75f, 1.0f - repeated};
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 2; ++y) EXPECT_NEAR(big->GetPixel(x, y).r, expected[x], 1.0f / 255) << x << "," << y;
  }
}
