#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"

namespace {

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The middle rows of the "HealthBarBlue" and "HealthBarRed" sprites of content/atlases/Common.png.
constexpr Engine::Color32 kBlueBar{74, 189, 81, 255};
constexpr Engine::Color32 kRedBar{214, 70, 61, 255};

bool Near(Engine::Color32 a, Engine::Color32 b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Runs the game on a virtual display and looks for bar pixels of both sides in its last frame.
TEST(WatchMatchScreenshotTest, BothSidesShowTheirBars) {
  const char* binDir = std::getenv("BRIGHTMARCH_BIN_DIR");
  if (!binDir) GTEST_SKIP() << "BRIGHTMARCH_BIN_DIR is not set";
  const std::filesystem::path game = std::filesystem::path(binDir) / "app" / "brightmarch";
  if (!std::filesystem::exists(game)) GTEST_SKIP() << game << " is not built";
  if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";

  std::string pattern = (std::filesystem::temp_directory_path() / "bm-watch-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "data");
  const std::filesystem::path shot = dir / "watch.png";
  // The display and GL libraries leak at exit, which a sanitized build would report as a failure.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 420 xvfb-run -a -s \"-screen 0 1280x720x24\" '" +
                              game.string() + "' --fixed-step --frames 600 --scene UnitsWatchMatch --screenshot '" + shot.string() +
                              "' --data-dir '" + (dir / "data").string() + "' >'" + (dir / "log.txt").string() +
                              "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");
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
  std::filesystem::remove_all(dir);
}

}  // namespace
