/*
 * Tests the match statistics: the clock, deaths and experience, levels, buffs, trophies,
 * achievements and analytics. Most tests build an AIStats object by hand and install lambdas as
 * its match services, so the fixture's fields decide what the statistics see and record what they
 * ask for. A test then sets the static MapInfoLoader values, which choose the mode, before it
 * starts the clock, reports a death or sets levels. Deaths are told apart by the layer of the dead
 * object, and reporting one changes that layer. The last tests load the real match scene and check
 * what it carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/MatchSceneServices.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITweener.h"
#include "services/Analytics.h"
#include "platform/audio/AudioSource.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/IndependentBuffApplier.h"
#include "units/SkillEffect.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;

// One showMessage call with its arguments, kept so that tests can check the text, colour, duration
// and scale.
struct Banner {
  std::string text;
  Engine::Color colour;
  float seconds;
  float scale;
};

// An "AIStats" object with its clock label and counters, and a bootstrap that records what the
// statistics ask of it.
class AIStatsTest : public FlowFixture {
 protected:
  // The constructor runs before SetUp, so the seed is already chosen when the base fixture sets
  // up.
  AIStatsTest() { seed_ = kMatchSeed; }
  void SetUp() override {
    FlowFixture::SetUp();
    // Fixed texts, so that tests can count banners by exact wording without depending on a
    // language table.
    Strings::EVENT_FEEDBACK_TIME_RUNNING_OUT = "30 seconds left!";
    Strings::MULTIPLAYER_TIME_BUFF = "Last Minute!\nAll units have now double damage!";
    Strings::MULTIPLAYER_EXTRA_TIME = "Extra time!";
    Engine::GameObject* object = Engine::GameObject::Create("AIStats");
    stats_ = object->AddComponent<AIStats>();
    stats_->timerLabel = Engine::GameObject::Create("Timer", object->transform())->AddComponent<Engine::SpriteText>();
    stats_->timedSourceStats = Engine::GameObject::Create("TrophyCounters", object->transform());
    // The lambdas read the fixture's fields at the time of each call. A test can therefore change
    // matchOver_ or sourceDecided_ in the middle of a match and the statistics will see it. They
    // capture this, so they must not be called after the fixture is gone.
    MatchScene::Install(MatchSceneServices{
        .blueHeroes = [this] { return Objects(blue_); },
        .redHeroes = [this] { return Objects(red_); },
        .matchOver = [this] { return matchOver_; },
        .totalHeroesLevel = [this] { return totalHeroesLevel_; },
        .minionsArenaLevel = [] { return 3; },
        .showMessage = [this](const std::string& text, Engine::Color colour, float seconds,
                              float scale) { banners_.push_back({text, colour, seconds, scale}); },
        .onTimeOver = [this] { ++timeOvers_; },
        .onSurvive = [this] { ++survived_; },
        .onSourceTimeOver = [this] { return sourceDecided_; },
    });
    // This frame already counts towards the match time, which is why the growth test below adds
    // 1/60 s to its expected total.
    Frames(1);
  }

  static std::vector<Engine::GameObject*> Objects(const std::vector<AttributesController*>& units) {
    std::vector<Engine::GameObject*> objects;
    for (auto* unit : units) objects.push_back(unit->gameObject());
    return objects;
  }

  // The hero joins the list that the blueHeroes or redHeroes service hands out. Any side other
  // than "BlueSide" counts as red. The component's own redHeroes and blueHeroes lists are
  // separate, and tests that need them fill them by hand.
  AttributesController* Hero(const std::string& side, int level) {
    AttributesController* hero = SpawnUnit("Heroes/01Orc", side, {});
    hero->SetLevel(level);
    (side == "BlueSide" ? blue_ : red_).push_back(hero);
    return hero;
  }

  // Unlike a hero, a minion joins no list here. A test that needs it in a lane or a team adds it
  // to the statistics itself.
  AttributesController* Minion(const std::string& side, int level) {
    AttributesController* minion = SpawnUnit(side == "BlueSide" ? "Minions/MinionBlue" : "Minions/MinionRed", side, {});
    minion->SetLevel(level);
    return minion;
  }

  int CountBanners(const std::string& text) const {
    int count = 0;
    for (const Banner& banner : banners_) count += banner.text == text ? 1 : 0;
    return count;
  }

  AIStats* stats_ = nullptr;
  std::vector<AttributesController*> blue_, red_;
  // Grows until a test clears it, so counts and sizes cover the time since the last clear.
  std::vector<Banner> banners_;
  bool matchOver_ = false;
  // The answer to onSourceTimeOver. While it is false, a timed match that reaches 0 goes into
  // extra time; the timed test sets it to true to let the match end.
  bool sourceDecided_ = false;
  float totalHeroesLevel_ = 0;
  int timeOvers_ = 0, survived_ = 0;
};

TEST(AIStatsClock, LabelTextAndColourFollowTheSecondsLeft) {
  // Minutes and seconds only: 3661 s is 1 h 1 min 1 s and shows as 01:01, without the hour.
  const std::pair<int, const char*> texts[] = {{0, "@00:00"}, {1, "@00:01"}, {599, "@09:59"}, {3661, "@01:01"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(AIStats::TimerText(seconds), text) << seconds;

  struct Case {
    int timer, count;
    Engine::Color colour;
  };
  // With a count of -1 the colour follows the time: white above 30, yellow from 30 to 10, then
  // green fades in proportion until red at 0. At 5 s green is 255 * 5 / 10 = 127.5, cut to 127.
  // Times below 0 stay red, and a count of 1 gives white even at 5 s.
  const Case colours[] = {
      {31, -1, Engine::Color::white()},        {5, 1, Engine::Color::white()},
      {30, -1, Engine::Color(1, 1, 0)},        {11, -1, Engine::Color(1, 1, 0)},
      {10, -1, Engine::Color(1, 1, 0)},        {5, -1, Engine::Color::FromBytes(255, 127, 0)},
      {0, -1, Engine::Color(1, 0, 0)},         {-3, -1, Engine::Color(1, 0, 0)},
  };
  for (const Case& c : colours) {
    const Engine::Color got = AIStats::TimerColor(c.timer, c.count);
    EXPECT_NEAR(got.r, c.colour.r, 1e-3) << c.timer;
    // The tolerance is tight enough to tell 127/255 = 0.498 from a plain half, so the cut to whole
    // bytes matters.
    EXPECT_NEAR(got.g, c.colour.g, 1e-3) << c.timer;
    EXPECT_NEAR(got.b, c.colour.b, 1e-3) << c.timer;
    EXPECT_EQ(got.a, 1.0f);
  }
}

TEST_F(AIStatsTest, TimedSourceCountsDownWithWarningsBuffAndExtraTime) {
  MapInfoLoader::primaryObjective = Objective::timedSource;
  // Shorter than a minute on purpose: the match begins inside its last minute, so the first tick
  // already announces the double damage.
  MapInfoLoader::matchTime = 45;
  AttributesController* red = Hero("RedSide", 1);
  AttributesController* blueMinion = Minion("BlueSide", 1);
  stats_->redHeroes = {red};
  stats_->blueMinions = {blueMinion};
  Engine::GameObject* buffObject = Engine::GameObject::Create("TimeBuff");
  Engine::GameObject* effects = Engine::GameObject::Create("Effects", buffObject->transform());
  // A permanent damage buff of 100 percent of the base value, held by a child of the applier's
  // object. The effect targets an ally team, yet the checks below expect it on both sides.
  auto* effect = effects->AddComponent<SkillEffect>();
  effect->ignoreLayer = true;
  effect->targetType = SkillEffect::typeTarget::AllyTeam;
  effect->buffType = BuffType::DamageBuff;
  effect->calculationType = BuffCalculationType::PercentFromBase;
  effect->effectManagement = EffectManagement::Permanent;
  effect->effectBuffValue = {100};
  effect->effectDuration = {0};
  stats_->timeBuff = buffObject->AddComponent<IndependentBuffApplier>();

  stats_->OnStartMatch();
  Frames(1);  // the first tick comes at once
  EXPECT_EQ(stats_->matchTimer, 44);
  EXPECT_EQ(stats_->timerLabel->Text(), "@00:44");
  ASSERT_EQ(banners_.size(), 1u);
  EXPECT_EQ(banners_[0].text, Strings::MULTIPLAYER_TIME_BUFF.str());
  EXPECT_EQ(banners_[0].seconds, 5);
  // One buff for the red hero and one for the blue minion: the last minute favours neither side.
  EXPECT_EQ(red->listBuffAttributes.size(), 1u);
  EXPECT_EQ(blueMinion->listBuffAttributes.size(), 1u);

  // One tick a second: 14 of them take the clock from 44 to 30, where the warning is due.
  Seconds(14);
  EXPECT_EQ(stats_->matchTimer, 30);
  EXPECT_EQ(CountBanners("30 seconds left!"), 1);
  // From here on the list holds only what the final countdown shows, which the size check further
  // down relies on.
  banners_.clear();
  Seconds(20);
  EXPECT_EQ(stats_->matchTimer, 10);
  ASSERT_FALSE(banners_.empty());
  EXPECT_EQ(banners_.back().text, "10");
  EXPECT_EQ(banners_.back().scale, 1.42f);
  EXPECT_NEAR(banners_.back().colour.g, 1.0f, 1e-3);  // yellow at 10
  Seconds(9);
  EXPECT_EQ(banners_.back().text, "1");
  // Green at 1 s is 255 * 1 / 10 = 25.5, cut to 25.
  EXPECT_NEAR(banners_.back().colour.g, 25.0f / 255.0f, 1e-3);
  EXPECT_EQ(banners_.size(), 10u);  // 10 down to 1, one a second

  Seconds(1);  // 0 with equal trophies
  EXPECT_EQ(banners_.back().text, "Extra time!");
  // Extra time restarts the clock at 30 s instead of ending the match.
  EXPECT_EQ(stats_->matchTimer, 30);
  Seconds(5);
  EXPECT_EQ(stats_->matchTimer, 25);
  // Extra time begins at 30 s and runs within the last minute, yet neither the warning nor the
  // buff message is shown a second time.
  EXPECT_EQ(CountBanners("30 seconds left!"), 0);
  EXPECT_EQ(CountBanners(Strings::MULTIPLAYER_TIME_BUFF.str()), 0);

  sourceDecided_ = true;
  // Trophies come from the other side's losses, so three dead blue heroes put red ahead.
  stats_->matchDeadBlueHero = 3;  // red leads
  Engine::GameObject* redWins = Engine::GameObject::Create("RedVictory");
  redWins->SetActive(false);
  stats_->redVictoryEffect = redWins;
  // Moves the clock close to its end rather than waiting out the remaining 25 s.
  stats_->matchTimer = 1;
  // The first second brings the clock to 0 and decides the match. The second one shows that no
  // further tick follows, since the timer would otherwise leave 0.
  Seconds(2);
  EXPECT_TRUE(redWins->activeSelf());
  EXPECT_EQ(stats_->matchTimer, 0);  // cancelled
}

TEST_F(AIStatsTest, OtherModesEndOrCountUp) {
  MapInfoLoader::primaryObjective = Objective::source;
  stats_->OnStartMatch();
  Frames(1);
  Seconds(1);
  // This mode counts up. The first tick comes at once and gives 1, and the second, a second later,
  // gives 2.
  EXPECT_EQ(stats_->timerLabel->Text(), "@00:02");
  EXPECT_TRUE(banners_.empty());
  EXPECT_FALSE(stats_->timedSourceStats->activeSelf());
  // Stops the counting clock, so that its ticks do not mix with those of the next mode.
  stats_->CancelInvoke();

  MapInfoLoader::primaryObjective = Objective::timeAttack;
  MapInfoLoader::matchTime = 2;
  stats_->OnStartMatch();
  // One second longer than the match needs, to show that the end is reported once and the timer
  // stays at 0.
  Seconds(3);
  EXPECT_EQ(timeOvers_, 1);
  EXPECT_EQ(stats_->matchTimer, 0);

  MapInfoLoader::primaryObjective = Objective::survival;
  // The first tick brings the clock to 30, so the warning falls due at once, and 32 s leave time
  // to reach 0.
  MapInfoLoader::matchTime = 31;
  stats_->bOutOfAttackWarn = false;
  banners_.clear();
  stats_->OnStartMatch();
  Seconds(32);
  EXPECT_EQ(CountBanners("30 seconds left!"), 1);
  EXPECT_EQ(banners_.size(), 1u);  // no countdown numbers, no last minute
  EXPECT_EQ(survived_, 1);

  MapInfoLoader::primaryObjective = Objective::tutorial;
  stats_->OnStartMatch();
  // The tutorial has no running clock: nothing is counted and the label is hidden, while the
  // trophy counters stay visible.
  EXPECT_EQ(stats_->timeCount, 0);
  EXPECT_FALSE(stats_->timerLabel->gameObject()->activeSelf());
  EXPECT_TRUE(stats_->timedSourceStats->activeSelf());
}

TEST_F(AIStatsTest, KillingSpreeAndDominanceCountHeroDeaths) {
  MapInfoLoader::primaryObjective = Objective::source;
  AttributesController* red = Hero("RedSide", 1);
  AttributesController* blue = Hero("BlueSide", 1);
  auto killRed = [&](int times) {
    for (int i = 0; i < times; ++i) {
      // The previous death moved the hero to the "Morto" layer. Without its side's layer back, the
      // next report would not count as a red death.
      red->gameObject()->SetLayer(stats_->redSideLayer);
      stats_->SetDeadHero(red->gameObject());
    }
  };
  killRed(3);
  EXPECT_EQ(red->gameObject()->layer(), stats_->mortoLayer);
  blue->gameObject()->SetLayer(stats_->blueSideLayer);
  stats_->SetDeadHero(blue->gameObject());
  killRed(2);
  // The red deaths come in runs of 3 and 2, parted by a blue death. The bonus is the longest run
  // so far, so the shorter second run leaves it at 3.
  EXPECT_EQ(stats_->GetKillingSpreeBonus(), 3);
  killRed(2);
  // Two more deaths lengthen the second run to 4, which now beats the first.
  EXPECT_EQ(stats_->GetKillingSpreeBonus(), 4);

  struct Case {
    int red, blue;
    bool dominance;
  };
  MapInfoLoader::dominanceObjective = 5;
  // The number of red deaths does not decide alone: 7 are enough against 0 blue deaths but not
  // against 2.
  for (const Case& c : {Case{7, 0, true}, Case{7, 2, false}, Case{10, 2, true}, Case{0, 0, false}}) {
    stats_->matchDeadRedHero = c.red;
    stats_->matchDeadBlueHero = c.blue;
    EXPECT_EQ(stats_->GetDominance(), c.dominance) << c.red << "/" << c.blue;
  }
}

TEST_F(AIStatsTest, ExperienceShareFollowsTheLevelRatio) {
  struct Case {
    int receiver, dead;
    float share;
  };
  // The ratio is rounded to whole percent first: 1 against 3 is 33 %, not a third.
  for (const Case& c : {Case{5, 5, 10}, Case{10, 5, 7.0711f}, Case{4, 5, 11.1803f}, Case{1, 3, 17.4078f}}) {
    // The share is the experience times the square root of 100 over the receiver's level in
    // percent of the dead unit's. Level 10 against 5 is 200 percent, so 10 * sqrt(0.5) = 7.0711.
    // Level 1 against 3 is 33 percent, so 10 * sqrt(100 / 33) = 17.4078, where an exact third
    // would give 17.3205.
    EXPECT_NEAR(AIStats::ExperienceShare(c.receiver, c.dead, 10), c.share, 1e-3) << c.receiver << "/" << c.dead;
  }
  // The factor rises by one at level 5 and again at level 10; the pairs test both edges of each
  // step.
  const std::pair<int, float> factors[] = {{1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}};
  for (const auto& [level, factor] : factors) EXPECT_EQ(AIStats::PlayerExperienceFactor(level), factor) << level;

  // Through a red minion's death, with in-match experience switched on.
  Constants::CARDS_SYSTEM = false;
  stats_->xpPerMinion = 10;
  AttributesController* player = Hero("BlueSide", 5);
  player->isPlayer = true;
  AttributesController* ally = Hero("BlueSide", 10);
  AttributesController* enemy = Hero("RedSide", 5);
  for (auto* hero : {player, ally, enemy}) {
    hero->xpCurrent = 0;
    // The high threshold prevents a level-up, which would change the level that the next share is
    // worked out from.
    hero->xpNextLevel = 1000;
  }
  AttributesController* minion = Minion("RedSide", 5);
  stats_->SetDeadMinion(minion->gameObject());
  // Equal levels give the full 10, and the player's factor at level 5 doubles it to 20.
  EXPECT_NEAR(player->xpCurrent, 20, 1e-3);
  // The ally is at level 10 against a dead unit of level 5 and gets 10 * sqrt(0.5). The level
  // factor applies to the player, not to this ally.
  EXPECT_NEAR(ally->xpCurrent, 7.0711f, 1e-3);
  // Experience goes to the side opposing the dead minion, so a red hero gains nothing here.
  EXPECT_EQ(enemy->xpCurrent, 0);
  EXPECT_EQ(stats_->GetMatchDeadRedMinion(), 1);

  // A share that reaches the threshold gives one level and keeps the rest.
  ally->xpNextLevel = 10;
  const int level = ally->levelCurrent;
  minion->gameObject()->SetLayer(stats_->redSideLayer);
  stats_->SetDeadMinion(minion->gameObject());
  EXPECT_EQ(ally->levelCurrent, level + 1);
  // Two shares make 14.1421. The level costs 10 and 4.1421 stays. Both shares are equal because
  // the second is worked out before the level rises.
  EXPECT_NEAR(ally->xpCurrent, 7.0711f * 2 - 10, 1e-3);

  // Quick matches share nothing.
  MapInfoLoader::isQuickMatch = true;
  const float before = player->xpCurrent;
  minion->gameObject()->SetLayer(stats_->redSideLayer);
  stats_->SetDeadMinion(minion->gameObject());
  EXPECT_EQ(player->xpCurrent, before);
}

TEST_F(AIStatsTest, ProfileTotalsLeaveOutTutorialKills) {
  AttributesController* minion = Minion("RedSide", 1);
  MapInfoLoader::primaryObjective = Objective::tutorial;
  // A tutorial kill counts for the match but not for the profile's total, so the two numbers drift
  // apart from here on.
  stats_->SetDeadMinion(minion->gameObject());
  EXPECT_EQ(stats_->GetMatchDeadRedMinion(), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY), 0);

  MapInfoLoader::primaryObjective = Objective::source;
  for (int i = 0; i < 2; ++i) {
    minion->gameObject()->SetLayer(stats_->redSideLayer);
    stats_->SetDeadMinion(minion->gameObject());
  }
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY), 2);
  EXPECT_EQ(stats_->GetAchievementDeadRedMinion(), 2);
  // The tutorial kill and the two that followed; the profile saw only the last two.
  EXPECT_EQ(stats_->GetMatchDeadRedMinion(), 3);

  // A blue death counts for the match only; an object of neither side only goes to "Morto".
  AttributesController* blueMinion = Minion("BlueSide", 1);
  stats_->SetDeadMinion(blueMinion->gameObject());
  EXPECT_EQ(stats_->GetMatchDeadBlueMinion(), 1);
  Engine::GameObject* neutral = Engine::GameObject::Create("Neutral");
  stats_->SetDeadMinion(neutral);
  EXPECT_EQ(neutral->layer(), stats_->mortoLayer);
  // Three red deaths and one blue. The neutral object adds to neither count.
  EXPECT_EQ(stats_->GetMatchDeadBlueMinion() + stats_->GetMatchDeadRedMinion(), 4);
}

TEST_F(AIStatsTest, SkillCastsOutsideOneToFourTouchNothing) {
  Engine::LogCapture log;
  stats_->SetSkillCast(2);
  stats_->SetSkillCast(2);
  stats_->SetSkillCast(0);
  stats_->SetSkillCast(5);
  EXPECT_EQ(stats_->GetMatchRedSkillCast(2), 2);
  EXPECT_EQ(stats_->GetGlobalRedSkillCast(2), 2);
  EXPECT_EQ(stats_->GetAchievementRedSkillCast(1), 0);
  EXPECT_EQ(stats_->GetMatchRedSkillCast(7), 0);
  // Two casts, 0 and 5, and the query for skill 7: a read outside the range is logged as well and
  // answers 0.
  EXPECT_EQ(log.Count("is not 1 to 4"), 3);
  // Skills are numbered from 1 and the list from 0, so skill 2 sits at index 1.
  EXPECT_EQ(stats_->matchSkillCast, (std::vector<int>{0, 2, 0, 0}));
}

}  // namespace

namespace {

// Here the test never calls SetDeadMinion. The death has to travel from the unit's own graph to
// the statistics, so this covers the link between the two.
TEST_F(AIStatsTest, AUnitsGraphReportsItsOwnDeath) {
  Engine::LogCapture log;
  MapInfoLoader::primaryObjective = Objective::source;
  AttributesController* minion = Minion("RedSide", 1);
  // The broadcast and AwakeCharacter set the minion's graph running; the damage below relies on it
  // to report the death.
  minion->gameObject()->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
  minion->AwakeCharacter();
  stats_->redMinionsInLaneA = {minion};
  Frames(2);
  // Far more damage than a minion of level 1 has health, so this one change kills it.
  minion->SetCurrentHealth(-100000, true, true, nullptr);
  FramesUntil([&] { return stats_->GetMatchDeadRedMinion() > 0; }, 120);
  EXPECT_EQ(stats_->GetMatchDeadRedMinion(), 1);
  // The report also takes the dead minion out of its lane list, so later lane queries do not meet
  // it.
  EXPECT_TRUE(stats_->redMinionsInLaneA.empty());
  EXPECT_EQ(minion->gameObject()->layer(), stats_->mortoLayer);
  EXPECT_FALSE(log.Contains("target object is empty")) << log.text();
  EXPECT_FALSE(log.Contains("without the dying unit")) << log.text();
}

}  // namespace

namespace {

// Towers and bases as the map scenes hold them: unit objects named by kind under "NEXUS E TORRES".
class AIStatsStructuresTest : public AIStatsTest {
 protected:
  // Creates the common parent on first use, then hangs each unit under it. The name matters as
  // much as the template: SetLevels has to find the towers and bases through the scene, as no test
  // hands them over.
  AttributesController* Structure(const char* templatePath, const char* name) {
    if (!structures_) structures_ = Engine::GameObject::Create("NEXUS E TORRES");
    AttributesController* unit = SpawnUnit(templatePath, "", {});
    unit->gameObject()->SetName(name);
    unit->transform()->SetParent(structures_->transform(), false);
    return unit;
  }
  Engine::GameObject* structures_ = nullptr;
};

TEST_F(AIStatsStructuresTest, StartingLevelsFollowTheMatchKind) {
  AttributesController* redTower = Structure("Structures/RedTower1", "RedTower");
  AttributesController* redNexus = Structure("Structures/RedNexus", "NexusRed");
  AttributesController* blueTower = Structure("Structures/BlueTower1", "BlueTower");
  AttributesController* blueNexus = Structure("Structures/BlueNexus", "NexusBlue");
  AttributesController* red = Hero("RedSide", 1);
  MapInfoLoader::enemyTowerLevel = 4;
  // Negative means that the stage sets no level for the enemy base.
  MapInfoLoader::enemySourceLevel = -1;
  MapInfoLoader::towerLevel = 6;
  MapInfoLoader::sourceLevel = 7;

  struct Case {
    bool quick, arena;
    int redTower, redNexus, blueTower, blueNexus, redHero;
  };
  // Arena: a negative stage level is the arena's minion level (3 here); quick: the blue average.
  // Levels only rise, so a campaign's negative level leaves the base at 1.
  for (const Case& c : {Case{false, false, 4, 1, 6, 7, 1}, Case{false, true, 4, 3, 6, 7, 1},
                        Case{true, false, 9, 9, 9, 9, 9}}) {
    MapInfoLoader::isQuickMatch = c.quick;
    MapInfoLoader::isArenaMatch = c.arena;
    // The average is cut, not rounded: 9.8 gives level 9. Only the quick match uses it, and there
    // it replaces the stage's 4, 6 and 7 on both sides.
    totalHeroesLevel_ = 9.8f;
    // Emptied so that the towers found by this call are not added to those of the case before; the
    // size check after the loop counts on it.
    stats_->redTowers.clear();
    stats_->blueTowers.clear();
    stats_->SetLevels();
    EXPECT_EQ(redTower->levelCurrent, c.redTower) << c.quick << c.arena;
    EXPECT_EQ(redNexus->levelCurrent, c.redNexus) << c.quick << c.arena;
    EXPECT_EQ(blueTower->levelCurrent, c.blueTower) << c.quick << c.arena;
    EXPECT_EQ(blueNexus->levelCurrent, c.blueNexus) << c.quick << c.arena;
    EXPECT_EQ(red->levelCurrent, c.redHero) << c.quick << c.arena;
  }
  EXPECT_EQ(stats_->redTowers.size(), 1u);
  EXPECT_EQ(stats_->redNexus.get(), redNexus);
  EXPECT_EQ(stats_->blueNexus.get(), blueNexus);

  MapInfoLoader::isQuickMatch = false;
  MapInfoLoader::primaryObjective = Objective::tutorial;
  stats_->SetLevels();
  // The tutorial gives the red base 40 health, both as its maximum and as its current value,
  // whatever level it reached before.
  EXPECT_EQ(redNexus->hpMax, 40);
  EXPECT_EQ(redNexus->hpCurrent, 40);
}

TEST_F(AIStatsStructuresTest, ArenaStreakBuffsTheSideThatTrails) {
  MapInfoLoader::isArenaMatch = true;
  MapInfoLoader::id = 3;
  // The arena number is padded to two digits, so arena 3 reads "03".
  ASSERT_EQ(AIStats::ArenaProgressionKey(3), "analyticsArena03Progression");
  Engine::GameObject* buffObject = Engine::GameObject::Create("StreakBuff");
  auto* effect = Engine::GameObject::Create("Effects", buffObject->transform())->AddComponent<SkillEffect>();
  effect->ignoreLayer = true;
  effect->targetType = SkillEffect::typeTarget::AllyTeam;
  effect->buffType = BuffType::HealthBuff;
  effect->effectManagement = EffectManagement::Permanent;
  effect->effectBuffValue = {20};
  effect->effectDuration = {0};
  stats_->streakBuff = buffObject->AddComponent<IndependentBuffApplier>();
  AttributesController* red = Hero("RedSide", 1);
  AttributesController* blue = Hero("BlueSide", 1);
  // Hero() fills only the fixture's lists, so the component's own lists are set here.
  stats_->redHeroes = {red};
  stats_->blueHeroes = {blue};

  struct Case {
    int progression, wins, losses;
    size_t redBuffs, blueBuffs;
  };
  // Progression 4 gives no buff even after 9 wins. At 5, a streak of 5 wins strengthens the red
  // enemies, 2 wins do nothing, and a single loss already helps the blue side.
  for (const Case& c : {Case{4, 9, 0, 0, 0}, Case{5, 5, 0, 1, 0}, Case{5, 2, 0, 0, 0}, Case{5, 0, 1, 0, 1}}) {
    // The buff is permanent and would carry over into the next case's count.
    red->listBuffAttributes.clear();
    blue->listBuffAttributes.clear();
    Engine::PlayerPrefs::SetInt("analyticsArena03Progression", c.progression);
    LiveProfile().SetWinStreak(c.wins);
    LiveProfile().SetLoseStreak(c.losses);
    stats_->SetLevels();
    EXPECT_EQ(red->listBuffAttributes.size(), c.redBuffs) << c.progression << " " << c.wins << "/" << c.losses;
    EXPECT_EQ(blue->listBuffAttributes.size(), c.blueBuffs) << c.progression << " " << c.wins << "/" << c.losses;
  }
}

TEST_F(AIStatsTest, BadgeFliesToItsCounterAndTheCounterShowsTheTrophies) {
  MapInfoLoader::primaryObjective = Objective::timedSource;
  stats_->timedSourceStats->SetActive(true);
  Engine::GameObject* hud = Engine::GameObject::Create("HUD");
  stats_->blueCounterLabel = Engine::GameObject::Create("BlueCounter", hud->transform())->AddComponent<Engine::SpriteText>();
  Engine::GameObject* badge = Engine::GameObject::Create("BlueBadge1", hud->transform());
  // The place where the badge rests is also where its flight has to end, as the last position
  // check shows.
  badge->transform()->SetPosition({-130, 290, 0});
  Engine::GameObject::Create("Count", badge->transform())->AddComponent<Engine::SpriteText>();
  Engine::GameObject::Create("unlocked_fx", badge->transform());
  stats_->badgeEffectBlue = {badge};
  stats_->Start();  // takes the badge's text and effect
  ASSERT_EQ(stats_->badgeTextBlue.size(), 1u);
  ASSERT_TRUE(stats_->badgeFXBlue[0]);
  EXPECT_EQ(stats_->blueCounterLabel->Text(), "0");

  AttributesController* red = Hero("RedSide", 1);
  // A hero stands in for the tower: the layer makes this a red structure, not the kind of unit.
  red->gameObject()->SetLayer(stats_->redStructuresLayer);
  stats_->SetDeadTower(red->gameObject());
  Frames(1);
  EXPECT_EQ(stats_->badgeTextBlue[0]->Text(), "2x");
  Seconds(3.1f);
  // By now the text is empty and the counter has taken the trophies, although the badge is still
  // just short of its place.
  EXPECT_EQ(stats_->badgeTextBlue[0]->Text(), "");
  EXPECT_EQ(stats_->blueCounterLabel->Text(), std::to_string(Constants::badgePerTower));
  Seconds(0.1f);  // the flight takes 3.15 s
  const Engine::Vector3 landed = badge->transform()->position();
  EXPECT_NEAR(landed.x, -130, 1.0f);
  EXPECT_NEAR(landed.y, 290, 1.0f);

  // A target already gone shows nothing.
  stats_->BadgeEarnEffect(nullptr, 5, true);
  Frames(1);
  EXPECT_EQ(stats_->badgeTextBlue[0]->Text(), "");
}

TEST_F(AIStatsTest, StructureAndHeroQueries) {
  AttributesController* nexus = SpawnUnit("Structures/BlueNexus", "", {});
  AttributesController* towerA = SpawnUnit("Structures/BlueTower1", "", {});
  AttributesController* towerB = SpawnUnit("Structures/BlueTower1", "", {});
  // With no base and no towers, the two "intact" queries say no, while "all towers intact" says
  // yes, because no tower is there to contradict it.
  EXPECT_FALSE(stats_->GetIntactNexus());
  EXPECT_FALSE(stats_->GetIntactTower());
  EXPECT_TRUE(stats_->GetAllTowersIntact());
  stats_->blueNexus = nexus;
  stats_->blueTowers = {towerA, towerB};
  for (auto* unit : {nexus, towerA, towerB}) unit->hpCurrent = unit->hpMax;
  EXPECT_TRUE(stats_->GetIntactNexus());
  EXPECT_TRUE(stats_->GetAllTowersIntact());
  // One missing point of health is enough to stop a tower being intact. The other tower is still
  // full, so one query holds and the other fails.
  towerA->hpCurrent = towerA->hpMax - 1;
  EXPECT_TRUE(stats_->GetIntactTower());
  EXPECT_FALSE(stats_->GetAllTowersIntact());
  // Now one tower is damaged and the other destroyed, so none is at full health.
  towerB->hpCurrent = 0;
  EXPECT_FALSE(stats_->GetIntactTower());

  stats_->goldInvincibility = 30;
  AttributesController* first = Hero("BlueSide", 1);
  AttributesController* second = Hero("BlueSide", 1);
  second->totalDead = 2;
  // The index picks a blue hero, who is invincible while he has no deaths. An index past the end
  // of the list answers no.
  EXPECT_TRUE(stats_->GetInvincibility(0));
  EXPECT_FALSE(stats_->GetInvincibility(1));
  EXPECT_FALSE(stats_->GetInvincibility(5));
  // One hero without deaths earns the bonus, even though the other has died twice.
  EXPECT_EQ(stats_->GetBonusInvincibility(), 30);
  first->totalDead = 1;
  EXPECT_EQ(stats_->GetBonusInvincibility(), 0);

  MapInfoLoader::enemyHeroNameObjective = "01Orc";
  MapInfoLoader::killsHeroQuantityObjective = 1;
  AttributesController* orc = Hero("RedSide", 1);
  orc->sName = "01Orc";
  // The hero being in the match is not enough; his death has to be reported, and one is all this
  // objective asks for.
  EXPECT_FALSE(stats_->GetSpecificHero());
  stats_->SetDeadHero(orc->gameObject());
  EXPECT_TRUE(stats_->GetSpecificHero());
}

TEST_F(AIStatsTest, TheFurthestValidMinionOfALane) {
  AttributesController* a = Minion("RedSide", 1);
  AttributesController* b = Minion("RedSide", 1);
  a->laneWayPoint = 4;
  b->laneWayPoint = 9;
  stats_->redMinionsInLaneA = {a, b};
  EXPECT_EQ(stats_->GetMaxMinonWaypoint(1, stats_->redSideLayer), 0);  // neither graph is running yet
  // A minion counts for a lane only while its graph is valid, so both are started before the query
  // is repeated.
  for (auto* minion : {a, b}) {
    minion->gameObject()->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    minion->AwakeCharacter();
  }
  Frames(2);
  if (!a->graphIsValid()) GTEST_SKIP() << "a minion's graph marks itself valid only on its lane";
  // The larger of waypoints 4 and 9. Lane 1 is lane A; another lane or the blue side has no
  // minions here and gives 0.
  EXPECT_EQ(stats_->GetMaxMinonWaypoint(1, stats_->redSideLayer), 9);
  EXPECT_EQ(stats_->GetMaxMinonWaypoint(2, stats_->redSideLayer), 0);
  EXPECT_EQ(stats_->GetMaxMinonWaypoint(1, stats_->blueSideLayer), 0);
}

}  // namespace

namespace {

TEST_F(AIStatsTest, EnemiesGrowByTheirPeriodsOutsideTimedSource) {
  MapInfoLoader::primaryObjective = Objective::source;
  MapInfoLoader::enemyLevelUpTimeMinion = 2;
  MapInfoLoader::enemyLevelUpTimeHeroes = 3;
  AttributesController* minion = Minion("RedSide", 1);
  AttributesController* hero = Hero("RedSide", 1);
  // The minion has to be put on the component's list. The hero needs no such step, as Hero() has
  // already put it on the list the service returns.
  stats_->redMinions = {minion};
  // Just past the minions' first period of 2 s and short of the heroes' 3 s.
  Seconds(2.05f);
  EXPECT_EQ(minion->levelCurrent, 2);
  EXPECT_EQ(hero->levelCurrent, 1);
  Seconds(4.0f);
  // After 6.05 s the minions' period has passed three times, at 2, 4 and 6 s, so level 1 becomes
  // 4; the heroes' has passed twice.
  EXPECT_EQ(minion->levelCurrent, 4);  // the remainder carries over
  EXPECT_EQ(hero->levelCurrent, 3);
  EXPECT_NEAR(stats_->GetMatchTime(), 6.05f + 1.0f / 60, 0.05f);

  MapInfoLoader::primaryObjective = Objective::timedSource;
  Seconds(4.0f);
  // Growth stops in this mode, though 4 s would be enough for two more minion levels.
  EXPECT_EQ(minion->levelCurrent, 4);
  matchOver_ = true;
  // Once the match is over its time stands still, so later frames do not add to the result.
  const float stopped = stats_->GetMatchTime();
  Seconds(1.0f);
  EXPECT_EQ(stats_->GetMatchTime(), stopped);
}

}  // namespace

namespace {

TEST_F(AIStatsTest, KillAchievementsAndTheBlitzOfTheFirstTower) {
  MapInfoLoader::primaryObjective = Objective::source;
  AttributesController* red = Hero("RedSide", 1);
  stats_->SetDeadHero(red->gameObject());
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_HEROES_QUANTITY), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_HEROES_1), 1);  // 1 of 1
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_HEROES_2), 0);

  AttributesController* tower = SpawnUnit("Structures/RedTower1", "", {});
  // Puts the tower back on its side's layer before each report, so that one object can be
  // destroyed again and again.
  auto destroy = [&] {
    tower->gameObject()->SetLayer(stats_->redStructuresLayer);
    stats_->SetDeadTower(tower->gameObject());
  };
  // Just inside the minute that the blitz allows.
  stats_->timeMatch = 59.9f;
  destroy();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_BLITZKRIEG), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_TOWERS_QUANTITY), 1);

  // The second tower never reports it; nor does a first one after a minute.
  LiveProfile().Save(SaveKey::ACHIEVEMENT_BLITZKRIEG, 0, true);
  destroy();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_BLITZKRIEG), 0);
  // With the match count back at 0 the next tower is the first again, so only the time can rule
  // the blitz out. At exactly 60 s it is already too late.
  stats_->matchDeadRedTower = 0;
  stats_->timeMatch = 60;
  destroy();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_BLITZKRIEG), 0);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_TOWERS_1), 1);  // three towers in all

  // The tutorial's kills stay out of the profile, but its blitz counts.
  MapInfoLoader::primaryObjective = Objective::tutorial;
  stats_->matchDeadRedTower = 0;
  stats_->timeMatch = 10;
  destroy();
  stats_->SetDeadHero(red->gameObject());
  // A fourth tower has fallen, but the profile's total stays at the three from outside the
  // tutorial.
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_TOWERS_QUANTITY), 3);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_HEROES_QUANTITY), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::ACHIEVEMENT_BLITZKRIEG), 1);
}

TEST_F(AIStatsTest, AnalyticsPairsOfALevelUpAndAWin) {
  Engine::GameObject* object = Engine::GameObject::Create("Analytics");
  auto* analytics = object->AddComponent<Analytics>();
  // The set-up built the statistics before there was an Analytics object, so Start is called here,
  // after it exists.
  stats_->Start();
  MapInfoLoader::id = 7;
  stats_->timeMatch = 250;
  // The argument is the layer of the winning side, and only blue counts as a win.
  stats_->SetMatchWin(stats_->redSideLayer);
  EXPECT_FALSE(stats_->GetMatchWin());
  stats_->SetMatchWin(stats_->blueSideLayer);
  EXPECT_TRUE(stats_->GetMatchWin());
  EXPECT_EQ(stats_->GetGlobalMatchWins(), 1);
  // Compares the whole map, so no other pair may be left in it. The level-up below replaces this
  // one.
  EXPECT_EQ(analytics->DataToSend, (std::map<std::string, std::string>{{"7", "2"}}));

  AttributesController* hero = Hero("BlueSide", 3);
  hero->sName = "Orc";
  // Already above the threshold, so the minion's death is all it takes to raise the hero.
  hero->xpCurrent = 50;
  hero->xpNextLevel = 40;
  AttributesController* minion = Minion("RedSide", 3);
  stats_->SetDeadMinion(minion->gameObject());
  // A level-up is sent as the hero's name with the level reached, here 3 + 1.
  EXPECT_EQ(analytics->DataToSend, (std::map<std::string, std::string>{{"Orc", "4"}}));
  EXPECT_EQ(hero->levelCurrent, 4);
}

}  // namespace

namespace {

// Works on the loaded scene itself, so it installs none of the services above.
class AIStatsContentTest : public FlowFixture {};

TEST_F(AIStatsContentTest, TheMatchSceneCarriesTheStatisticsAndTheirHud) {
  Engine::SceneManager::LoadScene("InitialScene");
  // The statistics appear some frames after the load. The assertion ends the test before a null
  // pointer is dereferenced.
  ASSERT_TRUE(FramesUntil([] { return AIStats::Current() != nullptr; }, 5));
  const AIStats& stats = *AIStats::Current();
  EXPECT_EQ(stats.goldPerHero, 10);
  EXPECT_EQ(stats.goldPerMinion, 2);
  EXPECT_EQ(stats.goldPerTower, 15);
  EXPECT_EQ(stats.xpPerMinion, 10);
  EXPECT_TRUE(stats.timerLabel && stats.blueCounterLabel && stats.redCounterLabel && stats.timedSourceStats);
  ASSERT_TRUE(stats.timeBuff && stats.streakBuff);
  for (IndependentBuffApplier* buff : {stats.timeBuff.get(), stats.streakBuff.get()}) {
    // Inactive children are searched too, so an effect that waits switched off is still counted.
    EXPECT_EQ(buff->gameObject()->GetComponentsInChildren<SkillEffect>(true).size(), 1u) << buff->gameObject()->name();
  }
  EXPECT_EQ(stats.tweenScales.size(), 2u);
  EXPECT_EQ(stats.badgeFx.size(), 2u);
  for (const auto* side : {&stats.badgeEffectBlue, &stats.badgeEffectRed}) {
    // Three badges for each side, and each slot has to be linked to an object.
    ASSERT_EQ(side->size(), 3u);
    for (const auto& badge : *side) EXPECT_TRUE(badge);
  }
  for (const auto* texts : {&stats.badgeTextBlue, &stats.badgeTextRed}) {
    for (const auto& text : *texts) EXPECT_TRUE(text);
  }
  for (const auto* effects : {&stats.badgeFXBlue, &stats.badgeFXRed}) {
    for (const auto& effect : *effects) EXPECT_TRUE(effect);
  }
  for (const auto& tween : stats.tweenScales) EXPECT_TRUE(tween);
  for (const auto& fx : stats.badgeFx) EXPECT_TRUE(fx);
}

// The match scene has a sound service of its own, as the menu scene has: without it every sound of
// the match (the countdown's tick, the skills' tones) was dropped in silence.
TEST_F(AIStatsContentTest, TheMatchScenesSoundServicePlaysTheCountdownsTick) {
  Engine::SceneManager::LoadScene("InitialScene");
  ASSERT_TRUE(FramesUntil([] { return AIStats::Current() != nullptr; }, 5));
  AudioManager* audio = AudioManager::instance.get();
  ASSERT_NE(audio, nullptr);
  // Sound effects have to be switched on, or the tick could not be expected to play.
  EXPECT_TRUE(audio->isSoundFX);
  ASSERT_TRUE(audio->selfSource) << "its own source for the interface's sounds";
  // The clip's name comes from the scene; an empty one would leave the next call nothing to load.
  ASSERT_FALSE(AIStats::Current()->timeSound.empty());
  audio->Play(AudioManager::LoadClip(AIStats::Current()->timeSound));
  EXPECT_TRUE(audio->selfSource->isPlaying());
}

}  // namespace
