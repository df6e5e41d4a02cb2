/*
 * Checks the helpers of Constants outside the remote apply: gem prices, the default hero, the
 * session number, the feedback settings, name tables, the rewarded popup and exception reports.
 * Most of them read or write PlayerPrefs, and the analytics they send are read back from the event
 * log of ConfigFixture. Some tests also change static fields of Constants, which outlive a test,
 * and put them back at the end.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "config/SaveKey.h"
#include "platform/base/Log.h"

namespace {

class ConstantsTest : public ConfigFixture {};

TEST_F(ConstantsTest, GemsPerHourRoundsEveryStartedTenMinutesUp) {
  // One gem per started 600 seconds: 600 gives 1, 601 gives 2, and a day of 86400 gives 144.
  const std::pair<int, int> cases[] = {{0, 0},    {1, 1},     {600, 1},    {601, 2},
                                       {3600, 6}, {7200, 12}, {86400, 144}};
  for (const auto& [seconds, gems] : cases) EXPECT_EQ(Constants::GetGemsPerHour(seconds), gems) << seconds;
}

TEST_F(ConstantsTest, DefaultCharacterIsStoredOnceAndReportedAsShade) {
  // Reading the id with nothing stored settles it at 9 and sends the event. The later attempt to
  // set 0 therefore changes nothing, and further reads send no second event.
  EXPECT_EQ(Constants::defaultCharacterId(), 9);
  Constants::SetDefaultCharacterId(0);
  EXPECT_EQ(Constants::defaultCharacterId(), 9);

  const auto heroEvents = EventsNamed("v3tutorialHero");
  ASSERT_EQ(heroEvents.size(), 1u);
  EXPECT_EQ(heroEvents[0]["params"]["name"], "shade");
  int properties = 0;
  for (const auto& line : Events())
    if (line.contains("property")) {
      EXPECT_EQ(line["value"], "shade");
      ++properties;
    }
  EXPECT_EQ(properties, 2);  // "FirstHero" and "tutorial_hero"
}

TEST_F(ConstantsTest, DefaultCharacterSetFirstNamesTheHero) {
  // Set before any read, so this id is the one that is stored and reported.
  Constants::SetDefaultCharacterId(1);
  EXPECT_EQ(Constants::defaultCharacterId(), 1);
  ASSERT_EQ(EventsNamed("v3tutorialHero").size(), 1u);
  EXPECT_EQ(EventsNamed("v3tutorialHero")[0]["params"]["name"], "crusader");
}

TEST_F(ConstantsTest, SessionNumberKeepsSixtyFourBitsAndReadsJunkAsZero) {
  EXPECT_EQ(Constants::SESSION_NUMBER(), 0);
  // Too large for 32 bits; it is stored as text, so no digits are lost.
  Constants::SetSESSION_NUMBER(5'000'000'123LL);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("SessionNumber"), "5000000123");
  EXPECT_EQ(Constants::SESSION_NUMBER(), 5'000'000'123LL);
  Engine::PlayerPrefs::SetString("SessionNumber", "twelve");
  EXPECT_EQ(Constants::SESSION_NUMBER(), 0);
}

TEST_F(ConstantsTest, FeedbackConfigBuild) {
  // The text is "cards,gems|stage,stage,...", parsed into an optional that is empty when the shape
  // is wrong.
  const auto defaults = Constants::FeedbackConfig::Build(Constants::FeedbackConfig::kDefaultText);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->cardReward, 1);
  EXPECT_EQ(defaults->gemReward, 30);
  EXPECT_EQ(defaults->lastHeroId, -1);
  EXPECT_EQ(defaults->stageIds, (std::vector<int>{2, 4, 6, 8}));

  // An empty stage list is valid, but then even a win cannot show the popup, since no stage is
  // listed.
  const auto noStages = Constants::FeedbackConfig::Build("1,30|");
  ASSERT_TRUE(noStages);
  EXPECT_EQ(noStages->cardReward, 1);
  EXPECT_EQ(noStages->gemReward, 30);
  EXPECT_TRUE(noStages->stageIds.empty());
  auto shown = *noStages;
  shown.lastWon = true;
  shown.lastHeroId = 2;
  shown.lastStage = 4;
  EXPECT_FALSE(shown.canBeDisplayed());

  // An unreadable reward becomes 0, while an unreadable stage is dropped from the list.
  const auto skipped = Constants::FeedbackConfig::Build("x,30|2,a,6");
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->cardReward, 0);
  EXPECT_EQ(skipped->gemReward, 30);
  EXPECT_EQ(skipped->stageIds, (std::vector<int>{2, 6}));

  // Exactly two parts around one bar are required; none, one or three give no config.
  EXPECT_FALSE(Constants::FeedbackConfig::Build(""));
  EXPECT_FALSE(Constants::FeedbackConfig::Build("1,30"));
  EXPECT_FALSE(Constants::FeedbackConfig::Build("1|2|3"));
}

TEST_F(ConstantsTest, FeedbackShowsAfterAWinOnAListedStageUntilAnswered) {
  auto config = *Constants::FeedbackConfig::Build("1,30|2,4");
  config.lastWon = true;
  config.lastHeroId = 0;
  config.lastStage = 4;
  EXPECT_TRUE(config.canBeDisplayed());
  config.lastStage = 3;
  EXPECT_FALSE(config.canBeDisplayed());
  // Back on a listed stage, so the stored answer is the only thing left that can hide the popup.
  config.lastStage = 4;
  Engine::PlayerPrefs::SetInt("feedbackAnswered", 1);
  EXPECT_FALSE(config.canBeDisplayed());
}

TEST_F(ConstantsTest, NameTables) {
  // The array index is one less than the number in the name.
  EXPECT_EQ(Constants::heroNames[0], "01Orc");
  EXPECT_EQ(Constants::heroNames[14], "15Alice");
  EXPECT_EQ(Constants::bossNames[9], "60ImprovedCountess");
  EXPECT_EQ(Constants::ITEM_NAMES().size(), 24u);
  // Items are looked up by id and not by position: 3 has no name, while 25 has one although the
  // table holds 24 entries.
  EXPECT_FALSE(Constants::ItemName(3));
  EXPECT_EQ(Constants::ItemName(25).value_or(""), "19_id25_Towngate");
  EXPECT_EQ(Constants::skinStats().size(), 40u);
  const auto& pirate = Constants::skinStats().at("pillbug_pirate");
  ASSERT_EQ(pirate.size(), 2u);
  EXPECT_EQ(pirate[0].first, "damage");
  EXPECT_EQ(pirate[1].first, "cooldown");
}

TEST_F(ConstantsTest, RewardedPopupWaitsForPrematchesAndASecondPlay) {
  Profile& profile = Profile::Create();
  Constants::PREMATCH_AMOUNT = 2;
  // One prematch of the required two is too few. With two played the popup still waits for the
  // second play.
  profile.SetPrematchCount(1);
  EXPECT_FALSE(Constants::SHOW_REWARDED_POPUP());
  profile.SetPrematchCount(2);
  Engine::PlayerPrefs::SetInt(SaveKey::GAMEFLOW_PLAYTIMES, 1);
  EXPECT_FALSE(Constants::SHOW_REWARDED_POPUP());
  Engine::PlayerPrefs::SetInt(SaveKey::GAMEFLOW_PLAYTIMES, 2);
  EXPECT_TRUE(Constants::SHOW_REWARDED_POPUP());

  // With the campaign mode off the play count no longer matters: the popup shows at 0 plays, the
  // prematch count still being 2.
  Engine::PlayerPrefs::SetInt(SaveKey::GAMEFLOW_PLAYTIMES, 0);
  const auto modes = Constants::GAME_MODES;
  Constants::RemoveGameMode(Constants::GameModes::CAMPAINING);
  EXPECT_TRUE(Constants::SHOW_REWARDED_POPUP());
  Constants::GAME_MODES = modes;
  Constants::PREMATCH_AMOUNT = 0;
}

TEST_F(ConstantsTest, LogExceptionLabelsTheStepAndReportsIt) {
  Constants::ipAdress = {"10.0.0.1", "10.0.0.2"};
  // The step text becomes the "in ...:" prefix of the next logged exception.
  Constants::SetStep("heroUnlockPrice:abc");
  Engine::LogCapture capture;
  Constants::LogException(std::runtime_error("Parse failed"));
  EXPECT_EQ(capture.Count("in heroUnlockPrice:abc:Parse failed"), 1);

  const auto reports = EventsNamed("v3LoadRemoteConfigException");
  ASSERT_EQ(reports.size(), 1u);
  const auto& params = reports[0]["params"];
  EXPECT_EQ(params["error"], "in heroUnlockPrice:abc:Parse failed");
  // The addresses are joined into one string, each with its index in front.
  EXPECT_EQ(params["ip"], "{ [0]10.0.0.1, [1]10.0.0.2 }");
  std::vector<std::string> names;
  for (const auto& [name, value] : params.items()) names.push_back(name);
  EXPECT_EQ(names.size(), 5u);
  Constants::ipAdress.clear();
}

TEST_F(ConstantsTest, EventsAreDroppedWhileTheBackendIsUnavailable) {
  // Closing the log makes the backend unavailable. Logging and the first read of the default hero
  // must still work, with their events simply lost.
  AnalyticsController::CloseEventLog();
  Constants::LogException(std::string_view("lost"));
  EXPECT_EQ(Constants::defaultCharacterId(), 9);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
