/*
 * Checks how stage and arena files become the tables the game plays from, and how single stage
 * records behave. A load takes optional remote text and otherwise the packaged file, which the
 * fixture can replace through a hook; the results land in the static tables of MapInformation.
 * Malformed remote XML falls back to the packaged file, while a readable stage file with a bad
 * stage keeps what came before it. The tables, the edition and the text store are shared state, so
 * each test sets them before it loads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ConfigFixture.h"
#include "config/ArenaInfoLoader.h"
#include "config/Arenas.h"
#include "config/HeroConfig.h"
#include "config/MapInformation.h"
#include "config/StagesXML.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace {

using M = MapInfoLoader;

// Stage files served from memory in place of the packaged ones.
class StageTableTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    // A path has three states: no entry reads the real asset, an entry with text replaces it, and
    // an entry holding nullopt plays a missing file. The hook captures this, so it is valid only
    // while the fixture lives.
    MapInformation::packagedText = [this](const std::string& path) -> std::optional<std::string> {
      const auto it = files_.find(path);
      if (it == files_.end()) {
        const auto asset = Engine::Resources::LoadText(path);
        return asset ? std::optional<std::string>(asset->text) : std::nullopt;
      }
      return it->second;
    };
    // FireBall is the one skill template that exists in these tests; other names are refused.
    MapInformation::skillTemplateExists = [](const std::string& name) { return name == "FireBall"; };
    Constants::VERSION = Constants::VERSIONS::FREEMIUM;
  }

  static std::string Stages(const std::string& body) { return "<STAGES version=\"7\">" + body + "</STAGES>"; }
  // Builds a stage with the attributes the loader requires, so a test has to spell out only the
  // children it is about.
  static std::string Stage(int id, const std::string& children, const std::string& objective = "source") {
    return "<STAGE ID=\"" + std::to_string(id) + "\" VICTORY_BONUS=\"50\" OBJECTIVE=\"" + objective +
           "\" TIME=\"300\" IS_QUICKMATCH=\"false\">" + children + "</STAGE>";
  }
  // The id must be in the table, because the result of Find is dereferenced without a check.
  static const MapsAttributesController& Get(int id) {
    return **MapInformation::campaining.Find(static_cast<int8_t>(id));
  }

  std::map<std::string, std::optional<std::string>> files_;
};

// Loads the files the game ships with, so an editing mistake in them fails here with the log text.
TEST_F(StageTableTest, PackagedStageAndArenaFilesLoadWithoutReports) {
  Engine::LogCapture log;
  // Clears the hook, so the loader reads the packaged files itself.
  MapInformation::packagedText = nullptr;
  ASSERT_TRUE(MapInformation::LoadStages(false));
  ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 0) << log.text();
  // Stages 1 to 40 plus the tutorial (-1) and the quick match (-2).
  EXPECT_EQ(MapInformation::campaining.size(), 42u);
  EXPECT_EQ(Get(-1).primaryObjective, M::PrimaryObjective::tutorial);
  EXPECT_TRUE(Get(-2).isQuickMatch);
  for (int id = 1; id <= 40; ++id)
    EXPECT_TRUE(MapInformation::campaining.Contains(static_cast<int8_t>(id))) << id;
  EXPECT_EQ(MapInformation::arenas.size(), 9u);
  ASSERT_TRUE(MapInformation::arenas.Contains(-1)) << "the tutorial's results pay from its entry";
  const ArenaInfoLoader& tutorial = **MapInformation::arenas.Find(-1);
  EXPECT_EQ(tutorial.objective, M::PrimaryObjective::tutorial);
  EXPECT_FALSE(tutorial.rewards.chestReward.empty());
  for (int i = 1; i <= 7; ++i) {
    // Each arena has its own bit, starting at 4: arena 1 gives 4, arena 2 gives 8 and arena 7
    // gives 256.
    const auto* arena = ArenaInfoLoader::GetArena(static_cast<Loot::LootTag>(4 << (i - 1)));
    ASSERT_NE(arena, nullptr) << i;
    EXPECT_EQ(arena->id, i);
  }
  for (const bool staging : {true, false}) {
    EXPECT_TRUE(MapInformation::LoadStages(staging));
    EXPECT_TRUE(ArenaInfoLoader::LoadArenas(staging));
  }
  Constants::VERSION = Constants::VERSIONS::PREMIUM;
  EXPECT_TRUE(MapInformation::LoadStages(false));
  // Still 42 after several loads: a load replaces the table instead of adding to it.
  EXPECT_EQ(MapInformation::campaining.size(), 42u);
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
}

TEST_F(StageTableTest, StagesTakeTheirNamesAndObjectiveTextsFromTheTextStore) {
  // The texts must be loaded first, because names and objective texts are resolved while the
  // stages load.
  LanguageLoader::RunTable(Language::ENGLISH, false);
  ASSERT_TRUE(MapInformation::LoadStages(
      false,
      Stages(Stage(-2, "") + Stage(-1, "") +
             Stage(1,
                   "<SECONDARY_OBJECTIVES><OBJECTIVE TYPE=\"killhero\" HERO=\"Ravager\" QUANTITY=\"2\"/>"
                   "<OBJECTIVE TYPE=\"Killing_Spree\" QUANTITY=\"5\"/></SECONDARY_OBJECTIVES>"))));
  EXPECT_EQ(Get(-2).stageName, "quickmatch");
  EXPECT_EQ(Get(-1).stageName, "tutorial");
  EXPECT_EQ(Get(1).stageName, "1. Beginning");
  EXPECT_EQ(Get(1).hint, "Towers and Sources are immune to skills. Only normal attacks affect them.");
  // The same objective gets two texts: the big one names the hero, the short one gives just the
  // count.
  EXPECT_EQ(Get(1).objective1Big, "- Defeat Boss: Defeat Ravager 2 times.");
  EXPECT_EQ(Get(1).objective1, "Defeat Boss: 2 times");
  // Objective types are matched without regard to case or underscores, so "Killing_Spree" and
  // "killhero" both work.
  EXPECT_EQ(Get(1).secondaryObjective2, M::SecondaryObjective::killingSpree);
  EXPECT_EQ(Get(1).killsSpreeQuantityObjective, 5);
  EXPECT_EQ(Get(1).objective2, Strings::STAGES_SUBMISSION_KILLINGSPREE.str() + "5");
  MapInformation::packagedText = nullptr;
  ASSERT_TRUE(MapInformation::LoadStages(false));
  EXPECT_EQ(Get(40).stageName, "40. Boss: No Time");
}

// One stage gathers the reader's lenient cases: unknown objectives, elements and hero ids, numbers
// with a space or a plus sign, and a refused reward text.
TEST_F(StageTableTest, ReadsAStageAndItsChildren) {
  const std::string remote = Stages(
      Stage(3,
            "<MAP ID=\"Map1\" ILLUMINATION=\"Night\"/>"
            "<SECONDARY_OBJECTIVES><OBJECTIVE TYPE=\"bogus\"/><OBJECTIVE TYPE=\"KILL_HERO\" "
            "HERO=\"02Paladin\" QUANTITY=\"4\"/>"
            "<OBJECTIVE TYPE=\"dominance\" QUANTITY=\"9\"/></SECONDARY_OBJECTIVES>"
            "<ALLIES_LEVEL SOURCE=\"2\" TOWERS=\"3\" MINIONS=\"4\"/><ENEMIES_LEVEL SOURCE=\" 5\" "
            "TOWERS=\"+6\" MINIONS=\"7\"/>"
            "<ENEMEIS_LEVEL_UP_TIME HEROES=\"60\" SOURCE=\"0\" TOWERS=\"90\" MINIONS=\"120\"/>"
            "<HEROES><HERO ID=\"03Soultaker\" LEVEL=\"5\" "
            "SKIN=\"1\"><ATTRIBUTE_BONUS><HP>25</HP><DAMAGE>-5</DAMAGE>"
            "<OTHER>9</OTHER></ATTRIBUTE_BONUS><SKILLS><SKILL ID=\"2\" PREFAB=\"FireBall\"/></SKILLS></HERO>"
            "<HERO ID=\"Random_Boss\" LEVEL=\"1\" SKIN=\"0\"><SKILLS><SKILL ID=\"1\" "
            "PREFAB=\"FireBall\"/></SKILLS></HERO>"
            "<NOTHERO/></HEROES>"
            "<REWARDS FIRST_REWARDS=\"\" REWARDS=\"99,1\"/>") +
      Stage(-1, "<MAP ID=\"Map2_short\" ILLUMINATION=\"day\"/>", "TUTO_RIAL"));
  // The loader asks this check about reward texts, so it must be installed before the load. It
  // refuses "99,1".
  MapInformation::Install(StageLootServices{[](const std::string& drops, const std::string&) { return drops != "99,1"; }});
  Engine::LogCapture log;
  ASSERT_TRUE(MapInformation::LoadStages(false, remote)) << log.text();
  EXPECT_EQ(Constants::STAGES_VERSION, "7");
  // The id of the stage read last, not the highest one.
  EXPECT_EQ(MapInfoLoader::lastId, -1);
  const auto& stage = Get(3);
  EXPECT_EQ(stage.illumination, M::IluminationKind::night);
  EXPECT_EQ(stage.weather, M::Weather::normal);
  EXPECT_EQ(stage.primaryObjective, M::PrimaryObjective::timedSource);
  // An unknown objective still uses up its slot: "bogus" leaves slot 1 as none, and KILL_HERO goes
  // into slot 2.
  EXPECT_EQ(stage.secondaryObjective1, M::SecondaryObjective::none);
  EXPECT_FALSE(stage.objective1);
  EXPECT_EQ(stage.secondaryObjective2, M::SecondaryObjective::killHero);
  EXPECT_EQ(stage.killsHeroQuantityObjective, 4);
  EXPECT_EQ(stage.dominanceObjective, 0);  // the third objective is ignored
  EXPECT_EQ(stage.enemyLevelUpTimeMinion, 120);
  EXPECT_EQ(stage.enemyTowerLevel, 6);
  ASSERT_EQ(stage.enemyHeroes->size(), 2u);
  const HeroConfig& first = *(*stage.enemyHeroes)[0];
  // Bonuses are written in tenths: 25 becomes 2.5 and -5 becomes -0.5. The unknown OTHER element
  // is passed over.
  EXPECT_FLOAT_EQ(first.attributes->HP, 2.5f);
  EXPECT_FLOAT_EQ(first.attributes->Damage, -0.5f);
  ASSERT_TRUE(first.newSkills);
  EXPECT_EQ((*first.newSkills)[0].prefabName, "FireBall");
  const HeroConfig& boss = *(*stage.enemyHeroes)[1];
  // An unknown hero id does not stop the stage. The hero becomes "random", its skills are dropped
  // and the log names the id.
  EXPECT_EQ(boss.id, "random");
  EXPECT_FALSE(boss.newSkills);
  EXPECT_TRUE(log.Contains("invalid hero id[Random_Boss] in Campaining 3"));
  // An empty reward text is kept as empty, while a refused one leaves no value.
  EXPECT_EQ(stage.firstRewards, "");
  EXPECT_FALSE(stage.rewards);
  EXPECT_EQ(Get(-1).primaryObjective, M::PrimaryObjective::tutorial);
}

// A refused skill costs only itself; the hero and the remaining skills stay.
TEST_F(StageTableTest, BadSkillTemplatesAreReportedAndIgnored) {
  Engine::LogCapture log;
  const std::string remote = Stages(Stage(
      1,
      "<HEROES><HERO ID=\"01Orc\" LEVEL=\"1\" SKIN=\"0\"><SKILLS><SKILL ID=\"0\" PREFAB=\"../Heroes/01Orc\"/>"
      "<SKILL ID=\"1\" PREFAB=\"Missing\"/><SKILL ID=\"2\" PREFAB=\"FireBall\"/></SKILLS></HERO></HEROES>"));
  ASSERT_TRUE(MapInformation::LoadStages(false, remote));
  const HeroConfig& hero = *(*Get(1).enemyHeroes)[0];
  ASSERT_TRUE(hero.newSkills);
  ASSERT_EQ(hero.newSkills->size(), 1u);
  // The index comes from the ID attribute, not from the position in the shortened list.
  EXPECT_EQ((*hero.newSkills)[0].index, 2);
  EXPECT_TRUE(log.Contains("Ignoring skill template[../Heroes/01Orc]"));
  EXPECT_TRUE(log.Contains("Ignoring skill template[Missing]"));
}

TEST_F(StageTableTest, MalformedRemoteFileFallsBackToThePackagedOne) {
  // Two stages, against 42 in the real file, so the count shows which file was used.
  files_[MapInformation::kStagesPath] = Stages(Stage(1, "") + Stage(2, ""));
  Engine::LogCapture log;
  // STAGE is never closed, so the text is not well-formed XML and fails before a stage is read.
  ASSERT_TRUE(MapInformation::LoadStages(false, "<STAGES><STAGE ID=\"1\"></STAGES>"));
  EXPECT_EQ(MapInformation::campaining.size(), 2u);
  EXPECT_TRUE(log.Contains("Loading Campaining XML from firebase failed: at byte"));
  ASSERT_EQ(EventsNamed("remoteConfigStagesXMLFailedToLoad").size(), 1u);
}

// These files are well-formed, so there is no fallback. Loading stops at the first bad stage and
// returns false. Later stages are lost even when they are good: in the first case stage 2 is not
// read and one stage remains.
TEST_F(StageTableTest, StopsAtABrokenStageAndKeepsTheOnesBefore) {
  // Ids are held in a signed byte, so 200 is out of range. A stage may leave out MAP altogether,
  // but a MAP that is present needs its ID.
  const struct {
    const char* name;
    std::string file;
    size_t kept;
  } cases[] = {
      {"duplicate id", Stages(Stage(1, "") + Stage(1, "") + Stage(2, "")), 1},
      {"missing TIME",
       Stages(Stage(1, "") + "<STAGE ID=\"2\" VICTORY_BONUS=\"1\" OBJECTIVE=\"x\" IS_QUICKMATCH=\"True\"/>"),
       1},
      {"not a boolean",
       Stages("<STAGE ID=\"2\" VICTORY_BONUS=\"1\" OBJECTIVE=\"x\" TIME=\"1\" IS_QUICKMATCH=\"yes\"/>"), 0},
      {"comment among stages", Stages(Stage(1, "") + "<!-- x -->" + Stage(2, "")), 1},
      {"id out of range", Stages(Stage(1, "") + Stage(200, "")), 1},
      {"missing MAP ID", Stages(Stage(1, "<MAP ILLUMINATION=\"day\"/>")), 0},
  };
  for (const auto& c : cases) {
    Engine::LogCapture log;
    EXPECT_FALSE(MapInformation::LoadStages(false, c.file)) << c.name;
    EXPECT_EQ(MapInformation::campaining.size(), c.kept) << c.name;
    EXPECT_TRUE(log.Contains("stage file stopped at")) << c.name;
  }
}

TEST_F(StageTableTest, DeclarationFirstGivesAnEmptyTableAndUnknownVersion) {
  // The load still returns true, so success alone does not mean that there are stages.
  ASSERT_TRUE(MapInformation::LoadStages(false, "<?xml version=\"1.0\"?>" + Stages(Stage(1, ""))));
  EXPECT_TRUE(MapInformation::campaining.empty());
  EXPECT_EQ(Constants::STAGES_VERSION, "?");
}

TEST_F(StageTableTest, MissingPackagedFileIsReported) {
  // An entry without text plays the missing file; with no entry at all the hook would serve the
  // real asset.
  files_[MapInformation::kStagesPath] = std::nullopt;
  Engine::LogCapture log;
  EXPECT_FALSE(MapInformation::LoadStages(false));
  EXPECT_TRUE(log.Contains("Stages file failed to load: missing Stages.xml"));
  EXPECT_EQ(EventsNamed("stagesConfigFileFailedToLoad").size(), 1u);
}

// The premium edition has a stage file of its own and does not use the remote text, which here is
// not even XML. The bonus of 50 is doubled to 100.
TEST_F(StageTableTest, PremiumMultipliesTheVictoryBonus) {
  Constants::VERSION = Constants::VERSIONS::PREMIUM;
  Constants::PREMIUM_REWARD_MULTIPLIER = 2;
  files_[MapInformation::kStagesPremiumPath] = Stages(Stage(1, ""));
  ASSERT_TRUE(MapInformation::LoadStages(false, "ignored remote text"));
  EXPECT_EQ(Get(1).victoryBonus, 100);
}

// The automatic id is the leading number minus one: "09GhostEmperor" gives 8 and "15Alice" gives
// 14. Ids without a usable number, such as "random" or "00Nobody", give 255.
TEST(StageRecordTest, AutoIdAndSplashNames) {
  EXPECT_EQ(HeroConfig("09GhostEmperor", 1, 0).autoID(), 8);
  EXPECT_EQ(HeroConfig("random", 1, 0).autoID(), 255);
  EXPECT_EQ(HeroConfig("00Nobody", 1, 0).autoID(), 255);
  EXPECT_EQ(HeroConfig("15Alice", 1, 0).autoID(), 14);
  // Only some maps have a night picture. Map1 and Map2 follow the illumination, while Map2_short
  // and Map4 show the day picture even at night.
  const struct {
    const char* map;
    M::IluminationKind light;
    const char* splash;
  } cases[] = {
      {"Map1", M::IluminationKind::night, "2_lanes_night_small"},
      {"Map2_short", M::IluminationKind::night, "1_lane_day_small"},
      {"Map2", M::IluminationKind::night, "1_lane_night_small"},
      {"Map3", M::IluminationKind::day, "1_lane_day_map3_small"},
      {"Map4", M::IluminationKind::night, "1_lane_day_map4_small"},
  };
  for (const auto& c : cases) {
    MapsAttributesController stage;
    stage.unityMap = c.map;
    stage.illumination = c.light;
    EXPECT_EQ(stage.splashName(), c.splash) << c.map;
  }
}

TEST(StageRecordTest, CloneAndLoadMap) {
  // These are static members that LoadMap overwrites, so the starting values have to be checked
  // before it runs.
  EXPECT_EQ(MapInfoLoader::unityMap, "server");
  EXPECT_EQ(MapInfoLoader::matchTime, 1000);
  MapsAttributesController stage = MapsAttributesController::empty();
  EXPECT_EQ(stage.stageName, "empty");
  EXPECT_FALSE(MapsAttributesController().stageName);
  // Changed from its default to show that Clone does not carry this flag over: the copy is
  // selectable again.
  stage.isHeroesSelectable = false;
  stage.enemyHeroes->push_back(std::make_shared<HeroConfig>("01Orc", 2, 0));
  const MapsAttributesController copy = stage.Clone();
  EXPECT_TRUE(copy.isHeroesSelectable);
  // The copy gets a list of its own, but the entries point to the same heroes. Adding a hero
  // affects one list; changing a hero affects both.
  EXPECT_NE(copy.enemyHeroes, stage.enemyHeroes);
  EXPECT_EQ((*copy.enemyHeroes)[0], (*stage.enemyHeroes)[0]);
  stage.unityMap = "Map3";
  stage.LoadMap();
  EXPECT_EQ(MapInfoLoader::unityMap, "Map3");
  // Unlike Clone, LoadMap shares the list, so a later change to it through the stage is seen by
  // the running match.
  EXPECT_EQ(MapInfoLoader::enemyHeroes, stage.enemyHeroes);  // the same list
  EXPECT_EQ(MapInfoLoader::minionMeleeId, "MinionBlue");
}

// Follows arena data through reading, conversion to a stage, writing and loading with fallback.
TEST_F(StageTableTest, ArenaDefaultsConversionAndFallback) {
  auto file = Arenas::FromXML(
      "<ARENAS_DATA><ARENAS><ARENA ID=\"4\"/><ARENA ID=\"5\" OBJECTIVE=\"survival\" TAG=\"Arena_02 Free\">"
      "<SECONDARY_OBJECTIVES><OBJECTIVE/><OBJECTIVE OBJECTIVE=\"KILLING_SPREE\" QUANTITY=\"3\"/>"
      "<OBJECTIVE OBJECTIVE=\"dominance\" QUANTITY=\"7\"/></SECONDARY_OBJECTIVES>"
      "<MAP SCENE=\"Map3\"/></ARENA></ARENAS></ARENAS_DATA>");
  ASSERT_TRUE(file);
  ASSERT_EQ(file->arenas.size(), 2u);
  // This arena has nothing but an ID, so the values below are the reader's defaults.
  const ArenaInfoLoader& plain = file->arenas[0];
  EXPECT_EQ(plain.time, 360);
  EXPECT_EQ(plain.minTrophies, 300);
  EXPECT_EQ(plain.victoryBonus, 50);
  EXPECT_EQ(plain.mapInfo.sceneName, "Map1");
  EXPECT_EQ(plain.mapInfo.illumination, M::IluminationKind::day);
  EXPECT_EQ(plain.mapInfo.heroesPerTeam, 1);
  EXPECT_EQ(plain.mapInfo.minionsPerTeam, 6);
  EXPECT_EQ(plain.enemiesLevels.minions, 1);
  EXPECT_EQ(plain.towersCount(), 4);
  // The assignment uses the arena's conversion to a stage record.
  const MapsAttributesController stage = plain;
  EXPECT_TRUE(stage.isArenaMatch);
  EXPECT_EQ(stage.primaryObjective, M::PrimaryObjective::timedSource);
  ASSERT_EQ(stage.enemyHeroes->size(), 1u);
  EXPECT_EQ((*stage.enemyHeroes)[0]->id, "random");
  const ArenaInfoLoader& other = file->arenas[1];
  // Tags separated by spaces are combined as bits.
  EXPECT_EQ(other.lootTag, Loot::LootTag::Arena_02 | Loot::LootTag::Free);
  // An objective without attributes reads as dominance.
  EXPECT_EQ(other.secondaryObjectives[0].objective, M::SecondaryObjective::dominance);
  EXPECT_EQ(other.towersCount(), 2);
  const MapsAttributesController converted = other;
  EXPECT_EQ(converted.primaryObjective, M::PrimaryObjective::survival);
  EXPECT_EQ(converted.secondaryObjective1, M::SecondaryObjective::dominance);
  // Both later objectives go into slot 2. The third replaces the kind, yet the quantity 3 of the
  // second stays beside it. Stage files differ: there a third objective is ignored.
  EXPECT_EQ(converted.secondaryObjective2, M::SecondaryObjective::dominance);  // the third overwrote slot 2
  EXPECT_EQ(converted.dominanceObjective, 7);
  EXPECT_EQ(converted.killsSpreeQuantityObjective, 3);

  // Round trip through the writer.
  const auto back = Arenas::FromXML(file->ToXML());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->arenas[1].lootTag, other.lootTag);
  // The file record keeps all three objectives, although a converted stage has two slots.
  EXPECT_EQ(back->arenas[1].secondaryObjectives.size(), 3u);

  Engine::LogCapture log;
  files_[ArenaInfoLoader::kArenasPath] =
      "<ARENAS_DATA><ARENAS><ARENA ID=\"1\" TAG=\"Arena_01\"/></ARENAS></ARENAS_DATA>";
  // A repeated id rejects the remote file as a whole. The packaged file takes over, so the load
  // returns true and the table holds arena 1 instead of 9.
  EXPECT_TRUE(ArenaInfoLoader::LoadArenas(
      false, "<ARENAS_DATA><ARENAS><ARENA ID=\"9\"/><ARENA ID=\"9\"/></ARENAS></ARENAS_DATA>"));
  EXPECT_EQ(MapInformation::arenas.size(), 1u);
  EXPECT_TRUE(MapInformation::arenas.Contains(1));
  EXPECT_TRUE(log.Contains("Loading Arenas XML from firebase failed"));
  // No loaded arena carries this tag, so the result is null.
  EXPECT_EQ(ArenaInfoLoader::GetArena(Loot::LootTag::Arena_07), nullptr);
  EXPECT_TRUE(ArenaInfoLoader::LoadArenas(
      false, "<ARENAS_DATA><ARENAS><ARENA ID=\"1\" TIME=\"-5\"/></ARENAS></ARENAS_DATA>"));
  // A negative time does not fail the load, but the log quotes the attribute and its value.
  EXPECT_TRUE(log.Contains("TIME = \"-5\""));
}

// Writes a default model and reads it back, so that the writer and the reader agree on the
// defaults.
TEST(StagesXmlTest, WritesDefaultsTheLoaderCanRead) {
  XML::StagesXML model;
  model.stages.emplace(1);
  const std::string text = model.ToXML();
  // The text must begin with the root element: with an XML declaration in front, the stage loader
  // gives an empty table.
  EXPECT_EQ(text.rfind("<STAGES>", 0), 0u) << text;
  // Rewards that are not set are left out of the text instead of being written as empty.
  EXPECT_EQ(text.find("REWARDS"), std::string::npos);
  const auto back = XML::StagesXML::FromXML(text);
  ASSERT_TRUE(back && back->stages);
  const XML::StageXML& stage = back->stages->front();
  ASSERT_EQ(stage.heroes.size(), 1u);
  EXPECT_EQ(stage.heroes[0].level, 1);
  EXPECT_EQ(stage.heroes[0].skin, 1);
  EXPECT_EQ(stage.alliesLevel.minions, 1);
  // A different root element gives no model, whereas an unreadable number under the right root
  // throws. Callers have to handle both.
  EXPECT_FALSE(XML::StagesXML::FromXML("<ARENAS_DATA/>"));
  EXPECT_THROW(XML::StagesXML::FromXML("<STAGES><STAGE ID=\"x\"/></STAGES>"), std::runtime_error);
}

}  // namespace
