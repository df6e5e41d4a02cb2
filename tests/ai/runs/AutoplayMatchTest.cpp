// The quick-match stage played by computer heroes on both sides, in a window: the match as it
// stands two minutes in, and the summary line the run ends with.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "GameRun.h"
#include "platform/render/Image.h"

namespace {

TEST(AutoplayMatchTest, TheMatchAtMinuteTwo) {
  const auto dir = GameRun::TempDir() / "autoplay-shots";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto script = dir / "minute2.json";
  // Two minutes of the match clock after its start, then the picture: at ten times the speed, with
  // every frame a sixtieth of a second (--fixed-step), 720 frames after "Match started:" are 120 s of
  // the match. The script has no step that quits, so a last wait for a line nobody logs ends the run
  // a moment later.
  std::ofstream(script) << R"([{"after": "Match started:", "timeout": 120},
                               {"frame": 720, "screenshot": "minute2"},
                               {"waitLog": "the end of this test", "timeout": 0.5}])";
  const std::string log = GameRun::Run(
      "autoplay", "--seed 7 --stage -2 --autoplay --fixed-step --time-scale 10 --match-script \"" +
                      script.string() + "\" --screenshot-dir \"" + dir.string() + "\" --frames 30000");
  std::string error;
  const auto image = Engine::ReadPng((dir / "minute2.png").string(), &error);
  ASSERT_TRUE(image) << error << "\n" << log;

  // Three heroes a side, none of them the player's, and every one of them moved off its altar.
  EXPECT_NE(log.find("Team: blue 3"), std::string::npos) << log;
  EXPECT_NE(log.find("Team: red 3"), std::string::npos) << log;
  std::smatch line;
  ASSERT_TRUE(std::regex_search(log, line, std::regex(R"(Autoplay: (\d+) s, towers destroyed blue \d+ red \d+, )"
                                                      R"(nexus \d+, hero deaths blue \d+ red \d+, retreats \d+, )"
                                                      R"(altar returns \d+)")))
      << log;
  EXPECT_GE(std::stoi(line[1]), 110);

  // The match view is drawn: the field under the camera is not the clear colour.
  int lit = 0;
  for (int y = image->height / 4; y < image->height * 3 / 4; y += 16) {
    for (int x = image->width / 8; x < image->width * 5 / 8; x += 16) {
      const Engine::Color32 c = image->At(x, y);
      if (c.r + c.g + c.b > 90) ++lit;
    }
  }
  EXPECT_GT(lit, 100);
}

// Played out at ten times the speed, the match ends within its time (or the clock's extra time)
// with a winner: by a fallen base or by the clock's count of kills and towers.
TEST(AutoplayMatchTest, AQuickMatchPlayedOutEndsWithAWinner) {
  // At most 25 simulated minutes; the stage gives ten.
  const std::string log =
      GameRun::Run("autoplay-end", "--headless --seed 7 --stage -2 --autoplay --time-scale 10 --frames 9000");
  const std::string tail = log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  EXPECT_TRUE(std::regex_search(log, std::regex(R"(Match over: (victory|defeat) stage -2)"))) << tail;
  EXPECT_TRUE(std::regex_search(log, std::regex(R"(Autoplay: \d+ s, towers destroyed blue \d+ red \d+, )"))) << tail;
}

}  // namespace
