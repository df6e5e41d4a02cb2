/*
 * Checks how command-line arguments become AppOptions. Parse takes the argument list, fills the
 * options and returns true, or returns false with a message in the error string. The tests cover
 * accepted spellings, defaults, values at the edges of their ranges and the exact wording of
 * refusals. Each parse gets its own options object, so values from one case cannot hide a miss in
 * another.
 */
#include <gtest/gtest.h>

#include "platform/engine/AppOptions.h"

namespace {

using Engine::AppOptions;

TEST(AppOptionsTest, ReadsEveryOption) {
  AppOptions options;
  std::string error;
  // Both spellings are mixed here on purpose: a value may follow as the next argument or after an
  // equals sign, while switches such as --headless stand alone.
  ASSERT_TRUE(AppOptions::Parse({"--headless", "--data-dir", "/tmp/x", "--frames=600", "--seed", "42", "--scene",
                                 "Map1", "--time-scale", "0.5", "--fullscreen", "--screenshot", "shot.png",
                                 "--input-script=touch.json", "--screenshot-dir", "shots", "--remote-config", "remote.json",
                                 "--debug", "--window-size", "540x960", "--autoplay", "--state-digest", "digest.txt"},
                                options, error))
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.frames, 600);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.scene, "Map1");
  EXPECT_FLOAT_EQ(options.timeScale, 0.5f);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.screenshotPath, "shot.png");
  EXPECT_EQ(options.stateDigestPath, "digest.txt");
  EXPECT_EQ(options.inputScriptPath, "touch.json");
  // A script given by --input-script names no scene to wait for, unlike the two options below.
  EXPECT_EQ(options.scriptStartScene, "");
  EXPECT_EQ(options.screenshotDir, "shots");
  EXPECT_EQ(options.remoteConfigPath, "remote.json");
  EXPECT_TRUE(options.debug);
  EXPECT_EQ(options.windowWidth, 540);
  EXPECT_EQ(options.windowHeight, 960);
  EXPECT_TRUE(options.autoplay);

  // The other names of the scripted run start it once their scene is loaded.
  for (const auto& [option, scene] : {std::pair{"--match-script", "InitialScene"}, {"--menu-script", "MainMenu_03UI"}}) {
    // A fresh object, so the script path set above cannot satisfy these checks.
    AppOptions named;
    ASSERT_TRUE(AppOptions::Parse({option, "steps.json"}, named, error)) << error;
    EXPECT_EQ(named.inputScriptPath, "steps.json");
    EXPECT_EQ(named.scriptStartScene, scene);
  }

  AppOptions defaults;
  ASSERT_TRUE(AppOptions::Parse({}, defaults, error));
  // The seed is optional, so leaving it out can be told apart from giving 0.
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_EQ(defaults.scene, "LogoScene");
  EXPECT_FALSE(defaults.autoplay);
}

// Any whole number is an id: one the tables cannot hold is the game's to report at the start.
TEST(AppOptionsTest, AMatchByStageOrArenaId) {
  // Stage and arena exclude each other in one parse, so each id has its own object.
  AppOptions stage, arena, farArena, farStage;
  std::string error;
  // A leading minus in a separate argument is read as the value, not as another option.
  ASSERT_TRUE(AppOptions::Parse({"--stage", "-1"}, stage, error)) << error;
  EXPECT_EQ(stage.stageId, -1);
  EXPECT_FALSE(stage.arenaId.has_value());
  ASSERT_TRUE(AppOptions::Parse({"--arena=3"}, arena, error)) << error;
  EXPECT_EQ(arena.arenaId, 3);
  ASSERT_TRUE(AppOptions::Parse({"--arena", "200"}, farArena, error)) << error;
  EXPECT_EQ(farArena.arenaId, 200);
  // This id needs more than 32 bits, so the field has to be wider than a common int.
  ASSERT_TRUE(AppOptions::Parse({"--stage=-99999999999"}, farStage, error)) << error;
  EXPECT_EQ(farStage.stageId, -99999999999LL);
}

// The limits' edges are taken: the slowest and fastest time scale, the largest screens made.
TEST(AppOptionsTest, TimeScaleAndWindowSizeUpToTheirLimits) {
  // Options not given keep their defaults, which the table also checks: a time scale of 1, and 0
  // by 0 for the window size.
  const struct {
    std::vector<std::string> arguments;
    float timeScale;
    int width, height;
  } cases[] = {
      {{"--time-scale", "0"}, 0, 0, 0},
      {{"--time-scale", "1000"}, 1000, 0, 0},
      {{"--window-size", "7680x4320"}, 1, 7680, 4320},
      {{"--window-size", "4320x7680"}, 1, 4320, 7680},
      {{"--window-size", "1x7680"}, 1, 1, 7680},
  };
  for (const auto& c : cases) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(c.arguments, options, error)) << c.arguments[1] << ": " << error;
    EXPECT_FLOAT_EQ(options.timeScale, c.timeScale);
    EXPECT_EQ(options.windowWidth, c.width);
    EXPECT_EQ(options.windowHeight, c.height);
  }
}

TEST(AppOptionsTest, BadOptionsSayWhatIsWrong) {
  // A pointer cannot be added to a string literal, so the table wraps this in std::string before
  // joining it on.
  constexpr const char* kSizes = "WxH, each side from 1 to 7680 pixels and at most 7680x4320 in all";
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Sizes have two separate limits. 7681x100 has few pixels but one side too long; 7680x7680 has
  // allowed sides but 58982400 pixels, above the 33177600 of 7680x4320. Number cases cover text
  // that is not wholly a number, such as 16x, values just past an edge, such as 1000.5, and nan,
  // which fails every ordered comparison and so slips past a check written only as below or above.
  // The twenty-digit arena id does not fit in 64 bits.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "ten"}, "bad value 'ten' for option --frames: a whole number from 1 to 1000000000"},
      {{"--frames", "0"}, "bad value '0' for option --frames: a whole number from 1 to 1000000000"},
      {{"--seed", "-1"}, "bad value '-1' for option --seed: a whole number, 0 or more"},
      {{"--time-scale", "-2"}, "bad value '-2' for option --time-scale: a number from 0 to 1000"},
      {{"--time-scale", "nan"}, "bad value 'nan' for option --time-scale: a number from 0 to 1000"},
      {{"--time-scale", "1000.5"}, "bad value '1000.5' for option --time-scale: a number from 0 to 1000"},
      {{"--time-scale", "1e30"}, "bad value '1e30' for option --time-scale: a number from 0 to 1000"},
      {{"--time-scale", "inf"}, "bad value 'inf' for option --time-scale: a number from 0 to 1000"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"--data-dir="}, "bad value '' for option --data-dir: a folder"},
      {{"--screenshot"}, "option --screenshot needs a value"},
      {{"--remote-config"}, "option --remote-config needs a value"},
      {{"--debug=yes"}, "option --debug takes no value"},
      {{"--fullscreen=1"}, "option --fullscreen takes no value"},
      {{"--input-script", "a.json", "--match-script", "b.json"},
       "options --input-script and --match-script both give a script; give one"},
      {{"--stage", "16x"}, "bad value '16x' for option --stage: a whole number"},
      {{"--arena", "99999999999999999999"}, "bad value '99999999999999999999' for option --arena: a whole number"},
      {{"--window-size", "1280"}, "bad value '1280' for option --window-size: " + std::string(kSizes)},
      {{"--window-size", "0x720"}, "bad value '0x720' for option --window-size: " + std::string(kSizes)},
      {{"--window-size", "1280x-7"}, "bad value '1280x-7' for option --window-size: " + std::string(kSizes)},
      {{"--window-size", "7681x100"}, "bad value '7681x100' for option --window-size: " + std::string(kSizes)},
      {{"--window-size", "7680x7680"}, "bad value '7680x7680' for option --window-size: " + std::string(kSizes)},
      {{"--window-size", "16384x16384"}, "bad value '16384x16384' for option --window-size: " + std::string(kSizes)},
      {{"--stage", "16", "--arena", "2"}, "options --stage and --arena both give a match; give one"},
  };
  for (const Case& c : cases) {
    AppOptions options;
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(c.arguments, options, error)) << c.arguments[0];
    // The whole message is compared, so rewording one in the parser means changing this table too.
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace
