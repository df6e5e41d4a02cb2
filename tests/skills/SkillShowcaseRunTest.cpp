/*
 * Runs the built game as a child process on one showcase scene from a table and judges the run by
 * what it leaves behind. SetUp finds the executable and makes a temporary folder for the log, the
 * screenshot and the game's data; TearDown removes it. Headless runs are searched for cast lines
 * in the log, while windowed runs on a virtual display are judged by counting pixels near expected
 * colours. Where the executable or the virtual display is absent, the tests concerned skip instead
 * of failing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "platform/render/Image.h"

namespace {

// A showcase scene, the scripts it casts (with their top levels) and the colour of the effect its
// first cast keeps on screen.
struct Showcase {
  // Also serves as the test's name suffix, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* scene;
  std::array<const char*, 4> casts;
  Engine::Color32 effect;
};

// The Sand Queen's entry must stay last, because SandStormRunTest picks its scene by position from
// the end of this table.
const Showcase kShowcases[] = {
    {"SkillShowcaseOrc",
     {"OrcPossession level 6", "OrcViciousSwing level 8", "OrcLeap level 8", "OrcRegeneration level 8"},
     {0xFF, 0x6A, 0x00, 255}},
    {"SkillShowcaseGiant",
     {"GiantFloatingRocks level 8", "GiantGroundSpikes level 8", "GiantEruption level 8", "GiantEnrageLand level 6"},
     {0xFF, 0xD2, 0x4A, 255}},
    {"SkillShowcaseBarbarian",
     {"BarbarianVampirism level 8", "BarbarianSlam level 8", "BarbarianDash level 8", "BarbarianBersek level 6"},
     {0xFF, 0x1E, 0x5A, 255}},
    {"SkillShowcaseGhostEmperor",
     {"GhostEmperorInspire level 8", "GhostEmperorChiBlast level 8", "GhostEmperorEternalArmy level 6",
      "GhostEmperorSpiritForm level 8"},
     {0xFF, 0xD0, 0x60, 255}},
    {"SkillShowcaseDarkElf",
     {"DarkElfHailOfArrows level 8", "DarkElfPoisonBolt level 8", "DarkElfVoidPortal level 6", "DarkElfVoidStep level 8"},
     {0x60, 0x20, 0xA0, 255}},
    {"SkillShowcaseDemon",
     {"DemonDustDevil level 8", "DemonReapTheWhirlwind level 6", "DemonCallLightning level 8", "DemonStaticField level 8"},
     {0xE0, 0xB0, 0x40, 255}},
    {"SkillShowcasePaladin",
     {"PaladinEagleFlight level 6", "PaladinBlindingLight level 8", "PaladinSweep level 8", "PaladinLayOnHands level 8"},
     {0xFF, 0xE0, 0x40, 255}},
    {"SkillShowcaseMindEater",
     {"MindEaterDevourMind level 6", "MindEaterParasite level 8", "MindEaterBlackHole level 8",
      "MindEaterHiveMind level 8"},
     {0xFF, 0x2E, 0x8A, 255}},
    {"SkillShowcaseRedStorm",
     {"RedStormShatterBlow level 6", "RedStormCharge level 8", "RedStormCaladbolg level 8",
      "RedStormPushThrough level 8"},
     {0xFF, 0x5A, 0x14, 255}},
    {"SkillShowcaseR77",
     {"R77AttackDrones level 8", "R77PulseCanon level 8", "R77Empower level 8", "R77Overdrive level 6"},
     {0x28, 0xD2, 0xFF, 255}},
    {"SkillShowcasePhoenix",
     {"PhoenixFirewall level 8", "PhoenixEnflame level 8", "PhoenixFlameOfHope level 8", "PhoenixRebirth level 6"},
     {0xFF, 0x4E, 0x12, 255}},
    {"SkillShowcasePillbug",
     {"PillbugFlashBomb level 8", "PillbugChakram level 8", "PillbugDFirebomb level 6", "PillbugBurrow level 8"},
     {0xF4, 0xF0, 0xC8, 255}},
    {"SkillShowcaseSoultaker",
     {"SoultakerSacrificialDagger level 6", "SoultakerHornetNest level 8", "SoultakerCalledShot level 8",
      "SoultakerRendingDash level 8"},
     {0x7A, 0x1F, 0xD0, 255}},
    {"SkillShowcaseSandQueen",
     {"SQStorm level 6", "SQCurse level 8", "SQueenClaimLife level 8", "SQSummoning level 8"},
     {0xFF, 0xDA, 0x8A, 255}},
};

class SkillShowcaseRunTest : public ::testing::TestWithParam<Showcase> {
 protected:
  void SetUp() override {
    const char* binDir = std::getenv("BRIGHTMARCH_BIN_DIR");
    if (!binDir) GTEST_SKIP() << "BRIGHTMARCH_BIN_DIR is not set";
    game_ = std::filesystem::path(binDir) / "app" / "brightmarch";
    if (!std::filesystem::exists(game_)) GTEST_SKIP() << game_ << " is not built";
    std::string pattern = (std::filesystem::temp_directory_path() / "bm-showcase-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
    // writable buffer; dir_ is set only after it succeeded.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "data");
  }
  void TearDown() override {
    // TearDown also follows a skipped SetUp, where dir_ is still empty and there is nothing to
    // remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  // Runs the game with `options` on the showcase scene; its output goes to log.txt.
  int Run(const std::string& prefix, const std::string& options) {
    // The prefix comes first so that it can set environment variables or wrap the game in timeout
    // and xvfb-run. The quotes keep paths with spaces whole, and the redirection at the end also
    // catches what the wrappers print.
    const std::string command = prefix + " '" + game_.string() + "' --scene " + GetParam().scene + " " + options +
                                " --data-dir '" + (dir_ / "data").string() + "' >'" + (dir_ / "log.txt").string() +
                                "' 2>&1";
    // Zero only when the command succeeded; a run that timeout cuts off gives a nonzero status.
    return std::system(command.c_str());
  }
  static bool HasVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }
  // The showcase drawn in a window, its frame 120; none (the test failed) without it.
  std::optional<Engine::Image> ShotAtFrame120() {
    const std::filesystem::path shot = dir_ / "shot.png";
    // The display and GL libraries leak at exit, which a sanitized build would report as a failure.
    const int exit = Run("ASAN_OPTIONS=detect_leaks=0 timeout 180 xvfb-run -a -s \"-screen 0 1280x720x24\"",
                         "--fixed-step --frames 120 --screenshot '" + shot.string() + "'");
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this method must return
    // one. A failed run therefore still goes on to the read.
    EXPECT_EQ(exit, 0) << Log();
    std::string error;
    auto image = Engine::ReadPng(shot.string(), &error);
    EXPECT_TRUE(image) << error;
    return image;
  }
  std::string Log() const {
    std::ifstream in(dir_ / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path game_, dir_;
};

TEST_P(SkillShowcaseRunTest, LogsItsFourCastsWithinItsRun) {
  ASSERT_EQ(Run("timeout 180", "--headless --frames 1500"), 0) << Log();
  const std::string log = Log();
  // Looks for the whole text, such as "Skill cast: OrcLeap level 8", so a cast at a lower level
  // fails too. The order of the casts is not checked.
  for (const char* cast : GetParam().casts) EXPECT_NE(log.find(std::string("Skill cast: ") + cast), std::string::npos) << cast;
  EXPECT_EQ(log.find("Skill refused"), std::string::npos) << log;
}

TEST_P(SkillShowcaseRunTest, ShowsItsFirstCastMidEffectAtFrame120) {
  if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto image = ShotAtFrame120();
  // ShotAtFrame120 has already recorded the failure, so leaving here does not let the test pass.
  if (!image) return;
  const Engine::Color32 effect = GetParam().effect;
  // The ring in the blue side's colour that the hero stands on.
  const Engine::Color32 blueRing{0x3C, 0x8C, 0xFF, 255};
  // Each channel may be off by 8 either way: for the Orc's 0xFF, 0x6A, 0x00 that accepts red from
  // 247, green 98 to 114 and blue up to 8. Alpha is not compared.
  const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
  const auto like = [&](Engine::Color32 pixel, Engine::Color32 colour) {
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
  };
  int effectPixels = 0, bluePixels = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const Engine::Color32 pixel = image->At(x, y);
      // Adds 0 or 1. No effect in the table is near enough to the ring's colour for a pixel to
      // count twice: the closest in blue, R77's, is 70 away in green.
      effectPixels += like(pixel, effect);
      bluePixels += like(pixel, blueRing);
    }
  }
  EXPECT_GT(effectPixels, 300);
  EXPECT_GT(bluePixels, 40) << "the hero's ring";
}

INSTANTIATE_TEST_SUITE_P(ThreeHeroes, SkillShowcaseRunTest, ::testing::ValuesIn(kShowcases),
                         [](const auto& info) { return std::string(info.param.scene); });

// The Sand Queen's storm is a veil of sand: the dummies it holds still show, their red side rings
// among them (drawn solid, it hid all but their health bars).
class SandStormRunTest : public SkillShowcaseRunTest {};

TEST_P(SandStormRunTest, TheDummiesInTheStormShowThroughIt) {
  if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  const auto image = ShotAtFrame120();
  if (!image) return;
  int red = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const Engine::Color32 pixel = image->At(x, y);
      // Strong red with little green and blue, and red leading green by more than 80: (220, 100,
      // 60) counts, while the Sand Queen's own effect colour (255, 218, 138) fails on green and
      // blue.
      red += pixel.r > 200 && pixel.g < 140 && pixel.b < 100 && pixel.r - pixel.g > 80;
    }
  }
  EXPECT_GT(red, 1000);
}

INSTANTIATE_TEST_SUITE_P(SandQueen, SandStormRunTest, ::testing::Values(kShowcases[std::size(kShowcases) - 1]),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
