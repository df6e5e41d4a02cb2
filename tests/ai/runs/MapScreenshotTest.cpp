// Each map as the game draws it in a window: its layout seen by the match camera and the minimap in
// the top-right corner.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "platform/render/Image.h"

namespace {

struct Pixel {
  int r, g, b;
};

// `fy` from the top of the screen; the picture's rows run from the bottom.
Pixel At(const Engine::Image& image, float fx, float fy) {
  const Engine::Color32 c = image.At(static_cast<int>(fx * static_cast<float>(image.width - 1)),
                                     static_cast<int>((1 - fy) * static_cast<float>(image.height - 1)));
  return {c.r, c.g, c.b};
}

class MapScreenshotTest : public ::testing::TestWithParam<const char*> {};

// Rows from the top: the minimap's dark frame (under the top-right buttons) holds a green field; the
// match view is mostly grass.
TEST_P(MapScreenshotTest, ShowsTheMapAndItsMinimap) {
  const std::string map = GetParam();
  const std::string file = (GameRun::TempDir() / (map + ".png")).string();
  const std::string log = GameRun::Run(map, "--scene " + map + " --frames 90 --screenshot \"" + file + "\"");
  std::string error;
  const auto image = Engine::ReadPng(file, &error);
  ASSERT_TRUE(image) << error << "\n" << log;
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;

  // The minimap's border (its background) and the field inside it.
  const Pixel frame = At(*image, 0.80f, 0.135f);
  EXPECT_LT(frame.r + frame.g + frame.b, 80) << map;
  int mapPixels = 0;
  for (float x = 0.76f; x < 0.99f; x += 0.01f) {
    for (float y = 0.15f; y < 0.38f; y += 0.01f) {
      const Pixel p = At(*image, x, y);
      if (p.r + p.g + p.b > 150) ++mapPixels;
    }
  }
  EXPECT_GT(mapPixels, 200) << map;  // most of the box is the map's picture
  // Outside the minimap the scene is drawn, not the clear colour.
  const Pixel middle = At(*image, 0.5f, 0.6f);
  EXPECT_GT(middle.r + middle.g + middle.b, 90) << map;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapScreenshotTest, ::testing::Values("Map1", "Map2", "Map3", "Map4", "Map2_short"));

}  // namespace
