/*
 * Checks the records that are built from delimited or JSON configuration text: the arena ladder,
 * daily rewards, golden chest, speed buff, hero unlocks and a timed popup. Most tests call a Build
 * function directly and compare the record, the absence of one, or the log entries for text that
 * cannot be read. The records differ in how they treat bad input: some keep defaults, some drop
 * the bad entry and some give no record at all. The popup test also goes through the shared
 * Constants field and the preference store.
 */
#include <gtest/gtest.h>

#include <set>

#include "ConfigFixture.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

using RemoteConfig::ArenaPVPConfig;
using RemoteConfig::DailyRewardConfig;
using RemoteConfig::GlobalSpeedBuffConfig;
using RemoteConfig::GoldenChestConfig;
using RemoteConfig::HelpIndonesiaConfig;
using RemoteConfig::LevelUnlockHeroConfig;
using Reward = DailyRewardConfig::Reward;
using Type = DailyRewardConfig::DailyRewardType;

class RemoteConfigRecordsTest : public ConfigFixture {};

TEST_F(RemoteConfigRecordsTest, BuiltInLadder) {
  const ArenaPVPConfig& ladder = ArenaPVPConfig::BuiltIn();
  EXPECT_EQ(ladder.baseMaxRank, 50000);
  EXPECT_EQ(ladder.matchReward, 5);
  EXPECT_EQ(ladder.unlockedAt, 5);
  // The ranges widen as the ranks go down: index 0 covers rank 1 alone, index 31 covers the
  // thousand ranks from 4001 to 5000.
  ASSERT_EQ(ladder.rankRangeConfig().size(), 41u);
  EXPECT_EQ(ladder.m_config[31].ToString(), "Rank:4001-5000 Lvl:17-16");
  EXPECT_EQ(ladder.m_config[0].ToString(), "Rank:1-1 Lvl:40-40");
}

// Both ends of a range are inclusive. Rank 15 falls in 11-20 and pays 276 gems, while 1000 is the
// last rank of 901-1000. Ranks outside 1 to 50000 give null, which callers must check.
TEST_F(RemoteConfigRecordsTest, GetRangeFindsTheRangeHoldingTheRank) {
  const ArenaPVPConfig& ladder = ArenaPVPConfig::BuiltIn();
  const struct {
    int rank;
    int first, last, gems;
  } cases[] = {
      {1, 1, 1, 620}, {10, 10, 10, 300}, {15, 11, 20, 276}, {1000, 901, 1000, 67}, {50000, 40001, 50000, 5}};
  for (const auto& c : cases) {
    const auto* range = ladder.GetRange(c.rank);
    ASSERT_NE(range, nullptr) << c.rank;
    EXPECT_EQ(range->rankRange.front(), c.first) << c.rank;
    EXPECT_EQ(range->rankRange.back(), c.last) << c.rank;
    EXPECT_EQ(range->gemReward, c.gems) << c.rank;
  }
  EXPECT_EQ(ladder.GetRange(0), nullptr);
  EXPECT_EQ(ladder.GetRange(50001), nullptr);
  EXPECT_EQ(ladder.GetRange(-3), nullptr);
}

// Rank 1 belongs to the player, so three team mates get 2, 3 and 4: each taken rank pushes the
// next one down a place.
TEST_F(RemoteConfigRecordsTest, TeamRangesAtTheTopStepPastTakenRanks) {
  const auto team = ArenaPVPConfig::BuiltIn().GetTeamRanges(1, 3);
  ASSERT_EQ(team.size(), 3u);
  EXPECT_EQ(team[0].curRank, 2);
  EXPECT_EQ(team[1].curRank, 3);
  EXPECT_EQ(team[2].curRank, 4);
  EXPECT_EQ(team[2].gemReward, 460);
}

TEST_F(RemoteConfigRecordsTest, TeamRangesNeverRepeatARankBelowTheBottom) {
  // A fixed seed makes the draws below the same in each run, so a failure can be repeated.
  Engine::Random::InitState(7);
  // The ranks include the tight spots: 2 near the top, 20 and 21 on either side of a range border,
  // and 49990 just above the bottom.
  for (int rank : {2, 20, 21, 500, 12345, 49990}) {
    for (int round = 0; round < 50; ++round) {
      const auto team = ArenaPVPConfig::BuiltIn().GetTeamRanges(rank, 3);
      std::set<int> ranks;
      for (const auto& member : team) {
        EXPECT_NE(member.curRank, rank);
        // insert reports false in second when the rank is already in the set.
        EXPECT_TRUE(ranks.insert(member.curRank).second) << "rank " << member.curRank << " twice";
        // Members may rank slightly better than the player, by five percent at most. For 12345 the
        // limit is 11727.75, rounded up to 11728.
        EXPECT_GE(member.curRank, static_cast<int>(std::ceil(rank * 0.95f)));
      }
    }
  }
  // At the last rank there is no room to step down, so this checks only that no member falls off
  // the ladder.
  const auto bottom = ArenaPVPConfig::BuiltIn().GetTeamRanges(50000, 3);
  for (const auto& member : bottom) EXPECT_LE(member.curRank, 50000);
}

// The texts fail in different ways: broken JSON, an array in place of an object, text for a
// number, a fractional rank and a number too large for 32 bits. Each one leaves the complete
// built-in ladder of 41 ranges.
TEST_F(RemoteConfigRecordsTest, LadderTextThatIsNotALadderKeepsTheBuiltInOne) {
  const char* bad[] = {"{not json", "[1, 2]", R"({"baseMaxRank": "many"})",
                       R"({"m_config": [{"rankRange": [1, 2.5]}]})", R"({"matchReward": 99999999999})"};
  for (const char* text : bad) {
    // Declared inside the loop so that the count starts at zero for each text. The events checked
    // after the loop add up over all of them.
    Engine::LogCapture capture;
    const ArenaPVPConfig config = ArenaPVPConfig::Build(text);
    EXPECT_EQ(capture.Count("arenaPVPConfigJson"), 1) << text;
    EXPECT_EQ(config.m_config.size(), 41u) << text;
    EXPECT_EQ(config.matchReward, 5) << text;
  }
  EXPECT_EQ(EventsNamed("v3LoadRemoteConfigException").size(), std::size(bad));
}

// Readable text replaces the ladder as a whole. Members it leaves out take the values of a new
// record, 10 and 4, and not the 5 and 5 of the built-in ladder.
TEST_F(RemoteConfigRecordsTest, LadderTextKeepsNewRecordValuesForAbsentMembers) {
  Engine::LogCapture capture;
  const auto config = ArenaPVPConfig::Build(R"({"baseMaxRank": 100, "m_config": [{"rankRange": [1, 100],
      "offlineHeroesLevelRange": [3], "gemReward": 7, "goldReward": 8}]})");
  EXPECT_EQ(capture.CountAtLevel(Engine::LogLevel::Warning), 0);
  EXPECT_EQ(config.baseMaxRank, 100);
  EXPECT_EQ(config.matchReward, 10);
  EXPECT_EQ(config.unlockedAt, 4);
  ASSERT_NE(config.GetRange(50), nullptr);
  EXPECT_EQ(config.GetRange(50)->goldReward, 8);
}

// The part before "|||" holds the persistent flag and showAfter, and the part after it the weeks.
// The second argument holds the starter weeks and may be empty.
TEST_F(RemoteConfigRecordsTest, BuiltInDailyRewards) {
  const auto config = DailyRewardConfig::Build(DailyRewardConfig::kDefaultRewards, "");
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->persistent);
  EXPECT_EQ(config->showAfter, 1);
  ASSERT_EQ(config->rewards.size(), 1u);
  const std::vector<Reward> week = {
      {Type::Currency, 0, 300}, {Type::HeroCard, -1, 5}, {Type::Currency, 1, 30}, {Type::Item, -1, 12},
      {Type::HeroCard, -1, 5},  {Type::Item, -1, 6},     {Type::GoldChest, 0, 1}};
  EXPECT_EQ(config->rewards[0].rewards, week);
  EXPECT_EQ(config->rewards[0][0].ToString(), "{ type:Currency param:0 amount:300 }");
}

// With four starter weeks, indexes 0 to 3 read those. Later indexes wrap over the regular weeks:
// there is one, so 4 and 9 both give regular week 0.
TEST_F(RemoteConfigRecordsTest, StarterWeeksComeFirstThenTheRegularWeeksCycle) {
  const auto config =
      DailyRewardConfig::Build(DailyRewardConfig::kDefaultRewards, DailyRewardConfig::kDefaultRewardsStarter);
  ASSERT_TRUE(config);
  ASSERT_EQ(config->rewardsStarter.size(), 4u);
  for (const auto& week : config->rewardsStarter) EXPECT_EQ(week.Length(), 7u);
  EXPECT_EQ(config->GetReward(0)->rewards[2], (Reward{Type::HeroCard, 9, 5}));
  EXPECT_EQ(config->GetReward(3)->rewards[0], (Reward{Type::Currency, 0, 300}));
  // Comparing addresses shows that GetReward points into the record itself, so the pointer must
  // not outlive config.
  EXPECT_EQ(config->GetReward(4), &config->rewards[0]);
  EXPECT_EQ(config->GetReward(9), &config->rewards[0]);
  EXPECT_EQ(config->GetReward(-1), nullptr);
}

// Entry names ignore case and have several spellings, such as item, power-up and ITEMS. An entry
// that breaks a rule is dropped and its neighbours stay. An unreadable parameter such as x or q
// becomes -1, and so does the amount r, but a written amount of 0 or -2 drops the entry.
TEST_F(RemoteConfigRecordsTest, DailyRewardEntriesAndTheirNeeds) {
  const struct {
    const char* week;
    std::vector<Reward> rewards;
  } cases[] = {
      {"hero,3|gold,10", {{Type::Currency, 0, 10}}},  // a hero must be the last entry
      {"gold,10|hero,3", {{Type::Currency, 0, 10}, {Type::Hero, 3, 1}}},
      {"skin,4|gems,5", {{Type::Currency, 1, 5}}},
      {"gems,5|Hero_Skins,4", {{Type::Currency, 1, 5}, {Type::Skin, 4, 1}}},
      {"gold,0|gold,-5|gold,x|gold", {}},
      {"heroCard,x,r|heroCard,2,-2|heroCard,2", {{Type::HeroCard, -1, -1}}},
      {"item,4,0|power-up,4,r|ITEMS,q,3", {{Type::Item, 4, -1}, {Type::Item, -1, 3}}},
      {"gold_chests|chest,1|skincard,1,1", {{Type::GoldChest, 0, 1}}},
  };
  for (const auto& c : cases) {
    // The header "0,2" makes the plan not persistent.
    const auto config = DailyRewardConfig::Build(std::string("0,2|||") + c.week, "");
    ASSERT_TRUE(config) << c.week;
    EXPECT_FALSE(config->persistent);
    ASSERT_EQ(config->rewards.size(), 1u) << c.week;
    EXPECT_EQ(config->rewards[0].rewards, c.rewards) << c.week;
  }
}

TEST_F(RemoteConfigRecordsTest, DailyRewardTextsWithoutAPlan) {
  // Without a week after the separator, or with a second "|||", there is no plan at all.
  for (const char* text : {"", "1,1", "1,1|||", "a|||b|||c"})
    EXPECT_FALSE(DailyRewardConfig::Build(text, "")) << text;
  // Weeks are separated by "||". A week whose entries are all dropped stays as an empty week, so
  // the ones after it keep their index. An unreadable header gives false and 0.
  const auto emptyWeek = DailyRewardConfig::Build("x,y|||nothing,1||gold,5", "");
  ASSERT_TRUE(emptyWeek);
  EXPECT_FALSE(emptyWeek->persistent);
  EXPECT_EQ(emptyWeek->showAfter, 0);
  ASSERT_EQ(emptyWeek->rewards.size(), 2u);
  EXPECT_EQ(emptyWeek->rewards[0].Length(), 0u);
  // showAfter is reduced to one byte, so 300 arrives as 44.
  EXPECT_EQ(DailyRewardConfig::Build("1,300|||gold,5", "")->showAfter, 300 % 256);
}

// The total is price times one minus the discount times the count: 100 * 0.5 * 3 = 150. Parts
// after the third are ignored. Empty text gives the default record, whereas unreadable text gives
// none.
TEST_F(RemoteConfigRecordsTest, GoldenChest) {
  EXPECT_EQ(GoldenChestConfig().discountedPrice(), 1500);
  const auto config = GoldenChestConfig::Build("100|0.5|3|junk");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->discountedPrice(), 150);
  EXPECT_EQ(GoldenChestConfig::Build("")->price, 200);
  // The full total is 20,000,000,000, which is held at the largest 32-bit integer instead of
  // wrapping.
  EXPECT_EQ(GoldenChestConfig::Build("2000000000|0|10")->discountedPrice(), 2147483647);

  // An unreadable price, an unreadable discount and a missing count each reject the whole text
  // with one log entry.
  for (const char* text : {"abc|0.25|10", "200|x|10", "200|0.25"}) {
    Engine::LogCapture capture;
    EXPECT_FALSE(GoldenChestConfig::Build(text)) << text;
    EXPECT_EQ(capture.Count("goldenChestConfig"), 1) << text;
  }
}

TEST_F(RemoteConfigRecordsTest, GlobalSpeedBuff) {
  EXPECT_FLOAT_EQ(GlobalSpeedBuffConfig::Build(GlobalSpeedBuffConfig::kDefaultText).value(), 1.1f);
  // Surrounding spaces are accepted and the comma counts as a thousands separator, not as a
  // decimal point.
  EXPECT_FLOAT_EQ(GlobalSpeedBuffConfig::Build(" 1,250.5 ").value(), 1250.5f);
  EXPECT_FLOAT_EQ(GlobalSpeedBuffConfig::Build("").value(), 0.5f);
  // Starts after the empty text, so the count covers just the unreadable one. Both give 0.5.
  Engine::LogCapture capture;
  EXPECT_FLOAT_EQ(GlobalSpeedBuffConfig::Build("fast").value(), 0.5f);
  EXPECT_EQ(capture.Count("globalSpeedBuffConfig"), 1);
}

TEST_F(RemoteConfigRecordsTest, LevelUnlockHero) {
  const auto defaults = LevelUnlockHeroConfig::Build(LevelUnlockHeroConfig::kDefaultText);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->value, (std::map<uint8_t, uint8_t>{{1, 0}, {7, 2}}));
  // For a repeated key the first pair wins, so 3 keeps 4. The pair with x cannot be read and 300
  // does not fit in a byte, so both are skipped.
  const auto firstWins = LevelUnlockHeroConfig::Build("3,4|3,9|x,1|300,2|5,6");
  ASSERT_TRUE(firstWins);
  EXPECT_EQ(firstWins->value, (std::map<uint8_t, uint8_t>{{3, 4}, {5, 6}}));
  EXPECT_FALSE(LevelUnlockHeroConfig::Build(""));
  Engine::LogCapture capture;
  // A pair without its second half is worse than an unreadable number: it rejects the whole text,
  // including the good "1,0".
  EXPECT_FALSE(LevelUnlockHeroConfig::Build("1,0|7"));
  EXPECT_EQ(capture.Count("levelUnlockHeroConfig"), 1);
}

// The text holds the enabled flag, two dates in binary form and the interval. One date is UTC and
// the other local, to show that the kind survives the trip through text as well as the ticks.
TEST_F(RemoteConfigRecordsTest, HelpIndonesiaBuild) {
  const BinaryDateTime eventEnd = BinaryDateTime::FromUnixSeconds(1'800'000'000);
  const BinaryDateTime announceEnd =
      BinaryDateTime::FromUnixSeconds(1'700'000'000, BinaryDateTime::Kind::Local);
  const std::string text =
      "1," + std::to_string(eventEnd.ToBinary()) + "," + std::to_string(announceEnd.ToBinary()) + ",24";
  const auto config = HelpIndonesiaConfig::Build(text);
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->enabled);
  EXPECT_EQ(config->eventEndDate.utcTicks, eventEnd.utcTicks);
  EXPECT_EQ(config->announceEndDate.utcTicks, announceEnd.utcTicks);
  EXPECT_EQ(config->announceEndDate.kind, BinaryDateTime::Kind::Local);
  EXPECT_EQ(config->interval, 24);

  // The last text has a date that does not fit in 64 bits, so it fails while the number is read.
  for (const char* bad : {"", "1,2,3", "y,1,2,3", "1,1,2,z", "1,99999999999999999999,2,3"})
    EXPECT_FALSE(HelpIndonesiaConfig::Build(bad)) << bad;
  Engine::LogCapture capture;
  // This number, 2^62 - 1, does fit in 64 bits, so it is the date range check that has to refuse
  // it.
  EXPECT_FALSE(HelpIndonesiaConfig::Build("1,4611686018427387903,0,3"));  // ticks past year 9999
  EXPECT_EQ(capture.Count("helpIndonesiaPopupConfigs"), 1);
}

// The popup needs a record, the enabled flag, a true second argument and enough time since it was
// last shown. With nothing stored yet it may show at once.
TEST_F(RemoteConfigRecordsTest, HelpIndonesiaShowsAgainAfterItsInterval) {
  const int64_t now = BinaryDateTime::FromUnixSeconds(1'750'000'000).utcTicks;
  Constants::helpIndonesiaConfig.reset();
  EXPECT_FALSE(HelpIndonesiaConfig::isValid(now, true));

  Constants::helpIndonesiaConfig = HelpIndonesiaConfig{};
  Constants::helpIndonesiaConfig->enabled = true;
  Constants::helpIndonesiaConfig->interval = 6;
  EXPECT_TRUE(HelpIndonesiaConfig::isValid(now, true));
  EXPECT_FALSE(HelpIndonesiaConfig::isValid(now, false));

  // Writes the last showing in the binary text form that isValid reads back.
  const auto shownAt = [](int64_t ticks) {
    Engine::PlayerPrefs::SetString(
        HelpIndonesiaConfig::kShownAtKey,
        std::to_string(BinaryDateTime{ticks, BinaryDateTime::Kind::Local}.ToBinary()));
  };
  // With an interval of 6, five hours are too few and exactly six are enough.
  shownAt(now - 5 * BinaryDateTime::kTicksPerHour);
  EXPECT_FALSE(HelpIndonesiaConfig::isValid(now, true));
  shownAt(now - 6 * BinaryDateTime::kTicksPerHour);
  EXPECT_TRUE(HelpIndonesiaConfig::isValid(now, true));
  Constants::helpIndonesiaConfig->enabled = false;
  EXPECT_FALSE(HelpIndonesiaConfig::isValid(now, true));
  // The record is a process-wide field, so it is cleared for the tests that follow.
  Constants::helpIndonesiaConfig.reset();
}

}  // namespace
