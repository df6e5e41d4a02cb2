/*
 * Drives the ladder through the static ArenaPVPManager, which keeps its rank, tickets, dates and
 * drawn opponents in the profile. A round goes from DrawFakeTeams, which answers on a later frame,
 * through OnMatchFinish, which moves the rank and stores the played date, to CheckDayCycle, which
 * on a new day can pay, demote and refill. The order of SetDay, a match and a cycle check
 * therefore decides what a test sees. MapInfoLoader::opponentRank carries the opponent's rank into
 * OnMatchFinish and must be set before it.
 */
#include <gmock/gmock.h>

#include <set>

#include "LadderFixture.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "core/DateTimeServerU.h"
#include "flow/FlowHooks.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPManager.h"
#include "platform/base/Json.h"

namespace {

using ArenaPVP::ArenaPVPTeam;
using ArenaPVP::ArenaPVPTeamsSerializable;
using M = ArenaPVPManager;

class ArenaPVPManagerTest : public LadderFixture {
 protected:
  // Turns the callback into a plain return value. The callback writes to locals of this method, so
  // WaitForDraw has to wait until it has fired; a missing result becomes an empty list.
  M::Teams Draw(int rank) {
    M::SetMyRank(rank);
    bool drawn = false;
    M::Teams teams;
    M::DrawFakeTeams(3, [&](std::optional<M::Teams> result) {
      drawn = true;
      teams = result.value_or(M::Teams{});
    });
    EXPECT_FALSE(drawn) << "the opponents come on a later frame";
    WaitForDraw(drawn);
    return teams;
  }
  static std::vector<int> Ranks(const M::Teams& teams) {
    std::vector<int> ranks;
    for (const ArenaPVPTeam& team : teams) ranks.push_back(team.rank);
    return ranks;
  }
  int Crystals() const { return LiveProfile().RestoreInt(SaveKey::CRYSTALS); }
  int Gold() const { return LiveProfile().RestoreInt(SaveKey::GOLD); }
};

TEST_F(ArenaPVPManagerTest, FreshSaveStartsNearTheBottomWithFullTickets) {
  const int rank = M::myRank();
  EXPECT_GE(rank, 49000);
  EXPECT_LE(rank, 50000);
  // The first read draws the rank and stores it as both the current and the last rank, so later
  // reads give the same number.
  EXPECT_EQ(LiveProfile().RestoreInt("arenaPVPMyRank"), rank);
  EXPECT_EQ(LiveProfile().RestoreInt("arenaPVPMyLastRank"), rank);
  EXPECT_EQ(M::myRank(), rank) << "drawn once";
  EXPECT_EQ(M::arenaPlayTicket(), 5);
  EXPECT_EQ(M::arenaRecharges(), 3);
  // Ranks are held to 1 to 50000: 0 becomes 1 and 60000 becomes 50000.
  M::SetMyRank(0);
  EXPECT_EQ(M::myRank(), 1);
  M::SetMyRank(60000);
  EXPECT_EQ(M::myRank(), 50000);
}

TEST_F(ArenaPVPManagerTest, OpponentsSitJustAboveThePlayer) {
  SetDay(1);
  // Nobody stands above rank 1, so all three opponents come from below; rank 20 gets one above and
  // two below.
  EXPECT_THAT(Ranks(Draw(1)), testing::ElementsAre(2, 3, 4));
  EXPECT_THAT(Ranks(Draw(20)), testing::ElementsAre(19, 21, 22));
  for (const ArenaPVPTeam& team : Draw(5000)) {
    // At rank 5000 the window reaches 250 ranks up, from 4750 to 4999, and leaves out the player's
    // own rank.
    EXPECT_GE(team.rank, 4750);
    EXPECT_LT(team.rank, 5000);
  }
}

TEST_F(ArenaPVPManagerTest, DrawnTeamsHaveNamesDifferentHeroesAndATutorialOpponent) {
  SetDay(1);
  const M::Teams teams = Draw(5000);
  ASSERT_EQ(teams.size(), 3u);
  for (size_t i = 0; i < teams.size(); ++i) {
    EXPECT_THAT(teams[i].name, testing::MatchesRegex("[A-Za-z]+ ")) << "one first name and a blank";
    ASSERT_EQ(teams[i].Lenght(), 3);
    std::set<std::string> ids;
    for (const HeroConfig& hero : teams[i].heroes) ids.insert(hero.id);
    EXPECT_EQ(ids.size(), 3u);
    if (i == 1) {
      for (const HeroConfig& hero : teams[i].heroes) EXPECT_EQ(hero.level, 1) << "the ladder lesson is not done";
    }
  }
  LiveProfile().Save(SaveKey::TUTORIAL_MENU_ARENAPVP, 1, true);
  const M::Teams later = Draw(5000);
  for (const HeroConfig& hero : later[1].heroes) EXPECT_GE(hero.level, 14);
}

TEST_F(ArenaPVPManagerTest, TeamHeroesFollowTheBandLevels) {
  struct Case {
    std::vector<int> band;
    int leaderLow, leaderHigh, others;
  };
  // The leader is drawn from two levels below the band's first number to one above it, held to 1
  // to 40. For 19 that gives 17 to 20, for 40 it gives 38 to 40, and for 2 it gives 1 to 3. The
  // other two heroes take the first number itself.
  const Case cases[] = {{{19, 18}, 17, 20, 19}, {{40}, 38, 40, 40}, {{2}, 1, 3, 2}, {{1}, 1, 2, 1}};
  for (const Case& c : cases) {
    std::set<int> leaderLevels;
    // Enough draws that both ends of the leader's range turn up, since the checks below want the
    // exact lowest and highest level.
    for (int draw = 0; draw < 200; ++draw) {
      ArenaPVPTeam team;
      team.DrawHeroes(3, c.band, false);
      ASSERT_EQ(team.Lenght(), 3);
      leaderLevels.insert(team[0].level);
      EXPECT_EQ(team[1].level, c.others);
      EXPECT_EQ(team[2].level, c.others);
      EXPECT_NE(team[0].id, team[1].id);
      EXPECT_NE(team[1].id, team[2].id);
      EXPECT_NE(team[0].id, team[2].id);
    }
    EXPECT_EQ(*leaderLevels.begin(), c.leaderLow) << c.band.front();
    EXPECT_EQ(*leaderLevels.rbegin(), c.leaderHigh) << c.band.front();
  }
  ArenaPVPTeam forced;
  forced.DrawHeroes(3, {19, 18}, true);
  for (const HeroConfig& hero : forced.heroes) EXPECT_EQ(hero.level, 1);
}

TEST_F(ArenaPVPManagerTest, MatchResultsMoveTheRank) {
  struct Case {
    int rank, opponent;
    bool victory;
    int expected;
  };
  // A win takes over the rank of a higher opponent, 5000 to 4750. Against a lower one the player
  // climbs by a step, 20 to 19, and rank 1 has nowhere to go. A defeat leaves the rank alone.
  const Case cases[] = {{1, 2, true, 1}, {20, 21, true, 19}, {5000, 4750, true, 4750}, {5000, 4750, false, 5000}};
  SetDay(1);
  for (const Case& c : cases) {
    M::SetMyRank(c.rank);
    M::SetDrawnTeams(ArenaPVPTeamsSerializable{{ArenaPVPTeam{"Bram ", {}, c.opponent}}});
    MapInfoLoader::opponentRank = c.opponent;
    M::OnMatchFinish(c.victory);
    EXPECT_EQ(M::myRank(), c.expected) << c.rank << " beating " << c.opponent;
    EXPECT_EQ(M::drawnTeams().has_value(), !c.victory) << "a win clears the opponents";
    EXPECT_TRUE(Logged("Ladder result: " + std::string(c.victory ? "victory" : "defeat") + " rank " +
                       std::to_string(c.rank) + " -> " + std::to_string(c.expected)));
  }
  // A match stores only the played date. The reward and check dates belong to CheckDayCycle, which
  // has not run here.
  EXPECT_TRUE(M::lastPlayedDate());
  EXPECT_FALSE(M::lastRewardedDate());
  EXPECT_FALSE(M::lastCheckeddDate());
}

TEST_F(ArenaPVPManagerTest, AWinOverALowerOpponentClimbsByAStep) {
  SetDay(1);
  std::set<int> climbs;
  for (int match = 0; match < 300; ++match) {
    // Each win moves the rank, so it is put back every time. An opponent of equal rank does not
    // count as higher, or the climb would be 0.
    M::SetMyRank(50000);
    MapInfoLoader::opponentRank = 50000;
    M::OnMatchFinish(true);
    climbs.insert(50000 - M::myRank());
  }
  EXPECT_GE(*climbs.begin(), 1);
  EXPECT_LE(*climbs.rbegin(), 419);
  EXPECT_GT(*climbs.rbegin(), 300);
  MapInfoLoader::opponentRank = 0;  // no opponent recorded: a step, never rank 1
  M::SetMyRank(100);
  M::OnMatchFinish(true);
  EXPECT_EQ(M::myRank(), 99);
}

TEST_F(ArenaPVPManagerTest, TheHookOfTheResultsScreenReachesTheLadder) {
  SetDay(1);
  M::SetMyRank(5000);
  MapInfoLoader::opponentRank = 4750;
  FlowHooks::arenaLadder().onMatchFinish(true);
  EXPECT_EQ(M::myRank(), 4750);
}

TEST_F(ArenaPVPManagerTest, ADailyRewardNeedsAMatchOnAnEarlierDayThanToday) {
  M::SetMyRank(150);  // the band 101-200: 130 crystals, 12,400 gold
  SetDay(1);
  M::CheckDayCycle();
  M::OnMatchFinish(false);
  struct Visit {
    int day;
    bool playAfter;
    int crystals;
  };
  // Played day 1, opened day 2: paid. Played day 2, opened day 3: not paid (the last match is
  // not after the last payment's day). Played day 3, opened day 4: paid.
  const Visit visits[] = {{2, true, 130}, {3, true, 0}, {4, false, 130}, {5, false, 0}};
  for (const Visit& visit : visits) {
    const int crystals = Crystals(), gold = Gold();
    SetDay(visit.day);
    M::CheckDayCycle();
    EXPECT_EQ(Crystals() - crystals, visit.crystals) << "day " << visit.day;
    EXPECT_EQ(Gold() - gold, visit.crystals ? 12400 : 0) << "day " << visit.day;
    EXPECT_EQ(M::lastGemReward, visit.crystals);
    // Cleared by hand, so a paid visit's figures cannot be mistaken for the next visit's.
    M::lastGemReward = M::lastGoldReward = 0;
    if (visit.playAfter) M::OnMatchFinish(false);
  }
}

TEST_F(ArenaPVPManagerTest, AnIdlePlayerIsPaidOnceAndDemotedByTheIdleDays) {
  SetDay(1);
  M::CheckDayCycle();
  M::SetMyRank(800);
  M::OnMatchFinish(false);
  SetDay(6);
  M::CheckDayCycle();
  EXPECT_EQ(M::lastGemReward, 79);
  EXPECT_EQ(M::lastGoldReward, 4600);
  // Five idle days at 2 or 3 ranks a day, with one step drawn for the whole cycle: 5 x 2 = 10 or 5
  // x 3 = 15, never a mix such as 12.
  EXPECT_THAT(M::myRank(), testing::AnyOf(810, 815));
  EXPECT_TRUE(Logged("Ladder day cycle: reward 79 crystals 4600 gold, rank 800 -> " + std::to_string(M::myRank())));
  const int demoted = M::myRank();
  SetDay(7);
  M::CheckDayCycle();
  EXPECT_EQ(M::myRank(), demoted) << "one day since the demotion";
  EXPECT_TRUE(Logged("Ladder day cycle: reward 0 crystals 0 gold, rank " + std::to_string(demoted))) << "one reward for the day played";
  SetDay(8);
  M::CheckDayCycle();
  // Days already counted are not counted again: from the demotion on day 6 to day 8 is two days,
  // so 2 x 2 = 4 or 2 x 3 = 6.
  EXPECT_THAT(M::myRank() - demoted, testing::AnyOf(4, 6));

  M::SetMyRank(50000);
  SetDay(12);
  M::CheckDayCycle();
  EXPECT_EQ(M::myRank(), 50000) << "the bottom rank is never demoted";
}

TEST_F(ArenaPVPManagerTest, AnUnsynchronisedClockRunsNoCycleOnceACheckIsStored) {
  SetDay(1);
  M::CheckDayCycle();
  M::OnMatchFinish(false);
  const auto checked = M::lastCheckeddDate();
  ASSERT_TRUE(checked);
  M::SetArenaPlayTicket(2);
  Vantiry::DateTimeServerU::Reset();
  ASSERT_FALSE(Vantiry::DateTimeServerU::synced());
  M::CheckDayCycle();
  EXPECT_EQ(M::arenaPlayTicket(), 2);
  EXPECT_EQ(M::lastGemReward, 0);
  EXPECT_EQ(M::lastCheckeddDate(), checked) << "a clock that may be set ahead leaves the stored check alone";
}

TEST_F(ArenaPVPManagerTest, ADayCycleRefillsTicketsAndPurchases) {
  struct Case {
    int tickets, after;
  };
  // A cycle lifts the tickets to 5 but takes none away, so 7 stays 7 and bought tickets last into
  // the next day.
  const Case cases[] = {{2, 5}, {7, 7}, {0, 5}};
  int day = 1;
  for (const Case& c : cases) {
    M::SetArenaPlayTicket(c.tickets);
    M::SetArenaRecharges(0);
    M::SetDrawnTeams(ArenaPVPTeamsSerializable{{ArenaPVPTeam{"Bram ", {}, 10}}});
    SetDay(day++);
    M::CheckDayCycle();
    EXPECT_EQ(M::arenaPlayTicket(), c.after);
    EXPECT_EQ(M::arenaRecharges(), 3);
    EXPECT_FALSE(M::drawnTeams());
  }
}

TEST_F(ArenaPVPManagerTest, TicketsAreBoughtThreeTimesADay) {
  LiveProfile().Save(SaveKey::CRYSTALS, 1000, true);
  M::SetArenaPlayTicket(0);
  EXPECT_FALSE(M::CheckArenaPlayTicket(false));
  EXPECT_FALSE(M::ConsumeArenaPlayTicket());
  for (int purchase = 1; purchase <= 3; ++purchase) {
    ASSERT_TRUE(M::PurchaseArenaPlayTickets()) << purchase;
    // Purchases add five to the balance rather than filling it up to five, so three of them give
    // 15 tickets for 150 crystals.
    EXPECT_EQ(M::arenaPlayTicket(), 5 * purchase);
    EXPECT_EQ(Crystals(), 1000 - 50 * purchase);
    EXPECT_EQ(M::arenaRecharges(), 3 - purchase);
  }
  EXPECT_FALSE(M::PurchaseArenaPlayTickets());
  EXPECT_EQ(Crystals(), 850) << "the fourth purchase charges nothing";
  EXPECT_EQ(M::arenaPlayTicket(), 15);
  EXPECT_TRUE(M::ConsumeArenaPlayTicket());
  EXPECT_EQ(M::arenaPlayTicket(), 14);

  Constants::arenaPVPConfig->rechargesAmount = 0;  // unlimited, the count untouched
  for (int purchase = 0; purchase < 5; ++purchase) EXPECT_TRUE(M::PurchaseArenaPlayTickets());
  EXPECT_EQ(M::arenaRecharges(), 0);
  LiveProfile().Save(SaveKey::CRYSTALS, 49, true);
  EXPECT_FALSE(M::PurchaseArenaPlayTickets()) << "not enough crystals";
  EXPECT_EQ(Crystals(), 49);
}

TEST_F(ArenaPVPManagerTest, StoredValuesReadBackAndBadTextsCountAsAbsent) {
  SetDay(3);
  M::OnMatchFinish(false);
  const std::string text = LiveProfile().RestoreString("arenaPVPLastPlayedDate");
  const int64_t binary = std::stoll(text);
  // The date is saved as the decimal text of a 64-bit number whose top two bits give its kind, 01
  // for UTC, so the shift leaves 1.
  EXPECT_EQ(binary >> 62, 1) << "a UTC date";
  EXPECT_EQ(M::lastPlayedDate()->UtcCivil().day, 3);
  for (const char* bad : {"", "soon", "12x", "-1", "99999999999999999999"}) {
    LiveProfile().Save("arenaPVPLastPlayedDate", bad, true);
    EXPECT_FALSE(M::lastPlayedDate()) << bad;
  }
  M::SetLastPlayedDate(std::nullopt);
  EXPECT_FALSE(LiveProfile().HasKey("arenaPVPLastPlayedDate"));

  ArenaPVPTeam team{"Wren ", {HeroConfig("03Archer", 19, 1), HeroConfig("07Golem", 17, 0)}, 4321};
  M::SetDrawnTeams(ArenaPVPTeamsSerializable{{team}});
  const Engine::Json stored = Engine::Json::parse(LiveProfile().RestoreString("arenaPVPDrawnTeams"));
  const Engine::Json& hero = stored["teams"][0]["heroes"][0];
  EXPECT_EQ(stored["teams"][0]["name"], "Wren ");
  EXPECT_EQ(stored["teams"][0]["rank"], 4321);
  EXPECT_EQ(hero["id"], "03Archer");
  EXPECT_EQ(hero["level"], 19);
  EXPECT_EQ(hero["skinID"], 1);
  EXPECT_EQ(hero["attributes"]["Range"], 0);
  EXPECT_TRUE(hero["newSkills"].empty());
  M::ClearStatics();  // a new process: the cache comes back from the profile
  ASSERT_TRUE(M::drawnTeams());
  EXPECT_EQ(M::drawnTeams()->teams[0].heroes[1].id, "07Golem");
  EXPECT_EQ(M::drawnTeams()->teams[0].ToList()->size(), 2u);

  // Here the name is a number instead of a string. One wrong field makes the whole entry count as
  // absent, and ClearStatics is needed so that the reading comes from the profile and not from the
  // cache.
  LiveProfile().Save("arenaPVPDrawnTeams", "{\"teams\": [{\"name\": 3}]}", true);
  M::ClearStatics();
  EXPECT_FALSE(M::drawnTeams());
}

}  // namespace
