/*
 * Starts whole matches and checks what the start leaves behind: teams, levels, towers, minion
 * pools, HUD, camera and banners. A test picks a stage or arena, may then overwrite single
 * MapInfoLoader fields or save profile values, and only afterwards starts the match, because the
 * start reads all of these. The live objects are then reached through Scene, Unit and Minions, and
 * what was logged through log_. Tests that play several matches in one body call Restart and load
 * the stage and arena tables again before the next one. Kill drives a scripted kill step against a
 * ReportingContext, so units can be brought down without playing.
 */
#include <gmock/gmock.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "MatchFixture.h"
#include "ai/Nexus.h"
#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/HeroStats.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "control/NGInGameHeroIcon.h"
#include "control/SmoothFollow.h"
#include "platform/rendering/Camera.h"
#include "flow/Autoplay.h"
#include "config/LiveProfile.h"
#include "flow/MatchScriptSteps.h"
#include "platform/base/Json.h"
#include "platform/script/ScriptSteps.h"
#include "flow/SceneInitializer.h"
#include "localization/tables/StringsEN.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"
#include "platform/graph/BehaviourGraph.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;
using Amount = MapInfoLoader::TowersAmount;

class MatchBootstrapTest : public MatchFixture {
 protected:
  // Returns on the first tagged object with exactly this name. A name can stand once per lane, so
  // false means that every tower of that name is gone.
  static bool TowerStands(const char* name) {
    for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower"))
      if (tower->name() == name) return true;
    return false;
  }
  // A unit without a SkillController gives -1 four times, so a comparison with real levels fails
  // with readable values instead of reading through a null pointer.
  static std::array<int, 4> SkillLevels(AttributesController* unit) {
    const auto* skills = unit->GetComponent<SkillController>();
    return skills ? skills->skillLevels : std::array<int, 4>{-1, -1, -1, -1};
  }
};

// Blue heroes 7, 3 and 11 are chosen and the red team is the stage's own. The level and skin saved
// here must come back in the "Team: blue 1" line, which shows that the start read them from the
// profile.
TEST_F(MatchBootstrapTest, StageSixteenSetsUpBothTeamsOnMapOneAndStartsTheClock) {
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  SaveLevel("Red Storm", 12);
  LiveProfile().Save(std::string("Red Storm") + SaveKey::SKIN_ID, 2, true);
  ASSERT_TRUE(StartMatch());
  // Every component field of the match's scenes reads as written.
  EXPECT_EQ(log_->CountAtLevel(Engine::LogLevel::Error), 0) << log_->text();
  EXPECT_TRUE(log_->Contains("Scene loaded: Map1 (additive)"));
  EXPECT_TRUE(log_->Contains("Match started: stage 16 timedSource on Map1, minions 8 a side"));
  EXPECT_TRUE(log_->Contains("Team: blue 1 Red Storm level 12 skin 2"));
  // One line per hero, three blue and three red.
  EXPECT_EQ(log_->Count("Team: "), 6);

  SceneInitializer& scene = Scene();
  ASSERT_EQ(scene.Heroes01.size(), 3u);
  ASSERT_EQ(scene.Heroes02.size(), 3u);
  EXPECT_TRUE(Unit(scene.Heroes01[0])->isPlayer);
  // Slots count up from 1 for blue and down from -1 for red, so index 0 of Heroes01 is 1 and index
  // 2 of Heroes02 is -3.
  EXPECT_EQ(Unit(scene.Heroes01[0])->heroSlot, 1);
  EXPECT_EQ(Unit(scene.Heroes02[2])->heroSlot, -3);
  EXPECT_EQ(Unit(scene.Heroes02[0])->levelCurrent, 16);  // the stage's own level
  // Each hero stands at the spawn point of its slot.
  const auto* spawn = Engine::GameObject::Find("RedSpawn3");
  ASSERT_NE(spawn, nullptr);
  // Compares the transforms by identity: the hero must hold the scene's own RedSpawn3, not a point
  // at the same position.
  EXPECT_EQ(Unit(scene.Heroes02[2])->spawnPoint.get(), spawn->transform());
  EXPECT_EQ(Minions(true).size(), 8u);
  EXPECT_EQ(Minions(false).size(), 8u);
  EXPECT_NE(scene.Nexus01.get(), nullptr);
  EXPECT_NE(scene.Nexus02.get(), nullptr);
  EXPECT_TRUE(TowerStands("BlueTower1"));  // a stage past 4 keeps every tower
}

// Setting up a hero raises its camera target by 0.84. The freshly spawned unit gives the height
// before that raise, so the match's hero must be exactly one raise above it; a second setup that
// raised it again would show as 1.68.
TEST_F(MatchBootstrapTest, AHeroWokenTwiceIsSetUpOnce) {
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  AttributesController* player = Unit(Scene().Heroes01[0]);
  ASSERT_NE(player->cameraTarget.get(), nullptr);
  AttributesController* fresh = SpawnUnit("Heroes/08RedStorm", "BlueSide", {0, 0, 0});
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh->cameraTarget.get(), nullptr);
  // Measured from the unit's own position, so the height of the ground under either hero drops out
  // of the comparison.
  const float unraised = fresh->cameraTarget->position().y - fresh->transform()->position().y;
  EXPECT_NEAR(player->cameraTarget->position().y - player->transform()->position().y, unraised + 0.84f, 1e-3f);
}

// The blue levels are 5, 6 and 8, which add up to 19. A third of that is 6.33, so the red heroes
// and the minions of both sides are expected at level 6.
TEST_F(MatchBootstrapTest, QuickMatchLevelsTheEnemyAtTheBlueAverage) {
  UseStage(-2);
  ASSERT_TRUE(MapInfoLoader::isQuickMatch);
  ChooseHeroes({0, 1, 2});
  SaveLevel("Ravager", 5);
  for (const auto& [number, level] : std::vector<std::pair<int, int>>{{1, 6}, {2, 8}}) {
    // Levels are saved under the sName of the packaged stats, while heroNames gives the name of
    // the stats file. The record is therefore loaded to get the right key for heroes 1 and 2.
    const auto record = HeroStats::LoadPackaged("HeroesStats/" + std::string(Constants::heroNames[number]) + "Stats");
    SaveLevel(record->sName, level);
  }
  ASSERT_TRUE(StartMatch());
  for (const auto& hero : Scene().Heroes02) EXPECT_EQ(Unit(hero)->levelCurrent, 6);
  for (bool red : {true, false})
    for (AttributesController* minion : Minions(red)) EXPECT_EQ(minion->levelCurrent, 6);
  EXPECT_EQ(MapInfoLoader::victoryBonus, 31);
  EXPECT_TRUE(TowerStands("BlueTower1"));
}

// The lent hero starts at level 7 with its points already spent on skills: 2 + 2 + 2 + 1 = 7.
// Nothing it gains may reach the profile.
TEST_F(MatchBootstrapTest, TryHeroLendsALevelSevenHeroAndKeepsNothing) {
  UseStage(16);
  MapInfoLoader::primaryObjective = Objective::tryHero;
  LiveProfile().Save("_TryHero", 0, true);  // a hero with its skill slots
  ASSERT_TRUE(StartMatch());
  AttributesController* hero = Unit(Scene().Heroes01.at(0));
  EXPECT_EQ(hero->levelCurrent, 7);
  EXPECT_EQ(SkillLevels(hero), (std::array<int, 4>{2, 2, 2, 1}));
  EXPECT_EQ(Scene().Heroes01.size(), 1u);
  // A large amount of XP gives the match progress it could save. The frames after it leave room
  // for a save that happens later than the call itself.
  hero->SetCurrentXP(100000);
  Frames(5);
  Profile& profile = LiveProfile();
  // Progress keys are the hero's sName with a suffix, so a leaked save would show under one of
  // these three.
  for (const char* key : {"_level", "_xp", "_skillLevel_0"}) EXPECT_FALSE(profile.HasKey(hero->sName + key)) << key;
}

TEST_F(MatchBootstrapTest, PoolAndTowersFollowTheMatchKind) {
  struct Case {
    const char* what;
    bool arena;
    int id;
    // Empty leaves the tower amount that the stage or arena brought with it.
    std::optional<Amount> towers;
    int pool;
    std::vector<const char*> removed, kept;
  };
  // Taking away towers works on pairs: stage 1 and the outer setting lose both Tower1s, the inner
  // setting loses both Tower2s. The pool is 6 for the stage and 12 for the arena with 6 a team.
  const std::vector<Case> cases = {
      {"campaign stage 1", false, 1, std::nullopt, 6, {"BlueTower1", "RedTower1"}, {"BlueTower2", "RedTower2"}},
      {"arena 1 (6 a team), outer towers", true, 1, Amount::outer, 12, {"BlueTower1", "RedTower1"}, {"BlueTower2"}},
      {"arena 1, inner towers", true, 1, Amount::inner, 12, {"BlueTower2", "RedTower2"}, {"BlueTower1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.arena) UseArena(c.id);
    else UseStage(c.id);
    // Set after the stage or arena is picked and before the start, so that this is the value the
    // start reads.
    if (c.towers) MapInfoLoader::towerAmount = *c.towers;
    ASSERT_TRUE(StartMatch());
    EXPECT_EQ(Scene().TotalMinionsPerTeam, c.pool);
    for (const char* name : c.removed) EXPECT_FALSE(TowerStands(name)) << name;
    for (const char* name : c.kept) EXPECT_TRUE(TowerStands(name)) << name;
    // The next case needs the tables in place before UseStage or UseArena picks from them, so they
    // are loaded again after Restart. The result of LiveProfile is not used; it is called for its
    // effect alone.
    Restart();
    ASSERT_TRUE(MapInformation::LoadStages(false));
    ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
    LiveProfile();
  }
}

// The tutorial has the stage number -1 but runs flagged as an arena match, so its pool is looked
// up under arena -1. The lookup must find an entry, without the "no arena -1" line, and give 6.
TEST_F(MatchBootstrapTest, TheTutorialStageSizesItsPoolByItsArenaEntryAsItsMapWould) {
  UseStage(-1);
  MapInfoLoader::isArenaMatch = true;  // as the start-up loads the tutorial
  ASSERT_TRUE(StartMatch());
  EXPECT_FALSE(log_->Contains("no arena -1"));
  EXPECT_EQ(Scene().TotalMinionsPerTeam, 6);
  EXPECT_TRUE(log_->Contains("Match started: stage -1 tutorial on Map2_short"));
}

using MatchBootstrapDrawTest = Unseeded<MatchBootstrapTest>;

// Sixteen random entries are one more than the draw can fill with different heroes: fifteen are
// distinct, one repeats, and the repeat is logged once.
TEST_F(MatchBootstrapDrawTest, MoreRandomEntriesThanHeroesRepeatOneWithALogLine) {
  UseStage(-2);
  auto heroes = std::make_shared<std::vector<HeroConfigPtr>>();
  for (int i = 0; i < 16; ++i) heroes->push_back(std::make_shared<HeroConfig>("random", 3, 0));
  // Replaces the enemy list that UseStage set up, so it has to come after that call.
  MapInfoLoader::enemyHeroes = heroes;
  ASSERT_TRUE(StartMatch());
  EXPECT_EQ(log_->Count("plays twice"), 1);
}

// An enemy whose template does not exist must stop the start and bring the player back to the
// menu, with the wanted path in the log.
TEST_F(MatchBootstrapTest, AMissingHeroTemplateLeavesForTheMenu) {
  UseStage(16);
  auto heroes = std::make_shared<std::vector<HeroConfigPtr>>();
  heroes->push_back(std::make_shared<HeroConfig>("99Nobody", 3, 0));
  MapInfoLoader::enemyHeroes = heroes;
  // Loads the scene directly instead of calling StartMatch, because here no match is expected to
  // start; the wait is for the menu, for at most 900 frames.
  Engine::SceneManager::LoadScene("InitialScene");
  EXPECT_TRUE(RunUntilScene("MainMenu_03", 900));
  EXPECT_TRUE(log_->Contains("The match cannot start without the hero template \"Heroes/99Nobody\""));
  EXPECT_FALSE(log_->Contains("Match started:"));
}

// The part of a scripted run a kill step uses: what it reports.
class ReportingContext final : public Engine::ScriptContext {
 public:
  double stepSeconds() const override { return 0; }
  int stepFrames() const override { return 0; }
  // Copies the text, since a view may point at characters that are gone once the call returns.
  void Report(std::string_view message) override { reports.emplace_back(message); }
  void Fail(std::string_view, bool) override {}
  bool Logged(std::string_view) const override { return false; }
  void ScreenshotAtFrameEnd(std::string) override {}
  std::vector<std::string> reports;
};

// The kill step on `name`, as a scripted run takes it.
void Kill(const std::string& name, ReportingContext& context) {
  // The step kinds must be registered before Find can return "kill", so each call registers them
  // itself and no test depends on another having done so.
  RegisterMatchScriptSteps();
  const Engine::ScriptSteps::Kind* kill = Engine::ScriptSteps::Find("kill");
  // The ASSERT macros return from the function they stand in, which is why this helper is void. A
  // failure here ends Kill but not the test that called it.
  ASSERT_NE(kill, nullptr);
  std::string error;
  // The factory builds the step from its JSON form. When it returns nothing, the reason is in
  // error, which the next check prints.
  auto step = kill->factory(Engine::Json{{"kill", name}}, error);
  ASSERT_TRUE(step) << error;
  step->Run(context);
}

TEST_F(MatchBootstrapTest, KillStepsTakeANamedUnitOrATeamHeroToZero) {
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  ReportingContext context;
  auto run = [&](const char* name) { Kill(name, context); };
  // Script names count from 1, so "red hero 1" is index 0 of Heroes02.
  AttributesController* red1 = Unit(Scene().Heroes02[0]);
  run("red hero 1");
  EXPECT_EQ(red1->hpCurrent, 0);
  // The controller may sit on a child of the named object, so the children are searched as well.
  // It is fetched before the kill and read after it.
  auto* tower = Engine::GameObject::Find("RedTower1")->GetComponentInChildren<AttributesController>();
  run("RedTower1");
  EXPECT_EQ(tower->hpCurrent, 0);
  run("red hero 9");
  run("NoSuchThing");
  // Matches the whole list in order, so it also shows that the two kills that hit a living unit
  // reported nothing.
  EXPECT_THAT(context.reports, ::testing::ElementsAre("no living unit \"red hero 9\" to kill",
                                                      "no living unit \"NoSuchThing\" to kill"));
}

}  // namespace
namespace {

// The two sides' pools share the park point: waiting there for a wave, they never fight.
TEST_F(MatchBootstrapTest, ParkedMinionsWaitWithoutFighting) {
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  // Long enough for a fight between the two pools to show as lost health in the checks below.
  Seconds(3);
  for (bool red : {true, false}) {
    for (AttributesController* minion : Minions(red)) {
      // Full health is the base maximum plus the buff; hpMax alone would be too low for a buffed
      // minion.
      EXPECT_EQ(minion->hpCurrent, minion->hpMax + minion->hpMaxBuff);
      ASSERT_NE(minion->behavior(), nullptr);
      EXPECT_TRUE(minion->readyToSpawn);
      EXPECT_EQ(minion->behavior()->activeStateName(), "Parked");
    }
  }
}

// With nobody led the HUD still shows the team: each portrait its hero's face, the skill buttons the
// first hero's icons, not the template's placeholders.
TEST_F(MatchBootstrapTest, AnAutoplayedMatchShowsTheTeamsPortraitsAndTheFirstHerosSkillIcons) {
  // Set before the start, because it decides there that no blue hero is led, which the isPlayer
  // check below confirms.
  Autoplay::SetEnabled(true);
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  InputController* input = InputController::instance();
  ASSERT_NE(input, nullptr);
  const SceneInitializer& scene = Scene();
  ASSERT_EQ(scene.Heroes01.size(), 3u);
  EXPECT_FALSE(Unit(scene.Heroes01[0])->isPlayer);
  for (int i = 0; i < 3; ++i) {
    const AttributesController* hero = Unit(scene.Heroes01[static_cast<size_t>(i)]);
    const NGInGameHeroIcon* portrait = input->Portrait(i);
    ASSERT_TRUE(hero && hero->heroStats && portrait && portrait->m_heroSprite) << i;
    // Room for the longest result: 8 letters, up to 11 characters for an int and the closing zero
    // make 20. Hero 7 gives "portrait007".
    char expected[24];
    std::snprintf(expected, sizeof expected, "portrait%03d", hero->heroStats->AutoID);
    EXPECT_EQ(portrait->m_heroSprite->spriteName(), expected) << i;
  }
  const std::string& picture = Unit(scene.Heroes01[0])->heroStats->heroIconsMaterial;
  // Searching for an empty string always succeeds, so without this check the atlas comparison
  // below would pass for any atlas.
  ASSERT_FALSE(picture.empty());
  for (int slot = 0; slot < 4; ++slot) {
    // The HUD draws skill icons in one of two ways. With joystick input they are sprites and the
    // atlas name must contain the hero's picture; otherwise they are plain textures whose path
    // must equal it.
    if (input->joystickInput()) {
      const Engine::UISprite* icon = input->GetSkillCastIcon(slot);
      ASSERT_TRUE(icon && icon->atlas()) << slot;
      EXPECT_NE(icon->atlas()->name().find(picture), std::string::npos) << slot;
    } else {
      const Engine::UITexture* icon = input->skillCastIconSpriteGUI[static_cast<size_t>(slot)].get();
      ASSERT_NE(icon, nullptr) << slot;
      EXPECT_EQ(icon->texturePath(), picture) << slot;
    }
  }
}

// A campaign stage led by the hero of the save's first slot: its portrait is that hero's face, with
// its level under it.
TEST_F(MatchBootstrapTest, TheFirstPortraitShowsTheLedHeroAndItsLevel) {
  StringsEN::LoadLanguage();
  UseStage(1);
  ChooseHeroes({7});
  ASSERT_TRUE(StartMatch());
  // The hero is bound to the input some time after the match has started, so heroInfo is read only
  // once the log shows the binding.
  ASSERT_TRUE(FramesUntil([this] { return log_->Contains(" bound at "); }, 900)) << log_->text();
  InputController* input = InputController::instance();
  ASSERT_NE(input, nullptr);
  const AttributesController* led = input->heroInfo.get();
  ASSERT_TRUE(led && led->isPlayer && led->heroStats);
  EXPECT_EQ(led->heroStats->AutoID, 7);
  const NGInGameHeroIcon* portrait = input->Portrait(0);
  ASSERT_TRUE(portrait && portrait->m_heroSprite);
  EXPECT_EQ(portrait->m_heroSprite->spriteName(), "portrait007") << led->sName;
  ASSERT_TRUE(portrait->levelLabel);
  EXPECT_EQ(portrait->levelLabel->text(), "Lv." + std::to_string(led->levelCurrent));
}

// With nobody led the camera watches the first blue hero as it would the controlled one: its camera
// target leaves the hero's turning frame and follows it about, not the empty base.
TEST_F(MatchBootstrapTest, AnAutoplayedMatchsCameraFollowsTheFirstBlueHero) {
  // The blue hero is moved 12 along x and 12 along z, about 17 over the ground. A camera target
  // left behind would be that far off, well beyond the limit of 1 checked below.
  Autoplay::SetEnabled(true);
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  AttributesController* first = Unit(Scene().Heroes01[0]);
  const Engine::Camera* camera = Engine::Camera::main();
  const SmoothFollow* follow = camera ? camera->GetComponent<SmoothFollow>() : nullptr;
  ASSERT_TRUE(first && first->cameraTarget && follow);
  EXPECT_EQ(follow->target.get(), first->cameraTarget.get());
  first->transform()->SetPosition(first->transform()->position() + Engine::Vector3(12, 0, 12));
  Seconds(3);
  // Detached from the hero, the target no longer turns with it and has to be moved along by the
  // follow code.
  EXPECT_EQ(first->cameraTarget->parent(), nullptr);
  const Engine::Vector3 hero = first->transform()->position(), focus = first->cameraTarget->position();
  // Only x and z are compared, since the target floats above the hero.
  EXPECT_LT(Engine::Vector2(hero.x - focus.x, hero.z - focus.z).magnitude(), 1.0f);
  const Engine::Vector3 eye = camera->transform()->position();
  // The camera stands back by the follow distance, so it may be that far from the hero, plus 1 of
  // slack.
  EXPECT_LT(Engine::Vector2(hero.x - eye.x, hero.z - eye.z).magnitude(), follow->distance + 1.0f);
}

}  // namespace

namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Each fall is announced for its side, read off the banner the moment the unit goes down: the
// death report has moved it to the dead layer by then.
TEST_F(MatchBootstrapTest, EachFallenTowerAndHeroIsAnnouncedForItsOwnSide) {
  StringsEN::LoadLanguage();
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  ReportingContext context;
  // Names are read while the units still stand. Index 0 of Heroes02 is "red hero 1" and index 1 of
  // Heroes01 is "blue hero 2".
  const std::string redHero = Unit(Scene().Heroes02[0])->GetLocalizedName();
  const std::string blueHero = Unit(Scene().Heroes01[1])->GetLocalizedName();
  // All cases run in one match, so each unit appears once. The led hero, blue hero 1, comes last
  // and has its own text without a name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"RedTower1", "ENEMY TOWER DESTROYED."},
      {"red hero 1", "ENEMY HERO SLAIN: " + Upper(redHero)},
      {"BlueTower2", "ALLIED TOWER DESTROYED."},
      {"blue hero 2", "ALLIED HERO HAS FALLEN: " + Upper(blueHero)},
      {"blue hero 1", "YOU DIED."},
  };
  for (const auto& [unit, banner] : cases) {
    Kill(unit, context);
    // Read before another frame runs, so a later message cannot have replaced the banner yet.
    EXPECT_EQ(Scene().feedbackMessagesLabel->text(), banner) << unit;
    Frames(2);
  }
  // An empty list means that each step found a living unit under its name.
  EXPECT_TRUE(context.reports.empty());
}

// The autoplay summary counts towers apart from bases: the match statistics count a fallen base
// among its side's structures.
TEST_F(MatchBootstrapTest, TheAutoplaySummaryCountsFallenTowersWithoutTheBase) {
  Autoplay::SetEnabled(true);
  UseStage(16);
  ChooseHeroes({7, 3, 11});
  ASSERT_TRUE(StartMatch());
  ReportingContext context;
  // Two red towers and one blue fall, then the red base. If the base were counted as a tower, red
  // would show 3 instead of 2. It goes last because its fall ends the match.
  for (const char* unit : {"RedTower1", "BlueTower2", "RedTower2", "NexusRed"}) Kill(unit, context);
  EXPECT_TRUE(context.reports.empty());
  ASSERT_TRUE(FramesUntil([&] { return log_->Contains("Autoplay: "); }, 60 * 10));
  EXPECT_TRUE(log_->Contains("towers destroyed blue 1 red 2, nexus 1,")) << log_->text();
}

// The arena's red heroes follow the arena's progression and the player's streak, as the saves
// hold them: a streak of 6 a level above the player, -3 a level below, 0 within one of it.
TEST_F(MatchBootstrapTest, ArenaRedHeroLevelsFollowTheSavedStreakOnceTheArenaIsUnderWay) {
  constexpr int kPlayerLevel = 10;
  // The range is inclusive; equal bounds demand one exact level. With the player at 10, a streak
  // of 6 means 11, -3 means 9, and 0 allows 9 to 11.
  struct Case {
    int wins, losses;
    int lowest, highest;
  };
  for (const Case c : {Case{6, 0, kPlayerLevel + 1, kPlayerLevel + 1}, Case{0, 3, kPlayerLevel - 1, kPlayerLevel - 1},
                       Case{0, 0, kPlayerLevel - 1, kPlayerLevel + 1}}) {
    SCOPED_TRACE("streak " + std::to_string(c.wins - c.losses));
    UseArena(1);
    ChooseHeroes({0});
    SaveLevel("Ravager", kPlayerLevel);
    // Marks the arena as under way, the state in which the saved streak decides the red levels.
    Engine::PlayerPrefs::SetInt("analyticsArena01Progression", Constants::PRESTREAK);
    LiveProfile().SetWinStreak(c.wins);
    LiveProfile().SetLoseStreak(c.losses);
    ASSERT_TRUE(StartMatch());
    // The bounds are relative to this level, so it is confirmed before any red hero is compared
    // with it.
    ASSERT_EQ(Unit(Scene().Heroes01.at(0))->levelCurrent, kPlayerLevel);
    // Without red heroes the loop below would check nothing and still pass.
    ASSERT_FALSE(Scene().Heroes02.empty());
    for (const auto& hero : Scene().Heroes02) {
      EXPECT_GE(Unit(hero)->levelCurrent, c.lowest);
      EXPECT_LE(Unit(hero)->levelCurrent, c.highest);
    }
    Restart();
    ASSERT_TRUE(MapInformation::LoadStages(false));
    ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
    LiveProfile();
  }
}

// Every map holds an outer and an inner tower a side on each of its lanes.
TEST_F(MatchBootstrapTest, EachMapHoldsTwoTowersASidePerLane) {
  for (const char* map : {"Map1", "Map2", "Map2_short", "Map3", "Map4"}) {
    SCOPED_TRACE(map);
    UseStage(16);
    // Stage 16 keeps all its towers, so with only the map swapped the count shows what the map
    // itself holds.
    MapInfoLoader::unityMap = map;
    ASSERT_TRUE(StartMatch());
    // Towers of different lanes share a name, so Map1 gives 2 for each name and 8 in all, the
    // other maps 1 and 4.
    const int lanes = std::string(map) == "Map1" ? 2 : 1;
    std::map<std::string, int> towers;
    for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
      if (tower->name().find("Tower1") != std::string::npos || tower->name().find("Tower2") != std::string::npos)
        ++towers[tower->name()];
    }
    // Comparing whole maps also catches a name that is missing or unexpected, not just a wrong
    // count.
    EXPECT_EQ(towers, (std::map<std::string, int>{
                          {"BlueTower1", lanes}, {"BlueTower2", lanes}, {"RedTower1", lanes}, {"RedTower2", lanes}}));
    Restart();
    ASSERT_TRUE(MapInformation::LoadStages(false));
    ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
    LiveProfile();
  }
}

}  // namespace
