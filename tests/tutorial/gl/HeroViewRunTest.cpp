// The match camera keeps the player's hero in view, checked once a second of game time by the
// game's own run (the scripted runs' "heroView" step): through the tutorial's tower lesson, played
// by the first match's touch script, and through the first minute of a Map1 match, walked by the
// joystick down the lower road past its own base and towers. In view: inside the screen's edges,
// clear of the HUD's buttons, not hidden behind a structure of its own side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace {

std::filesystem::path Fresh(const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path folder = std::filesystem::path(tmp ? tmp : "/tmp") / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "data");
  return folder;
}

// Runs the game headless on a fresh save with `options`; its log.
std::string RunGame(const std::filesystem::path& folder, const std::string& options) {
  const std::filesystem::path log = folder / "out.log";
  const std::string command = "timeout 900 '" + std::string(BRIGHTMARCH_APP) + "' --headless --seed 1 --data-dir '" +
                              (folder / "data").string() + "' " + options + " >'" + log.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Views {
  int seconds = 0, inView = 0, cameraAway = 0;
  std::string problems;
};

Views ReadViews(const std::string& log) {
  Views views;
  static const std::regex line(R"(Hero view: second (\d+): ([^\n]*))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
    ++views.seconds;
    const std::string what = (*it)[2];
    if (what == "in view") ++views.inView;
    else if (what == "the camera shows something else") ++views.cameraAway;
    else views.problems += "second " + (*it)[1].str() + ": " + what + "\n";
  }
  return views;
}

TEST(HeroViewRunTest, TheTowerLessonKeepsTheHeroInView) {
  const std::filesystem::path folder = Fresh("hero-view-tutorial");
  // The first match's script, watching the view for 30 seconds from the start of the tower lesson.
  std::ifstream in(std::string(TUTORIAL_SCRIPTS) + "/first-match.json");
  const Engine::Json steps = Engine::ParseJson(in, "first-match.json");
  ASSERT_TRUE(steps.is_array());
  Engine::Json watched = Engine::Json::array();
  for (const Engine::Json& step : steps) {
    watched.push_back(step);
    if (step.value("after", std::string()) == "[TUTO] TOWER STARTED") watched.push_back({{"heroView", 30}});
  }
  ASSERT_EQ(watched.size(), steps.size() + 1);
  std::ofstream(folder / "script.json") << watched.dump();
  const std::string log = RunGame(folder, "--frames 9000 --input-script '" + (folder / "script.json").string() + "'");
  const Views views = ReadViews(log);
  EXPECT_EQ(views.seconds, 30) << log;
  EXPECT_TRUE(views.problems.empty()) << views.problems;
  // Only while the lesson flies the camera to the tower is the hero out of its frame.
  EXPECT_LE(views.cameraAway, 5);
  EXPECT_GE(views.inView, 25);
}

TEST(HeroViewRunTest, TheFirstMinuteOfAMap1MatchKeepsTheHeroInView) {
  const std::filesystem::path folder = Fresh("hero-view-map1");
  const std::string log = RunGame(folder, "--frames 5000 --stage -2 --input-script '" + std::string(TUTORIAL_SCRIPTS) +
                                              "/map1-walk.json'");
  ASSERT_NE(log.find("Match started: stage -2 timedSource on Map1"), std::string::npos) << log;
  const Views views = ReadViews(log);
  EXPECT_EQ(views.seconds, 60) << log;
  EXPECT_EQ(views.inView, 60) << views.problems;
  // The walk took the hero from its altar past its base and its inner tower.
  EXPECT_NE(log.find("reached 30% of the way to the enemy base"), std::string::npos) << log;
}

}  // namespace
