/*
 * Ends matches and checks what the results then pay, store and show: gold, badges, trophies,
 * chests, reward cards, videos and achievements. A full run goes from Start, through tallies set
 * on Stats() or fields of MapInfoLoader, to WinWith or OnDestroyNexus, and then reads Results(),
 * the profile and the log. The profile lasts from one Start to the next inside a test, and several
 * tests build on that, so the order of their matches matters. The achievement tests skip the
 * ending: they write a result into Results() and call its methods directly.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MatchEndFixture.h"
#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/CoinFXController.h"
#include "control/InputController.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "economy/NGChest.h"
#include "config/HeroStats.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "items/ItemManager.h"
#include "localization/LanguageLoader.h"
#include "localization/LanguageTables.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"
#include "core/GameServices.h"
#include "services/AchievementTitles.h"
#include "services/AdsManager.h"
#include "services/ServicesSettings.h"
#include "units/AttributesController.h"

namespace {

using Vantiry::Game::GameTimerManager;

class PostMatchTest : public MatchEndFixture {
 protected:
  // Fixed to stage 3, the stage that the campaign matches in these tests report in their log line.
  static std::string StageKey(const std::string& part) { return SaveKey::StageKey(3, part); }
};

TEST_F(PostMatchTest, ACampaignVictoryPaysBySourceAndForTheObjectivesMetInIt) {
  Start(Objective::source);
  const int before = Gold();
  // Three heroes, 20 minions and 2 towers bring 30, 40 and 30 gold, that is 10, 2 and 15 apiece;
  // with 50 for the victory the total is 150.
  WinWith(3, 20, 2, 50, Secondary::none, Secondary::none);
  EXPECT_TRUE(log_->Contains("Match over: victory stage 3 gold 150 (towers 30 heroes 30 minions 40 victory 50 objectives 0 0)"));
  EXPECT_EQ(Gold(), before + 150);
  // This counter holds the gold earned, not the balance, so it is compared with 150 alone and not
  // with before + 150.
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_GOLD_AMOUNT), 150);
  EXPECT_TRUE(TimeManager::paused());
  EXPECT_TRUE(PostMatch::inScreen);
  EXPECT_TRUE(Results().m_blackScreen->activeInHierarchy());
  EXPECT_TRUE(Results().m_widgetPostMatch->activeInHierarchy());
  EXPECT_FALSE(Results().HUDPanel->activeInHierarchy());
  // Neither is what lies outside that panel drawn over the results: the joystick with the skill
  // buttons, the item slots, and the units' bars and floating numbers.
  const InputController* input = InputController::instance();
  ASSERT_TRUE(input && input->m_joystickPanel && ItemManager::instance() && ItemManager::instance()->m_grid &&
              CoinFXController::instance());
  EXPECT_FALSE(input->m_joystickPanel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ItemManager::instance()->m_grid->gameObject()->activeInHierarchy());
  EXPECT_FALSE(CoinFXController::instance()->gameObject()->activeInHierarchy());

  Start(Objective::source);
  // The same tallies as above, now with both secondary objectives met. Each adds 45, which is 30
  // percent of the 150 by source, so the match pays 150 + 45 + 45 = 240.
  WinWith(3, 20, 2, 50, Secondary::keepTowers, Secondary::keepTowers);
  EXPECT_TRUE(Logged().find("gold 240 (towers 30 heroes 30 minions 40 victory 50 objectives 45 45)") != std::string::npos)
      << Logged();
  EXPECT_EQ(Results().Objective2, "1");
  EXPECT_EQ(Results().Objective3, "1");

  // Both flags now stored; a defeat pays none of the share.
  Start(Objective::source);
  // The tallies are written by hand because this match is lost. They have to be in place before
  // the nexus falls, since the gold is settled in that call: 30 + 30 + 40 = 100, with nothing for
  // a victory.
  Stats().matchDeadRedHero = 3;
  Stats().matchDeadRedMinion = 20;
  Stats().matchDeadRedTower = 2;
  // The layer tells whose nexus fell: "BlueStructures" is the player's side and gives a defeat,
  // "RedStructures" gives a victory.
  Scene().OnDestroyNexus(Layer("BlueStructures"));
  EXPECT_TRUE(Logged().find("Match over: defeat stage 3 gold 100 (towers 30 heroes 30 minions 40 victory 0 objectives 0 0)") !=
              std::string::npos)
      << Logged();
  EXPECT_EQ(Results().Objective2, "0");
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::GAMEFLOW_LOSE_LASTBATTLE), 1);
}

// The results window as a match leaves it: the window's height, its parts' heights, TOTAL's, and
// which rows by source show.
struct ResultsLayout {
  int height = 0;
  std::vector<float> partsY;
  float totalY = 0;
  std::vector<bool> rowsShown;
  // Member by member, with the floats compared exactly: a window laid out again has to land on the
  // very same positions, not merely close to them.
  bool operator==(const ResultsLayout&) const = default;
};

// Reads the window as it stands, so it has to be called while that match's results are up.
// Positions are local to the parent, and a row is the parent object of its gold label.
ResultsLayout LayoutOf(const PostMatch& results) {
  ResultsLayout layout;
  const auto* window = results.m_widgetPostMatch->GetComponent<Engine::UIWidget>();
  layout.height = window->height();
  for (int i = 0; i < window->transform()->childCount(); ++i)
    layout.partsY.push_back(window->transform()->GetChild(i)->localPosition().y);
  layout.totalY = results.totalGold->transform()->parent()->localPosition().y;
  // activeSelf asks for the row's own switch, so a hidden ancestor would not make a shown row
  // count as hidden.
  for (const auto* gold : {&results.towersGold, &results.heroesGold, &results.minionsGold, &results.victoryGold})
    layout.rowsShown.push_back((*gold)->transform()->parent()->gameObject()->activeSelf());
  return layout;
}

// Campaign, arena and campaign results in one session: each lays the window out from its design,
// the arena's closed up round TOTAL, the campaign's after it as the first, every row by source shown.
TEST_F(PostMatchTest, EachResultsWindowOfASessionIsLaidOutFromItsDesign) {
  Start(Objective::source);
  WinWith(3, 20, 2, 50, Secondary::none, Secondary::none);
  ASSERT_TRUE(PostMatch::inScreen);
  // The first campaign window is the reference that the arena's height and the last campaign
  // window are measured against.
  const ResultsLayout campaign = LayoutOf(Results());
  EXPECT_EQ(campaign.rowsShown, std::vector<bool>(4, true));

  UseArena(1);
  ChooseHeroes({7, 3, 11});
  StartLoaded();
  Scene().OnDestroyNexus(Layer("RedStructures"));
  ASSERT_EQ(Result(), "victory") << Logged();
  const ResultsLayout arena = LayoutOf(Results());
  EXPECT_EQ(arena.rowsShown, std::vector<bool>(4, false));
  // With the four rows by source hidden, TOTAL moves up to the height of the towers row, the first
  // of the places they left.
  EXPECT_EQ(arena.totalY, Results().towersGold->transform()->parent()->localPosition().y);
  EXPECT_LT(arena.height, campaign.height) << "the arena's window closes up round TOTAL";

  Start(Objective::source);
  WinWith(3, 20, 2, 50, Secondary::none, Secondary::none);
  EXPECT_TRUE(LayoutOf(Results()) == campaign) << "the campaign's window after an arena's";
}

// Calls the rule directly, with no match run. The table shows that the two results change at
// different stages: a victory gives Arena_07 at 20 and at 30, while a defeat still gives Arena_01
// at 20 and Arena_02 at 30.
TEST_F(PostMatchTest, ACampaignChestsTagFollowsTheStageAndTheResult) {
  using Tag = Loot::LootTag;
  struct Case {
    int mapId;
    Tag victory, defeat;
  };
  const Case cases[] = {{3, Tag::Arena_02, Tag::Arena_01},
                        {10, Tag::Arena_03, Tag::Arena_01},
                        {20, Tag::Arena_07, Tag::Arena_01},
                        {30, Tag::Arena_07, Tag::Arena_02}};
  for (const Case& c : cases) {
    EXPECT_EQ(PostMatch::CampainingChest(c.mapId, true), c.victory) << c.mapId;
    EXPECT_EQ(PostMatch::CampainingChest(c.mapId, false), c.defeat) << c.mapId;
  }
}

// A clock the badge rule can be told is or is not synchronised.
class FixedClock final : public Vantiry::Game::IGameTimerDateTime {
 public:
  // The flag is fixed for the object's life, so a test changes the state by handing the timer
  // manager a new clock. The time itself is still the device's.
  explicit FixedClock(bool synced) : synced_(synced) {}
  bool synced() const override { return synced_; }
  Vantiry::DateTime UtcNow() const override { return Vantiry::DateTime::DeviceUtcNow(); }

 private:
  bool synced_;
};

// In these rows trophies are added to the stored badges up to 600: 550 + 80 would be 630 and is
// held to 600. While the first badge chest has not been given, a match with trophies brings 300
// instead, so 0 with 5 trophies ends at 300, not 305. An unsynchronised clock leaves 100 at 100.
TEST_F(PostMatchTest, BadgesFillTheBadgeChestUpToItsCap) {
  struct Case {
    int badges, trophies;
    bool firstChestGiven, synced;
    int after;
  };
  const Case cases[] = {
      {550, 80, true, true, 600},  // held to the cap
      {600, 80, true, true, 600},
      {0, 5, false, true, 300},    // the first badge chest
      {500, 5, false, true, 600},  // ... held to the cap too
      {0, 0, false, true, 0},      // nothing won, no gift
      {100, 10, true, false, 100},
  };
  Start(Objective::timedSource);
  auto* timers = Engine::GameObject::Create("_Timers")->AddComponent<GameTimerManager>();
  // The timer has to exist before the loop, as each case fetches it by this name and then checks
  // that it is not running.
  timers->CreateTimer(PostMatch::kMatchChestTimer, Vantiry::TimeSpan::FromHours(1), 2,
                      Vantiry::Game::GameTimerOptions::ForceMax);
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.badges) + " + " + std::to_string(c.trophies);
    timers->SetDateTimeFeeder(std::make_shared<FixedClock>(c.synced));
    Vantiry::Game::GameTimer* timer = timers->GetTimer(PostMatch::kMatchChestTimer);
    ASSERT_NE(timer, nullptr);
    LiveProfile().SetBadges(c.badges);
    // The cases share one store, so the flag is written or removed for each of them; otherwise a
    // case would inherit what the one before left.
    if (c.firstChestGiven) Engine::PlayerPrefs::SetInt(PostMatch::kFirstBadgeChestKey, 1);
    else Engine::PlayerPrefs::DeleteKey(PostMatch::kFirstBadgeChestKey);
    // Trophies are not set directly: they follow from the red heroes killed, and the next line
    // makes sure that the tally gives the number the case asks for.
    Stats().matchDeadRedHero = c.trophies;
    ASSERT_EQ(Stats().GetBlueTrophies(), c.trophies);
    Results().BadgesStuff();
    EXPECT_EQ(LiveProfile().GetBadges(), c.after) << what;
    EXPECT_FALSE(timer->enabled()) << what;
  }
}

using PostMatchDrawTest = Unseeded<PostMatchTest>;

// The draws are not seeded here, so the checks are on ranges and each result is played four times.
TEST_F(PostMatchDrawTest, ArenaTrophiesAreDrawnInTheirRangesAndShownWithTheirSign) {
  for (const bool win : {true, false}) {
    for (int i = 0; i < 4; ++i) {
      // Put back to 10 before every match, so the change is measured from a known start. A victory
      // then has to end between 40 and 44; a defeat has to end at 0, which shows the loss being
      // cut off there.
      LiveProfile().SetTrophies(10);
      UseArena(1);
      ChooseHeroes({7, 3, 11});
      StartLoaded();
      Scene().OnDestroyNexus(Layer(win ? "RedStructures" : "BlueStructures"));
      const int change = LiveProfile().GetTrophies() - 10;
      if (win) {
        EXPECT_GE(change, 30);
        EXPECT_LE(change, 34);
      } else {
        EXPECT_EQ(LiveProfile().GetTrophies(), 0);  // never below 0
      }
      const auto& label = Results().m_widgetPostMatchLabels.at(5);
      ASSERT_TRUE(label);
      // Nine characters are the eight of the colour tag and the sign after it, so the check covers
      // both and leaves the drawn number free.
      EXPECT_EQ(label->text().substr(0, 9), win ? "[00FF00]+" : "[FF0000]-") << label->text();
    }
  }
}

TEST_F(PostMatchTest, AMatchChestLandsInTheFirstFreeSlotWithItsPictureAndName) {
  // The chest's name and the label are compared as English text, so that table is loaded before
  // the match creates them.
  LanguageTables::English().load();
  Start(Objective::source);
  WinWith(3, 20, 2, 50, Secondary::none, Secondary::none);
  auto chest = LiveProfile().GetChest(0);
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->id, 1);
  EXPECT_EQ(chest->tag, static_cast<int>(Loot::LootTag::Arena_02));
  EXPECT_EQ(chest->name, "Stage 3 Victory!");
  EXPECT_EQ(ChestUI::newChestSlot(), 0);
  NGChest& widget = *Results().m_widgetChest;
  EXPECT_TRUE(widget.gameObject()->activeInHierarchy());
  EXPECT_TRUE(widget.openable());
  EXPECT_EQ(widget.m_baseSprite->spriteName(), "chest_01_base");
  EXPECT_EQ(Results().m_widgetPostMatchLabels.at(2)->text(), "Basic Chest");

  // The second match follows on the same profile with slot 0 still taken, so its chest has to go
  // to slot 1. Being lost, it carries the tag and the name of a defeat.
  Start(Objective::source);
  Scene().OnDestroyNexus(Layer("BlueStructures"));
  chest = LiveProfile().GetChest(1);
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->tag, static_cast<int>(Loot::LootTag::Arena_01));
  EXPECT_EQ(chest->name, "Stage 3 Defeat!");
  EXPECT_EQ(ChestUI::newChestSlot(), 0);  // the first arrival still waits

  // A try-hero match gives none; with the slots full neither does a victory, and the panel shows no chest.
  Start(Objective::tryHero);
  Scene().OnDestroyNexus(Layer("RedStructures"));
  EXPECT_FALSE(LiveProfile().GetChest(2));
  // Slots 0 and 1 hold the chests of the two matches above, and this one takes the room that was
  // left, so the victory that follows finds no free slot.
  LiveProfile().AddChest(1, 4, "");
  Start(Objective::source);
  WinWith(0, 0, 0, 50, Secondary::none, Secondary::none);
  EXPECT_FALSE(Results().m_widgetChest->gameObject()->activeSelf());
  EXPECT_EQ(Results().m_widgetPostMatchLabels.at(2)->text(), "");
}

TEST_F(PostMatchTest, StageRewardsWaitAsPendingCardsTheFirstClearOnce) {
  using Cards = ChestUI::CardList;
  struct Case {
    const char* first;
    const char* every;
    Cards pending;
    bool firstRewarded;
  };
  // The rows run in order on one profile and build on each other. A reward string lists "id,count"
  // pairs parted by "||". In the second row the first clear brings 3 twice and 11 once, and the
  // repeated reward brings 7 once; in the third only card 7 grows, from 1 to 2.
  const Case cases[] = {
      {"nothing,1", "", {}, false},  // no drop in it: nothing granted, the first clear still unpaid
      {"3,2||11,1", "7,1", {{3, 2}, {11, 1}, {7, 1}}, true},
      {"3,2||11,1", "7,1", {{3, 2}, {11, 1}, {7, 2}}, true},  // the first clear paid once only
  };
  for (const Case& c : cases) {
    Start(Objective::source);
    // Both strings are set between the start and the fall of the nexus, so that this match is
    // settled with them.
    MapInfoLoader::firstRewards = c.first;
    MapInfoLoader::rewards = c.every;
    Scene().OnDestroyNexus(Layer("BlueStructures"));  // lost or won alike
    EXPECT_EQ(ChestUI::rewardedCards(), c.pending) << c.first;
    EXPECT_EQ(LiveProfile().HasKey(StageKey(SaveKey::MAP_FIRST_REWARDED)), c.firstRewarded) << c.first;
  }
  EXPECT_TRUE(log_->Contains("Set rewards 3,2||11,1"));
  // Granting cards must not log at error level either; the whole log is attached to show which
  // line did.
  EXPECT_EQ(log_->CountAtLevel(Engine::LogLevel::Error), 0) << "a paid reward is no error:\n" << log_->text();
}

TEST_F(PostMatchTest, VideosPayOnlyWhileTheResultsAreShown) {
  Start(Objective::source);
  const int gold = Gold(), crystals = Crystals();
  // The event is raised by hand in place of a watched video. The results are not up yet, so
  // neither currency may move.
  AdsManager::onRewardedWatched().Invoke();  // during the match: nothing here
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Crystals(), crystals);

  Stats().crystalBonus = 1;
  WinWith(3, 20, 2, 50, Secondary::none, Secondary::none);
  ASSERT_EQ(Gold(), gold + 150);
  // The first video pays the match's 150 gold a second time, giving 300 in all. The crystals are
  // counted from before the match, so the 3 cover the match and this video together.
  AdsManager::onRewardedWatched().Invoke();
  EXPECT_EQ(Gold(), gold + 300);
  EXPECT_EQ(Crystals(), crystals + 3);
  EXPECT_TRUE(Results().doublePlayed);
  // doublePlayed is set by now, so the gold stays at 300 while the crystals still rise by 2, from
  // 3 to 5.
  AdsManager::onRewardedWatched().Invoke();
  EXPECT_EQ(Gold(), gold + 300);
  EXPECT_EQ(Crystals(), crystals + 5);

  // The hero-card offer's video queues one card of the player's hero and pays nothing else.
  const int hero = Results().heroAtt->heroStats->AutoID;
  // While this container is active, a video counts for the card offer. Paying it hides the
  // container again, which the last check relies on.
  Results().m_rewardedVideoCardContainer->SetActive(true);
  AdsManager::onRewardedWatched().Invoke();
  EXPECT_EQ(ChestUI::rewardedCards(), (ChestUI::CardList{{static_cast<uint16_t>(hero), 1}}));
  EXPECT_EQ(Crystals(), crystals + 5);
  EXPECT_FALSE(Results().m_rewardedVideoCardContainer->activeSelf());
}

TEST_F(PostMatchTest, TheCountUpStepsEachRowByItsShareOfSeventyFive) {
  // The step is the row's gold divided by 75, rounded to the nearest whole number and never below
  // 1: 112 / 75 = 1.49 gives 1, 188 / 75 = 2.51 gives 3, and 0 still gives 1, so a row with no
  // gold can finish too.
  EXPECT_EQ(PostMatch::CoinStep(150, 75), 2);
  EXPECT_EQ(PostMatch::CoinStep(37, 75), 1);
  EXPECT_EQ(PostMatch::CoinStep(0, 75), 1);
  EXPECT_EQ(PostMatch::CoinStep(112, 75), 1);  // 1.49
  EXPECT_EQ(PostMatch::CoinStep(188, 75), 3);  // 2.5066

  Start(Objective::source);
  // Just minions and the victory pay here, 40 + 50 = 90, which leaves the towers row at 0 for the
  // edge case below.
  WinWith(0, 20, 0, 50, Secondary::none, Secondary::none);
  PostMatch& results = Results();
  // The window grows in and then starts the count-up, while the game stays paused.
  ASSERT_TRUE(FramesUntil([&] { return results.updatePostMatch; }, 120));
  EXPECT_TRUE(TimeManager::paused());
  // Towers (0) ends on its first step and shows 0; the count ends with the total held.
  ASSERT_TRUE(FramesUntil([&] { return !results.updatePostMatch; }, 3000));
  EXPECT_EQ(results.towersGold->text(), "0");
  EXPECT_EQ(results.minionsGold->text(), "40");
  EXPECT_EQ(results.victoryGold->text(), "50");
  EXPECT_EQ(results.totalGold->text(), "90");
}

}  // namespace

namespace {

class PostMatchAchievementsTest : public MatchEndFixture {
 protected:
  static int Saved(const std::string& key) { return LiveProfile().RestoreInt(key); }
  // Puts a result together without ending a match: stage, outcome and the two objective flags,
  // which are the strings "1" and "0", are overwritten and the achievement check runs on them. One
  // started match can so stand for any number of stages and results.
  void Check(int stage, bool won, bool first, bool second) {
    MapInfoLoader::id = stage;
    Results().won = won;
    Results().Objective2 = first ? "1" : "0";
    Results().Objective3 = second ? "1" : "0";
    Results().CheckAchievements();
  }
};

TEST_F(PostMatchAchievementsTest, BossStagesCompleteTheirAchievementsOnlyWhenWon) {
  Start(Objective::source);
  // Two near misses come first: a full win on stage 6, which is no boss stage, and a loss on stage
  // 5 with both objectives met. Neither may complete anything for the first boss.
  Check(6, true, true, true);
  Check(5, false, true, true);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_BOSSMAP_1), 0);
  // A win with one objective completes the boss's own achievement; the ALL one waits until both
  // are met in a won match.
  Check(5, true, true, false);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_BOSSMAP_1), 1);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_BOSSMAP_ALL_1), 0);
  Check(5, true, true, true);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_BOSSMAP_ALL_1), 1);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_BOSSMAP_2), 0);
}

// A won boss stage unlocks in the game service the entries that the achievements screen names
// after that boss (stages 15 and 20 had each other's "Victor" entry).
TEST_F(PostMatchAchievementsTest, AWonBossStageUnlocksTheEntriesNamedAfterItsBoss) {
  LanguageLoader::RunTable(Language::ENGLISH, false);
  Start(Objective::source);
  // Asks the game service about every configured achievement and gives the titles of those
  // unlocked, so that the comparison is by the name a player reads and not by id.
  const auto unlockedTitles = [] {
    std::set<std::string> titles;
    for (const auto& [name, id] : ServicesSettings::current().achievements)
      if (Vantiry::Game::GameServices::AchievementUnlocked(id)) titles.insert(AchievementTitles::Of(name));
    return titles;
  };
  const std::pair<int, const char*> bosses[] = {{5, "Time Trial"}, {10, "Onslaught"},  {15, "Revolution"},
                                                {20, "Lone Huntress"}, {25, "Red Dusk"}, {30, "No Defense"},
                                                {31, "Emperor's Challenge"}, {32, "The Countess"}};
  for (const auto& [stage, boss] : bosses) {
    // Unlocks pile up through the loop, so each stage is judged by what it adds to this snapshot.
    const std::set<std::string> before = unlockedTitles();
    Check(stage, true, true, true);
    std::set<std::string> added;
    // Titles are kept if they start with "Victor: " or "Master: "; others unlocked by the same win
    // are left out. The comparison is with the exact pair, so an entry of another boss fails it as
    // well.
    for (const std::string& title : unlockedTitles())
      if (!before.count(title) && (title.rfind("Victor: ", 0) == 0 || title.rfind("Master: ", 0) == 0)) added.insert(title);
    EXPECT_EQ(added, (std::set<std::string>{std::string("Master: ") + boss, std::string("Victor: ") + boss})) << stage;
  }
}

TEST_F(PostMatchAchievementsTest, KillTotalsAndObjectivesAdvanceAfterAnyResult) {
  Start(Objective::source);
  // The two flags given to Check belong to these objectives in order: the first is met and
  // advances dominance, the second is not and leaves invincibility at 0.
  MapInfoLoader::secondaryObjectiveOne = Secondary::dominance;
  MapInfoLoader::secondaryObjectiveTwo = Secondary::invencibility;
  // 19 and then 20 stand on either side of the first minion threshold. Both checks are for lost
  // matches, so the totals count without a victory, and 20 does not yet reach the second tier.
  LiveProfile().Save(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY, 19, true);
  Check(3, false, true, false);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_MINIONS_1), 0);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_DOMINANCE), 1);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_INVINCIBILITY), 0);
  LiveProfile().Save(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY, 20, true);
  Check(3, false, false, false);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_MINIONS_1), 1);
  EXPECT_EQ(Saved(SaveKey::ACHIEVEMENT_MINIONS_2), 0);
}

TEST_F(PostMatchAchievementsTest, VictoriesInARowKeepTheLongestRun) {
  Start(Objective::source);
  for (int i = 0; i < 3; ++i) {
    Check(3, true, false, false);
    // Reads the outcome that Check has just stored in Results(), so the two are called in this
    // order for each victory.
    Results().SendLeaderboards();
  }
  EXPECT_EQ(Saved(SaveKey::GAMEFLOW_VICTORIES_IN_A_ROW), 3);
  EXPECT_EQ(Saved(SaveKey::LEADERBOARD_VICTORIES_IN_A_ROW), 3);
  EXPECT_EQ(Saved(SaveKey::LEADERBOARD_VICTORIES), 3);
  // Every one of the three wins beats the longest run so far, 1, 2 and then 3, so a best score is
  // logged each time.
  EXPECT_EQ(CountLogged("best score of leaderboard_victories_in_a_row: "), 3);

  // A defeat ends the current run at 0, but the longest run and the number of victories both stay
  // at 3.
  Results().won = false;
  Results().SendLeaderboards();
  EXPECT_EQ(Saved(SaveKey::GAMEFLOW_VICTORIES_IN_A_ROW), 0);
  EXPECT_EQ(Saved(SaveKey::LEADERBOARD_VICTORIES_IN_A_ROW), 3);
  EXPECT_EQ(Saved(SaveKey::LEADERBOARD_VICTORIES), 3);
}

}  // namespace
