/*
 * Runs Constants::ApplyConfigs on the built-in defaults and on remote JSON, then checks what it
 * leaves behind: the static fields of Constants, stored preferences, error reports and analytics
 * lines. A test activates its remote values first and applies them second, mostly through
 * ApplyRemote. Many cases feed broken text to pin down which fallback each field takes and how the
 * failure is reported.
 */
#include <gtest/gtest.h>

#include "RemoteConfigFixture.h"
#include "config/HeroesCardsAmount.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Mode = Constants::GameModes;

class ApplyConfigsTest : public RemoteConfigFixture {
 protected:
  // The counters are compared as soon as ApplyConfigs returns, so the callback has to run within
  // the call and exactly once for each Apply.
  void Apply() {
    ++expectedCalls_;
    Constants::ApplyConfigs([this] { ++onLoadedCalls_; });
    EXPECT_EQ(onLoadedCalls_, expectedCalls_);
    EXPECT_FALSE(Constants::applyingConfigs);
  }
  void ApplyRemote(const std::string& json) {
    ActivateRemote(json);
    Apply();
  }

  int onLoadedCalls_ = 0;
  int expectedCalls_ = 0;
};

TEST_F(ApplyConfigsTest, TheBuiltInDefaultsGiveACompleteConfiguration) {
  Apply();
  // The streamed Reports()[0] is evaluated only when the check fails, so an empty list is never
  // indexed.
  EXPECT_TRUE(Reports().empty()) << Reports()[0];
  EXPECT_EQ(Constants::VIDEO_SKIP_AMOUNT_LIMIT, 4);
  EXPECT_EQ(Constants::FREECHEST_TYPE, Constants::FREE_CHEST_TYPE::Normal);
  EXPECT_EQ(Constants::FREE_CHEST_SPAN, 28800);
  EXPECT_EQ(Constants::ADMEDIATION_TYPE, "ironsource");
  EXPECT_EQ(Constants::PREMATCH_AMOUNT, 1);
  // The threshold is also written to the preferences, where a later apply finds it.
  EXPECT_EQ(PlayerPrefs::GetInt("firstPrematchAmount"), 1);
  EXPECT_EQ(Constants::HERO_UNLOCK_CARD_AMOUNT, 20);  // the remote amount only with the store switch
  EXPECT_EQ(Constants::ARENA_UNLOCK_TROPHIES.size(), 7u);
  EXPECT_EQ(Constants::ARENA_UNLOCK_TROPHIES.at(7), 4000);
  EXPECT_EQ(Constants::ARENA_TROPHIES_LOSE_MIN, -20);
  EXPECT_EQ(Constants::ARENA_UNLOCK_DIFF, 60);
  EXPECT_EQ(Constants::ARENA_UNLOCK_IN_STAGE, 20);
  EXPECT_TRUE(Constants::SELECTABLE_STAGES);
  // Compares the whole flag set, so an extra mode fails as well as a missing one.
  EXPECT_EQ(Constants::GAME_MODES, Mode::CAMPAINING | Mode::ARENA | Mode::ARENA_PVP);

  ASSERT_EQ(Constants::heroPrices.size(), 15u);
  EXPECT_EQ(Constants::heroPrices.at(1).price, 600);
  EXPECT_EQ(Constants::heroPrices.at(1).unlockCardsAmount, 160);
  EXPECT_EQ(Constants::heroPrices.at(6).skinPrices, (std::vector<int>{250, 150, 150, 250}));
  // The outer index is the weekday with Sunday at 0, so index 6 below is Saturday.
  ASSERT_EQ(Constants::heroDailyCardsDeal[0].size(), 2u);
  EXPECT_EQ(Constants::heroDailyCardsDeal[0][0].autoID, 4);
  EXPECT_EQ(Constants::heroDailyCardsDeal[0][0].amount, 45);
  EXPECT_EQ(Constants::heroDailyCardsDeal[0][0].price, 90);
  EXPECT_EQ(Constants::heroDailyCardsDeal[6][1].autoID, 12);
  EXPECT_EQ(HeroesCardsAmount::Registered().m_cardsAmount.size(), 30u);  // the remote default's table

  ASSERT_TRUE(Constants::rewardedVideoItem);
  EXPECT_EQ(Constants::rewardedVideoItem->intervalMinute, 1);
  ASSERT_TRUE(Constants::dailyRewardConfig);
  EXPECT_EQ(Constants::dailyRewardConfig->rewardsStarter.size(), 4u);
  EXPECT_FALSE(Constants::helpIndonesiaConfig);
  ASSERT_TRUE(Constants::arenaPVPConfig);
  EXPECT_EQ(Constants::arenaPVPConfig->m_config.size(), 41u);
  EXPECT_FLOAT_EQ(Constants::globalSpeedBuffConfig->value(), 1.1f);
  EXPECT_EQ(Constants::levelUnlockHeroConfig->value.at(7), 2);
  EXPECT_EQ(Constants::goldenChestConfig->discountedPrice(), 1500);
  EXPECT_EQ(Constants::dropTableDataJson, "");
}

TEST_F(ApplyConfigsTest, ApplyingTwiceGivesTheSameFields) {
  ActivateRemote(
      R"({"freeChestConfig": "video|3600|1|75", "campainingConfig": "1,1", "prematchAmountNew": "2"})");
  Apply();
  // The fields are static and survive between calls. A step that added to a container without
  // emptying it first would make the second snapshot differ.
  const std::string once = Snapshot();
  Apply();
  EXPECT_EQ(Snapshot(), once);
  EXPECT_EQ(Constants::FREECHEST_BASE_GOLD, 75);
}

TEST_F(ApplyConfigsTest, AnInvalidLadderKeepsTheBuiltInOneWithAReport) {
  // Taken out beforehand, so finding the mode afterwards proves that the apply put it back even
  // though the ladder was unreadable.
  Constants::RemoveGameMode(Mode::ARENA_PVP);
  // The inner JSON stops after the colon and cannot be parsed. The 41 built-in entries are used
  // instead, with one report naming the key.
  ApplyRemote(R"({"arenaPVPConfigJson": "{\"baseMaxRank\": "})");
  ASSERT_TRUE(Constants::arenaPVPConfig);
  EXPECT_EQ(Constants::arenaPVPConfig->m_config.size(), 41u);
  EXPECT_EQ(Constants::arenaPVPConfig->matchReward, 5);
  EXPECT_TRUE(Constants::HasGameMode(Mode::ARENA_PVP));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find("arenaPVPConfigJson"), std::string::npos);
}

// The ladder may be a nested object as well as a string holding JSON, the form used in the test
// above.
TEST_F(ApplyConfigsTest, ALadderGivenAsAJsonObjectIsRead) {
  ApplyRemote(R"({"arenaPVPConfigJson": {"baseMaxRank": 100, "matchReward": 9,
                  "m_config": [{"rankRange": [1, 100], "offlineHeroesLevelRange": [5],
                                "gemReward": 1, "goldReward": 2}]}})");
  EXPECT_TRUE(Reports().empty());
  ASSERT_TRUE(Constants::arenaPVPConfig);
  EXPECT_EQ(Constants::arenaPVPConfig->baseMaxRank, 100);
  EXPECT_EQ(Constants::arenaPVPConfig->m_config.size(), 1u);
}

TEST_F(ApplyConfigsTest, FreeChestWordInCapitalsWithTwoParts) {
  // Spaces and letter case around the word are ignored. The third and fourth parts, confirmation
  // and base gold, are absent and read as false without a report.
  ApplyRemote(R"({"freeChestConfig": " VIDEO |7200"})");
  EXPECT_EQ(Constants::FREECHEST_TYPE, Constants::FREE_CHEST_TYPE::Video);
  EXPECT_EQ(Constants::FREE_CHEST_SPAN, 7200);
  EXPECT_FALSE(Constants::FREECHEST_CONFIRM_VIDEO);
  EXPECT_FALSE(Constants::FREECHEST_BASE_GOLD);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(EventsNamed("v3freeChestType").size(), 1u);
  std::map<std::string, std::string> properties;
  // A property sent more than once keeps its last value here, because later lines overwrite
  // earlier ones.
  for (const auto& line : Events())
    if (line.contains("property")) properties[line["property"]] = line["value"];
  EXPECT_EQ(properties["freeChest"], "video");
  EXPECT_EQ(properties["freeChestTutorialConfirm"], "0");
  EXPECT_EQ(properties["adMediation"], "ironsource");
}

TEST_F(ApplyConfigsTest, PrematchThresholdOnceReachedIsKept) {
  // A negative remote value still gives a threshold of 1.
  ApplyRemote(R"({"prematchAmountNew": "-3"})");
  EXPECT_EQ(Constants::PREMATCH_AMOUNT, 1);

  // The count is stored under the profile's name. With 1 match played and a stored threshold of 1,
  // the threshold counts as reached, so the remote 9 is ignored.
  PlayerPrefs::SetInt(Profile::pName + "prematchCount", 1);
  ApplyRemote(R"({"prematchAmountNew": "9"})");
  EXPECT_EQ(Constants::PREMATCH_AMOUNT, 1);

  // Now 1 match played is below the stored 5, so the remote 9 is taken up and gives 10, which also
  // replaces the stored value.
  PlayerPrefs::SetInt("firstPrematchAmount", 5);  // not reached yet: the remote value counts
  Apply();
  EXPECT_EQ(Constants::PREMATCH_AMOUNT, 10);
  EXPECT_EQ(PlayerPrefs::GetInt("firstPrematchAmount"), 10);
}

TEST_F(ApplyConfigsTest, CampaignConfigSwitchesTheModes) {
  // A first part of 3 switches the campaign off, and leaving out the second part keeps the arena
  // on.
  ApplyRemote(R"({"campainingConfig": "3"})");
  EXPECT_FALSE(Constants::HasGameMode(Mode::CAMPAINING));
  EXPECT_TRUE(Constants::HasGameMode(Mode::ARENA));

  // Set to true so that the false below must come from the apply. The same call also has to bring
  // back the campaign mode removed by the previous one.
  Constants::SELECTABLE_STAGES = true;
  ApplyRemote(R"({"campainingConfig": "1,0"})");
  EXPECT_TRUE(Constants::HasGameMode(Mode::CAMPAINING));
  EXPECT_FALSE(Constants::HasGameMode(Mode::ARENA));
  EXPECT_FALSE(Constants::SELECTABLE_STAGES);
}

TEST_F(ApplyConfigsTest, BrokenHeroPricePartsTakeTheirFallbacks) {
  // Heroes are split by # and their parts by |. In the second hero, price "a" becomes 400, card
  // amount "b" stays unset, and skin prices "y" and "z" become 190 each. The third hero has no
  // part at index 2 and is left out, hence two entries.
  ApplyRemote(R"({"heroPrices": "00_ravager|0|200|20#01x|0|a|b|300|y|z#02short|0"})");
  ASSERT_EQ(Constants::heroPrices.size(), 2u);
  const auto& broken = Constants::heroPrices.at(1);
  EXPECT_EQ(broken.price, 400);
  EXPECT_FALSE(broken.unlockCardsAmount);
  EXPECT_EQ(broken.skinPrices, (std::vector<int>{300, 190, 190}));
  const auto reports = Reports();
  // Two reports come from "a" and "b" and one from the short hero; the unreadable skin prices add
  // none.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0], "in heroPricesConfig[1] configIndex = 2:Split failed or has no values");
  EXPECT_EQ(reports[1], "in heroPricesConfig[1] configIndex = 3:Split failed or has no values");
  EXPECT_NE(reports[2].find("Hero prices config exception: index?2"), std::string::npos);
}

TEST_F(ApplyConfigsTest, AnUnreadableArenaTrophyPartIsSkippedWithOneReport) {
  ApplyRemote(R"({"arenasUnlockTrophies": "0|x|250"})");
  // Arena numbers follow the position in the text, starting at 1. The bad second part leaves a gap
  // at 2 instead of moving 250 down, and no default fills it.
  EXPECT_EQ(Constants::ARENA_UNLOCK_TROPHIES, (std::map<int8_t, uint16_t>{{1, 0}, {3, 250}}));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find("Parse failed"), std::string::npos);
}

TEST_F(ApplyConfigsTest, ABrokenKeyKeepsItsFallbackAndTheNextStepsRun) {
  Constants::goldenChestConfig = RemoteConfig::GoldenChestConfig{};
  // A marker value: if the two-part text below replaced the object before failing, 77 would be
  // gone.
  Constants::goldenChestConfig->price = 77;
  const auto cardTable = HeroesCardsAmount::Registered().m_cardsAmount;
  // Failures are handled per part where possible: "6|x|7" keeps 6 and 7 and gives only the middle
  // tier its fallback of 4. Sunday loses the deal with amount "b" but keeps the one for hero 5,
  // and Monday ends up empty. The card table and the golden chest are kept whole as they were.
  ApplyRemote(R"({"basicChestOpenSeconds": "soon", "winloseStreakTiers": "6|x|7",
                  "rewardedVideoCard": "3|q", "dailyCardDeals": "sun|a,4,b,9|b,5,6,7#mon|only",
                  "heroCardsAmount": "[1, 2]", "goldenChestConfig": "1|2"})");
  EXPECT_EQ(Constants::BASIC_CHEST_OPEN_SECONDS, 14400);
  EXPECT_EQ(Constants::PRESTREAK, 6);
  EXPECT_EQ(Constants::WIN_STREAK_TIER_1, 4);
  EXPECT_EQ(Constants::WIN_STREAK_TIER_2, 7);
  EXPECT_EQ(Constants::rewardedVideoCard->amount, 3);
  EXPECT_EQ(Constants::rewardedVideoCard->intervalMinute, 0);
  ASSERT_EQ(Constants::heroDailyCardsDeal[0].size(), 1u);
  EXPECT_EQ(Constants::heroDailyCardsDeal[0][0].autoID, 5);
  EXPECT_TRUE(Constants::heroDailyCardsDeal[1].empty());
  EXPECT_EQ(HeroesCardsAmount::Registered().m_cardsAmount, cardTable);
  EXPECT_EQ(Constants::goldenChestConfig->price, 77);
  EXPECT_TRUE(Constants::levelUnlockHeroConfig);  // a later step still ran

  const auto reports = Reports();
  // Counts the reports containing the fragment, each comparison adding 0 or 1, so a failure
  // reported twice is caught too.
  const auto mentions = [&reports](const std::string& fragment) {
    int count = 0;
    for (const auto& report : reports) count += report.find(fragment) != std::string::npos;
    return count;
  };
  EXPECT_EQ(mentions("in basicChestOpenSeconds:soon:Parse failed"), 1);
  EXPECT_EQ(mentions("in winloseStreakTiers:6|x|7:Parse failed"), 1);
  EXPECT_EQ(mentions("in dailyCardDeals[Sunday]:Parse failed"), 1);
  EXPECT_EQ(mentions("heroCardsAmount: "), 1);
  EXPECT_EQ(mentions("goldenChestConfig"), 1);
}

TEST_F(ApplyConfigsTest, ACallWhileApplyingReturnsAtOnce) {
  int inner = 0;
  // The inner call is made from the outer call's callback, while applying still counts as in
  // progress. It returns without running its own callback, so code waiting on a nested call would
  // never hear back.
  Constants::ApplyConfigs([&inner] { Constants::ApplyConfigs([&inner] { ++inner; }); });
  EXPECT_EQ(inner, 0);
  EXPECT_FALSE(Constants::applyingConfigs);
}

TEST_F(ApplyConfigsTest, TheRemoteCardAmountNeedsTheStoreSwitch) {
  // Without this preference the remote amount is not used and the value stays at 20, as the
  // defaults test shows.
  PlayerPrefs::SetInt("heroUnlockCardAmountConfig", 1);
  ApplyRemote(R"({"unlockHeroCardAmount": "55"})");
  EXPECT_EQ(Constants::HERO_UNLOCK_CARD_AMOUNT, 55);
}

}  // namespace
