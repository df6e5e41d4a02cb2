#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

Engine::Image Shot(const std::filesystem::path& path) {
  std::string error;
  auto image = Engine::ReadPng(path.string(), &error);
  EXPECT_TRUE(image) << path << ": " << error;
  return image ? *image : Engine::Image();
}

// Runs the game on a virtual display, shoots the fight at two moments and looks for bar pixels of
// both sides in the later shot, and for the fight having moved between them.
TEST(WatchMatchScreenshotTest, BothSidesShowTheirBarsAndTheFightMoves) {
  const std::string missing = TestSupport::WindowedGameRun::MissingPart();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const TestSupport::WindowedGameRun run("watch");
  const std::filesystem::path script = run.dir / "shots.json";
  std::ofstream(script) << R"([{"frame": 120, "screenshot": "early"}, {"frame": 600, "screenshot": "late"}])";
  ASSERT_TRUE(run.Run("--fixed-step --frames 620 --scene UnitsWatchMatch --input-script '" + script.string() +
                      "' --screenshot-dir '" + run.dir.string() + "'"))
      << "see " << run.log();
  const Engine::Image early = Shot(run.dir / "early.png");
  const Engine::Image late = Shot(run.dir / "late.png");
  ASSERT_TRUE(early.width == late.width && early.height == late.height && late.width > 0);

  int bluePixels = 0, redPixels = 0, changed = 0;
  for (int y = 0; y < late.height; ++y) {
    for (int x = 0; x < late.width; ++x) {
      const Engine::Color32 pixel = late.At(x, y);
      bluePixels += Near(pixel, kBlueBar);
      redPixels += Near(pixel, kRedBar);
      changed += !Near(pixel, early.At(x, y));
    }
  }
  EXPECT_GT(bluePixels, 100);
  EXPECT_GT(redPixels, 100);
  // The minions close in, strike and lose health in eight seconds; a still tableau changes no pixel.
  EXPECT_GT(changed, 200);
  std::filesystem::remove_all(run.dir);
}

}  // namespace
