// A new player's first start through the front door: the first match played by its touch script,
// lesson by lesson, to the results and the menu; then the next start's menu tours by theirs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioRun.h"
#include "config/SaveKey.h"

namespace {

std::string TutorialScript(const std::string& name) {
  return "'" + std::string(BRIGHTMARCH_SOURCE_DIR) + "/tests/tutorial/input/" + name + "'";
}

// How many events of the game's own analytics log report this tutorial step.
int StepEvents(const ScenarioRun& run, const std::string& step) {
  std::ifstream in(run.dir / "data" / "analytics-events.jsonl");
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find("\"service\":\"engine\"") != std::string::npos &&
        line.find("\"step\":\"v3tutorial " + step + "\"") != std::string::npos)
      ++count;
  return count;
}

TEST(TutorialRunTest, AFreshStartPlaysTheNineLessonsToTheMenuAndTheNextStartTheMenuTours) {
  ScenarioRun run("tutorial");
  // The game plays on in the menu once the script is done: it is closed as a player would.
  ASSERT_TRUE(run.PlayUntil("--headless --seed 1 --input-script " + TutorialScript("first-match.json"),
                            {"Scene loaded: MainMenu_03", "Menu tour: Maps started"}, 900))
      << run.Tail() << run.console().substr(0, 2000);

  // The nine lessons start and end in order, then the results and the menu.
  std::vector<std::string> order;
  for (const char* lesson : {"WELCOME", "WALKING", "ATTACK", "SELECT SKILL", "CAST SKILL", "OBJECTIVE", "TOWER",
                             "TOWER WARNING", "MATCH"}) {
    order.push_back(std::string("[TUTO] ") + lesson + " STARTED");
    order.push_back(std::string("[TUTO] ") + lesson + " COMPLETE");
  }
  order.push_back("Match over: victory");
  order.push_back("Scene loaded: MainMenu_03");
  size_t at = 0;
  for (const std::string& line : order) {
    at = run.log().find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << run.Tail();
  }
  EXPECT_EQ(run.Count("[TUTO] SKIPPED"), 0);
  EXPECT_EQ(run.Count("Menu tour: Maps pass"), 0) << "the first start leaves the map tour to the player";

  EXPECT_EQ(run.Saved(SaveKey::TUTORIAL_COMPLETED), 1);
  EXPECT_EQ(run.Saved(SaveKey::ACHIEVEMENT_TUTORIAL), 1);
  EXPECT_EQ(run.Saved(SaveKey::StageKey(-1, SaveKey::MAP_MAIN_OBJECTIVE)), 1);
  EXPECT_EQ(run.Saved(SaveKey::TUTORIAL_MENU_STEP), 13);
  for (int step = 0; step <= 9; ++step) {
    const std::string name = "0" + std::to_string(step);
    EXPECT_EQ(StepEvents(run, name), 1) << "step " << name;
  }
  std::ifstream analytics(run.dir / "data" / "analytics-events.jsonl");
  std::stringstream events;
  events << analytics.rdbuf();
  EXPECT_EQ(events.str().find("v3tutorialSkipped"), std::string::npos);

  // The next start: the map and hero tours, each reported once.
  ASSERT_TRUE(run.PlayUntil("--headless --seed 1 --input-script " + TutorialScript("menu-tour.json"),
                            {"Menu tour: Heroes done"}, 300))
      << run.Tail() << run.console().substr(0, 2000);
  EXPECT_EQ(run.Count("Menu tour: Maps done"), 1) << run.Tail();
  EXPECT_EQ(run.Count("Menu tour: Heroes done"), 1) << run.Tail();
  EXPECT_EQ(StepEvents(run, "11"), 1);
  EXPECT_EQ(StepEvents(run, "12"), 1);
}

// The skip button pressed in the welcome: the tutorial is skipped from the welcome, whose tap the
// press is not, and the match ends as a won tutorial.
TEST(TutorialRunTest, SkipPressedInTheWelcomeSkipsFromTheWelcome) {
  ScenarioRun run("tutorial-skip");
  ASSERT_TRUE(run.PlayUntil("--headless --seed 1 --input-script " + TutorialScript("skip-welcome.json"),
                            {"[TUTO] WELCOME STARTED", "Match over: victory"}, 300))
      << run.Tail() << run.console().substr(0, 2000);
  EXPECT_EQ(run.Count("[TUTO] SKIPPED in WELCOME"), 1) << run.Tail();
  EXPECT_EQ(run.Count("[TUTO] WELCOME COMPLETE"), 0) << run.Tail();
  EXPECT_EQ(run.Count("[TUTO] WALKING"), 0) << run.Tail();
  EXPECT_EQ(StepEvents(run, "00"), 0);
  EXPECT_EQ(StepEvents(run, "01"), 1);
  EXPECT_EQ(run.Saved(SaveKey::TUTORIAL_COMPLETED), 1);
}

}  // namespace
