#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "support/WindowedGameRun.h"

namespace {

// The middle rows of the "HealthBarBlue" and "HealthBarRed" sprites of content/atlases/Common.png.
constexpr Engine::Color32 kBlueBar{74, 189, 81, 255};
constexpr Engine::Color32 kRedBar{214, 70, 61, 255};

bool Near(Engine::Color32 a, Engine::Color32 b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Runs the game on a virtual display and looks for bar pixels of both sides in its last frame.
TEST(WatchMatchScreenshotTest, BothSidesShowTheirBars) {
  const std::string missing = TestSupport::WindowedGameRun::MissingPart();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const TestSupport::WindowedGameRun run("watch");
  const std::filesystem::path shot = run.dir / "watch.png";
  ASSERT_TRUE(run.Run("--fixed-step --frames 600 --scene UnitsWatchMatch --screenshot '" + shot.string() + "'"))
      << "see " << run.log();
  std::string error;
  const auto image = Engine::ReadPng(shot.string(), &error);
  ASSERT_TRUE(image) << error;

  const Engine::Color32 blue = kBlueBar, red = kRedBar;
  int bluePixels = 0, redPixels = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const Engine::Color32 pixel = image->At(x, y);
      bluePixels += Near(pixel, blue);
      redPixels += Near(pixel, red);
    }
  }
  EXPECT_GT(bluePixels, 100);
  EXPECT_GT(redPixels, 100);
  std::filesystem::remove_all(run.dir);
}

}  // namespace
