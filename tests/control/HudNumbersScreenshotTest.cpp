#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "support/WindowedGameRun.h"

namespace {

// The "00FF00" of a heal number; the grass, the bars and the buttons' badges are all far duller.
bool HealGreen(Engine::Color32 pixel) { return pixel.g > 200 && pixel.r < 90 && pixel.b < 90; }

// The first stage on a virtual display: past its first hint, the player's hero stands on its altar,
// whose heals float up as green numbers over it.
TEST(HudNumbersScreenshotTest, AltarHealsFloatOverThePlayersHero) {
  const std::string missing = TestSupport::WindowedGameRun::MissingPart();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const TestSupport::WindowedGameRun run("numbers");
  const std::filesystem::path script = run.dir / "altar-heal.json";
  std::ofstream(script) << R"([
  {"waitLog": "Player hero ", "timeout": 60},
  {"wait": 1.0, "tap": true},
  {"wait": 4.0, "screenshot": "altar-heal"}
])";
  ASSERT_TRUE(run.Run("--fixed-step --seed 1 --stage 1 --frames 900 --match-script '" + script.string() +
                      "' --screenshot-dir '" + run.dir.string() + "'"))
      << "see " << run.log();
  std::string error;
  const auto image = Engine::ReadPng((run.dir / "altar-heal.png").string(), &error);
  ASSERT_TRUE(image) << error << "; see " << run.log();

  int green = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) green += HealGreen(image->At(x, y));
  }
  EXPECT_GT(green, 40) << "no heal number in " << (run.dir / "altar-heal.png");
  if (!HasFailure()) std::filesystem::remove_all(run.dir);
}

}  // namespace
