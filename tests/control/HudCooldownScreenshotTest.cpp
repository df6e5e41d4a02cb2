// A skill cast in a real match, drawn in a window, nine seconds into its cooldown: the button must
// show how much of it has run at a glance. In the joystick scheme the recharged wedge keeps the
// ready icon's pixels and the rest of the icon reads darker; in the tap scheme the bar under the
// slot fills a dark track part of the way.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "platform/storage/PrefsDatabase.h"
#include "support/WindowedGameRun.h"

namespace {

namespace fs = std::filesystem;

// Pixels from the bottom-left of the 1280 x 720 window.
struct Area {
  int left, bottom, right, top;
};
constexpr Area kJoystickIcon{955, 215, 1025, 285};  // inside the second skill button's icon
constexpr Area kTapBarRow{930, 20, 1070, 70};       // around the second slot's cooldown bar

struct CooldownRun {
  const char* script;
  int scheme;  // 1 the joystick, 0 the taps
};

int Sum(Engine::Color32 c) { return c.r + c.g + c.b; }
bool Orange(Engine::Color32 c) { return c.r > 180 && c.g > 100 && c.b < 90; }

// Stage 1 as a player past the early hints, in `scheme`; the screenshots "ready" and "cooling".
bool Play(const TestSupport::WindowedGameRun& run, const CooldownRun& game) {
  Engine::PrefsDatabase prefs;
  if (prefs.Open((run.dir / "data" / "prefs.sqlite").string()) != Engine::PrefsDatabase::OpenResult::Opened) return false;
  Engine::PrefMap values{{"controlScheme", game.scheme}};
  for (const char* key : {"gameflow_firstGamePlay", "posTutorial", "selectHeroTutorial", "openShop", "adsToBuff"}) {
    values["Profile00" + std::string(key)] = 1;
  }
  std::set<std::string, std::less<>> keys;
  for (const auto& entry : values) keys.insert(entry.first);
  if (!prefs.Write(true, keys, values)) return false;
  prefs.Close();
  return run.Run("--fixed-step --seed 5 --stage -2 --frames 2400 --input-script '" +
                 std::string(CONTROL_INPUT_SCRIPTS) + "/" + game.script + "' --screenshot-dir '" + run.dir.string() +
                 "'");
}

void ExpectJoystickWedge(const Engine::Image& ready, const Engine::Image& cooling) {
  double readyLight = 0, coolingLight = 0;
  int kept = 0, count = 0;
  for (int y = kJoystickIcon.bottom; y < kJoystickIcon.top; ++y) {
    for (int x = kJoystickIcon.left; x < kJoystickIcon.right; ++x, ++count) {
      const Engine::Color32 p = ready.At(x, y), q = cooling.At(x, y);
      readyLight += Sum(p);
      coolingLight += Sum(q);
      kept += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 40;
    }
  }
  const double share = static_cast<double>(kept) / count;
  EXPECT_GT(share, 0.02) << "no recharged wedge shows the ready icon";
  EXPECT_LT(share, 0.6) << "the button looks ready part way into its cooldown";
  EXPECT_LT(coolingLight, readyLight * 0.75) << "the part still to recharge does not read darker";
}

void ExpectTapBar(const Engine::Image& ready, const Engine::Image& cooling) {
  int readyColumns = 0, filled = 0, darkRest = 0;
  for (int x = kTapBarRow.left; x < kTapBarRow.right; ++x) {
    // The rows that the full bar covers in this column, now still filled or dark over all of them.
    int rows = 0, orange = 0, dark = 0;
    for (int y = kTapBarRow.bottom; y < kTapBarRow.top; ++y) {
      if (!Orange(ready.At(x, y))) continue;
      ++rows;
      orange += Orange(cooling.At(x, y));
      dark += Sum(cooling.At(x, y)) < 250;
    }
    if (rows == 0) continue;
    ++readyColumns;
    if (orange * 2 > rows) ++filled;
    else darkRest += dark == rows;
  }
  ASSERT_GT(readyColumns, 60) << "no full bar under the ready slot";
  EXPECT_GT(filled, readyColumns / 50) << "the bar shows nothing of the cooldown run";
  EXPECT_LT(filled, readyColumns * 6 / 10) << "the bar looks full part way into the cooldown";
  EXPECT_GT(darkRest, (readyColumns - filled) * 8 / 10) << "the bar's unfilled part does not read as a track";
}

TEST(HudCooldownScreenshotTest, ACooldownPartWayShowsHowMuchHasRunInBothSchemes) {
  const std::string missing = TestSupport::WindowedGameRun::MissingPart();
  if (!missing.empty()) GTEST_SKIP() << missing;
  for (const CooldownRun game : {CooldownRun{"stage-cooldown-joystick.json", 1}, CooldownRun{"stage-cooldown-tap.json", 0}}) {
    SCOPED_TRACE(game.script);
    const TestSupport::WindowedGameRun run("cooldown");
    ASSERT_TRUE(Play(run, game)) << "see " << run.log();
    std::string error;
    const auto ready = Engine::ReadPng((run.dir / "ready.png").string(), &error);
    const auto cooling = Engine::ReadPng((run.dir / "cooling.png").string(), &error);
    ASSERT_TRUE(ready && cooling) << error << "; see " << run.log();
    if (game.scheme == 1) ExpectJoystickWedge(*ready, *cooling);
    else ExpectTapBar(*ready, *cooling);
    if (!HasFailure()) fs::remove_all(run.dir);
  }
}

}  // namespace
