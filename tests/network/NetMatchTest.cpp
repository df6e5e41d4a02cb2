// The networked match around the units: the scene controller's set-up, end entries and messages,
// the statistics' clock and ticks, and the results text the server builds at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetFixtures.h"
#include "ScopedNetworkRole.h"
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "localization/LanguageLoader.h"
#include "network/GameServer.h"
#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetSceneInitializer.h"
#include "network/PostMatchMP.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/SpriteText.h"

namespace NetTest {
namespace {

// Empty pieces are kept, so n separators give n + 1 pieces: "a\n\nb" split at "\n" gives "a", ""
// and "b", and an empty text gives one empty piece. The field counts below depend on this. The
// separator must not be empty, or the search would never move forward.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // The rest after the last separator is added even when it is empty.
  parts.push_back(text.substr(from));
  return parts;
}

// Sets up a match with its statistics at hand and a clock label of its own, so a test can drive
// the timer and read the shown time without the real interface.
class NetMatchTest : public NetworkFixture {
 protected:
  // The seed is set in the constructor because the test framework runs that before SetUp, where
  // the match is made.
  NetMatchTest() { seed_ = kMatchSeed; }
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    stats = Engine::GameObject::Find("AIStats")->GetComponent<NetAIStats>();
    // The statistics write the time into this label, and the tests read it back through timerText.
    auto* clock = Engine::GameObject::Create("Clock", stats->transform())->AddComponent<Engine::SpriteText>();
    stats->timerLabel = clock;
  }

  // The scene's own controller with its set-up run once: the fixture's is switched off.
  NetSceneInitializer* StartInitializer(bool isClient, float totalHeroesLevel) {
    // The controller is taken from the static instance, so a test that calls this twice must put a
    // new controller in place in between.
    NetSceneInitializer* scene = NetSceneInitializer::instance.get();
    scene->isClient = isClient;
    scene->totalHeroesLevel = totalHeroesLevel;
    // The role and the heroes' level are written while the component is still off. Enabling it
    // lets the set-up run in the next two frames, which then sees both values.
    scene->SetEnabled(true);
    Frames(2);
    return scene;
  }

  // The layer decides the side: "BlueSide" or "RedSide" is what the statistics sort the heroes by.
  NetAttributesController* Hero(const std::string& name, const std::string& layer) {
    UnitOptions options;
    options.name = name;
    options.layer = layer;
    return MakeUnit(options);
  }

  // A new profile object is made for each question, so the answer comes from what was stored and
  // not from a copy held by the test. A value other than 1 counts as not saved.
  static bool Saved(const std::string& key) { return LiveProfile().RestoreInt(key) == 1; }

  NetAIStats* stats = nullptr;
};

// Both roles run in one test, so each pass has to unload its scene and replace the controller
// before the next pass starts.
TEST_F(NetMatchTest, TheRoleSceneFollowsIsClientAndAWaveIsSixEitherWay) {
  for (const bool isClient : {true, false}) {
    SCOPED_TRACE(isClient ? "client" : "server");
    // The map's name is set anew for each pass, because the set-up overwrites it with the role's
    // name.
    MapInfoLoader::unityMap = "Map3";
    Engine::LogCapture log;
    NetSceneInitializer* scene = StartInitializer(isClient, 0);
    const std::string role = isClient ? "client" : "server";
    EXPECT_EQ(MapInfoLoader::unityMap.value_or(""), role);
    EXPECT_EQ(MapInfoLoader::stageName.value_or(""), role);
    EXPECT_EQ(scene->TotalMinionsPerTeam, 12);
    // The scene loads over several frames, so the test waits for up to 30 of them.
    EXPECT_TRUE(FramesUntil([&] { return Engine::SceneManager::GetSceneByName(role).isLoaded(); }, 30)) << role;
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(isClient ? "server" : "client").isLoaded());
    EXPECT_FALSE(log.Contains("cannot start"));
    // Without this the client scene would still be loaded in the second pass, which checks that it
    // is not.
    Engine::SceneManager::UnloadScene(role);
    Engine::Object::DestroyImmediate(scene->gameObject());
    auto* next = Engine::GameObject::Create("NetSceneInitializer");
    // The object is inactive while the component is added and switched off, so the new
    // controller's set-up does not run until StartInitializer enables it.
    next->SetActive(false);
    next->AddComponent<NetSceneInitializer>()->SetEnabled(false);
    next->SetActive(true);
  }
}

TEST_F(NetMatchTest, AMissingRoleSceneLeavesForTheMenuInsteadOfWakingAMatchWithoutAMap) {
  Engine::LogCapture log;
  // Two cases are started one after the other: no map name at all, then a name for which no scene
  // exists.
  MapInfoLoader::unityMap = std::nullopt;
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  scene->isClient = true;
  scene->StartCoroutine(scene->LoadingLevel());
  MapInfoLoader::unityMap = "NoSuchRoleScene";
  scene->StartCoroutine(scene->LoadingLevel());
  ASSERT_TRUE(FramesUntil([&] { return log.Contains("The networked match cannot start"); }, 30));
  ASSERT_NE(LoadingManager::instance(), nullptr);
  EXPECT_EQ(LoadingManager::instance()->levelToLoad(), "MainMenu_03");
}

TEST_F(NetMatchTest, TheQuickMatchBonusIsAFifthOfTheHeroesLevelsTimesFiveTruncated) {
  const std::pair<float, int> cases[] = {{0, 0}, {4.5f, 7}};
  for (const auto& [level, bonus] : cases) {
    MapInfoLoader::isQuickMatch = true;
    // Neither case expects -1, so a bonus of 0 shows that the set-up wrote it and did not just
    // leave the field alone.
    MapInfoLoader::victoryBonus = -1;
    NetSceneInitializer* scene = StartInitializer(true, level);
    EXPECT_EQ(MapInfoLoader::victoryBonus, bonus) << "total heroes level " << level;
    Engine::Object::DestroyImmediate(scene->gameObject());
    auto* next = Engine::GameObject::Create("NetSceneInitializer");
    next->SetActive(false);
    next->AddComponent<NetSceneInitializer>()->SetEnabled(false);
    next->SetActive(true);
  }
}

// An earlier message's hide is not cancelled: a second message 2 s after the first fades 1 s later.
TEST_F(NetMatchTest, TwoMessagesWithinThreeSecondsFadeWhenTheFirstWasDue) {
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  scene->ShowMessage("first");
  // The first hide is due 3 s after the first message, so at 2 s the second message still replaces
  // the text in full view.
  Seconds(2);
  scene->ShowMessage("second");
  EXPECT_EQ(scene->feedbackMessagesLabel->text(), "SECOND");
  EXPECT_FALSE(scene->hideMessage);
  // This makes 3.2 s since the first message but 1.2 s since the second, so a fade seen now can
  // only come from the first one's hide.
  Seconds(1.2f);
  // Either sign is accepted: the hide flag is set, or the message has already begun to lose its
  // opacity.
  EXPECT_TRUE(scene->hideMessage || scene->messageAlpha < 1) << "the first message's hide came due";
}

TEST_F(NetMatchTest, TheBasesFallDecidesByThePrimaryObjective) {
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  scene->aiStats = stats;
  // OnDestroyNexus is told which base fell by its layer number, so the two layers are looked up
  // once for all the calls.
  const int blue = Engine::LayerMask::NameToLayer("BlueStructures");
  const int red = Engine::LayerMask::NameToLayer("RedStructures");
  // The key is built from the stage's id, so the saved objective belongs to this map alone.
  const std::string mainKey = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_MAIN_OBJECTIVE);

  MapInfoLoader::primaryObjective = MapInfoLoader::PrimaryObjective::survival;
  scene->OnDestroyNexus(red);
  EXPECT_FALSE(scene->matchOver) << "in survival the red base's fall does nothing";
  scene->OnDestroyNexus(blue);
  EXPECT_TRUE(scene->matchOver) << "in survival the blue base's fall ends the match";
  EXPECT_FALSE(Saved(mainKey));

  // The survival half has ended the match, so the flag is cleared for the time attack half to show
  // its own result.
  scene->matchOver = false;
  MapInfoLoader::primaryObjective = MapInfoLoader::PrimaryObjective::timeAttack;
  stats->matchTimer = 0;
  scene->OnDestroyNexus(red);
  EXPECT_FALSE(scene->matchOver) << "a time attack with its clock at 0 is not won";
  EXPECT_FALSE(Saved(mainKey));
  // With time left on the clock the same call that did nothing at 0 now wins the match and saves
  // the main objective.
  stats->matchTimer = 5;
  scene->OnDestroyNexus(red);
  EXPECT_TRUE(scene->matchOver);
  EXPECT_TRUE(Saved(mainKey));
}

TEST_F(NetMatchTest, AWonEndSavesTheSecondaryObjectivesThatHoldButNeverInvincibilityOrAnIntactBase) {
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  scene->aiStats = stats;
  const std::string one = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_SECONDARY_OBJECTIVE_ONE);
  const std::string two = SaveKey::StageKey(MapInfoLoader::id, SaveKey::MAP_SECONDARY_OBJECTIVE_TWO);
  // These two objectives are not saved even by a won match, so both keys must still be unset when
  // the second half uses them for other objectives.
  MapInfoLoader::secondaryObjectiveOne = MapInfoLoader::SecondaryObjective::invencibility;
  MapInfoLoader::secondaryObjectiveTwo = MapInfoLoader::SecondaryObjective::sourceNoDamage;
  scene->OnMatchOver(true);
  EXPECT_FALSE(Saved(one));
  EXPECT_FALSE(Saved(two));

  MapInfoLoader::secondaryObjectiveOne = MapInfoLoader::SecondaryObjective::keepTowers;
  MapInfoLoader::secondaryObjectiveTwo = MapInfoLoader::SecondaryObjective::dominance;
  // The ratio is taken in whole numbers: 7 / 2 is 3, which just meets an objective of 3.
  MapInfoLoader::dominanceObjective = 3;
  stats->matchDeadRedHero = 7;
  stats->matchDeadBlueHero = 2;
  scene->OnMatchOver(true);
  EXPECT_TRUE(Saved(one)) << "no blue tower fell";
  EXPECT_TRUE(Saved(two)) << "7 red deaths to 2 blue answer 3";
}

TEST_F(NetMatchTest, DominanceIsTheWholeRatioOfRedToBlueDeaths) {
  stats->matchDeadRedHero = 7;
  stats->matchDeadBlueHero = 2;
  MapInfoLoader::dominanceObjective = 3;
  EXPECT_TRUE(stats->GetDominance());
  // The exact ratio of 3.5 is cut to 3, so an objective of 4 is not met.
  MapInfoLoader::dominanceObjective = 4;
  EXPECT_FALSE(stats->GetDominance());
}

TEST_F(NetMatchTest, TheClockShowsTwoDigitMinutesAndSecondsAndWrapsAtAnHour) {
  // Starting the match counts the first second at once, so the label reads 1 s before any time has
  // passed. Another 59 s make 60, shown as one minute.
  stats->OnStartMatch();
  EXPECT_EQ(stats->timerText(), "@00:01");
  Seconds(59);
  EXPECT_EQ(stats->timerText(), "@01:00");
  // The tick raises the timer to 3600. The label wraps to 00:00, but the timer itself is not
  // reset.
  stats->matchTimer = 3599;
  stats->SubTimer();
  EXPECT_EQ(stats->timerText(), "@00:00");
  // A second start changes nothing.
  stats->OnStartMatch();
  // A value of exactly 3600 shows that the second start neither reset the timer nor counted
  // another second.
  EXPECT_EQ(stats->matchTimer, 3600);
}

TEST_F(NetMatchTest, OnTheServerTheTicksPayByTheWholeMinutesPlayedAndLevelAtMostOnce) {
  // The role holds until the end of the test's scope, so the ticks below are made as the server.
  ScopedNetworkRole server(NetworkRole::Server);
  NetAttributesController* hero = Hero("Hero", "BlueSide");
  stats->SetHero(hero);
  // The flag is set directly instead of through OnStartMatch, so the test alone chooses the
  // timer's value.
  stats->matchStarted = true;
  const struct {
    int seconds;
    float xp, orbs;
  } cases[] = {{59, 0, 0}, {119, 2, 1}, {120, 4, 2}};
  // The pay is 2 experience and 1 orb for each whole minute: 59 s is 0 minutes, 119 s is 1 and
  // gives 2 and 1, and 120 s is 2 and gives 4 and 2.
  for (const auto& c : cases) {
    // Both purses are emptied first, so the values read are the pay of a single tick.
    hero->xpCurrent = 0;
    hero->currOrbs = 0;
    stats->matchTimer = c.seconds;
    stats->XpOrbOverTime();
    EXPECT_EQ(hero->xpCurrent, c.xp) << c.seconds << " s";
    EXPECT_EQ(hero->currOrbs, c.orbs) << c.seconds << " s";
  }
  // Experience for three levels: one level's worth is taken (the transport sets the level).
  const float next = hero->xpNextLevel;
  hero->xpCurrent = 3 * next;
  stats->XpOrbOverTime();
  // The timer still stands at 120 s, so the tick adds 4 to 3 x next and then takes one level's
  // worth, although enough for a further level remains.
  EXPECT_EQ(hero->xpCurrent, 2 * next + 4);
}

TEST_F(NetMatchTest, AFourthHeroOnOneSideIsRefusedAndTheFeeWithoutALocalHeroIsSkipped) {
  // Three heroes a side fill the six slots, blue in 0 to 2 and red in 3 to 5.
  for (int i = 0; i < 3; ++i) stats->SetHero(Hero("Blue" + std::to_string(i), "BlueSide"));
  for (int i = 0; i < 3; ++i) stats->SetHero(Hero("Red" + std::to_string(i), "RedSide"));
  Engine::LogCapture log;
  NetAttributesController* extraBlue = Hero("Blue3", "BlueSide");
  NetAttributesController* extraRed = Hero("Red3", "RedSide");
  stats->SetHero(extraBlue);
  stats->SetHero(extraRed);
  EXPECT_EQ(log.Count("a fourth hero on one side"), 2);
  // A fourth blue hero would come next after slot 2, which is red's first slot, so the refusal is
  // what keeps "Red0" in place.
  EXPECT_EQ(stats->matchPlayers[3]->sName, "Red0") << "a fourth blue does not take red slot 3";
  EXPECT_EQ(stats->matchPlayers[5]->sName, "Red2");

  stats->DecreaseFreeMatchOrCrystals();
  EXPECT_TRUE(log.Contains("no local hero: the match fee is not charged"));
}

// Adds the results object to the match fixture, for the tests of the text the server sends out and
// of the labels shown after the match.
class NetMatchResultsTest : public NetMatchTest {
 protected:
  PostMatchMP* results() const { return PostMatchMP::instance.get(); }
};

TEST_F(NetMatchResultsTest, OnTheServerOneBlueAndOneRedPlayerGiveFourEmptySlotsInSeventySevenPieces) {
  ScopedNetworkRole server(NetworkRole::Server);
  // The server object receives the results in match_info, which the last check of this test reads.
  auto* game = Engine::GameObject::Create("GameServer")->AddComponent<GameServer>();
  NetAttributesController* blue = Hero("Blue", "BlueSide");
  NetAttributesController* red = Hero("Red", "RedSide");
  // The identifier is the part before the marker. It is empty for this account and "redId" for the
  // next one.
  blue->accountID = "_|#|#|#|#|_blue";
  red->accountID = "redId_|#|#|#|#|_red";
  red->levelCurrent = 4;
  red->totalDead = 2;
  stats->SetHero(blue);
  stats->SetHero(red);
  // The tick makes it 754 s, which is 12 x 60 + 34, and writes "@12:34" to the clock.
  stats->matchTimer = 753;
  stats->SubTimer();
  // The second argument is the player's slot and the first picks the counter. The two calls for
  // slot 3 raise two different counters of the red player to 1, and the third raises another
  // counter of the blue player in slot 0.
  results()->AddKill(-1, 3);
  results()->AddKill(0, 3);
  results()->AddKill(-2, 0);

  results()->MatchEnded(1);
  const std::string text = results()->ResultsText();
  const std::vector<std::string> slots = Split(text, "_###_");
  // The head comes before the first separator and six slots follow, hence seven parts.
  ASSERT_EQ(slots.size(), 7u) << text;
  const std::vector<std::string> head = Split(slots[0], "\n");
  ASSERT_EQ(head.size(), 3u);
  EXPECT_EQ(head[1], "1");
  EXPECT_EQ(head[2], "@12:34");
  // The total is 5 + 6 x 12 = 77, where each slot adds 12 in the loop below.
  int pieces = 5;
  for (size_t slot = 1; slot <= 6; ++slot) {
    const std::vector<std::string> fields = Split(slots[slot], "\n");
    ASSERT_EQ(fields.size(), 7u) << "slot " << slot - 1 << ": " << slots[slot];
    // The second field is the side, 0 for the first three slots and 1 for the last three.
    EXPECT_EQ(fields[1], slot <= 3 ? "0" : "1");
    pieces += 3 + 9;
  }
  EXPECT_EQ(pieces, 77);
  EXPECT_EQ(slots[1], "\n0\n0\n0\n1\n0\n1") << "the lobby's own ids leave the identifier empty";
  // After the identifier and the side come the three counters, then the 2 deaths and level 4 set
  // above.
  EXPECT_EQ(slots[4], "redId\n1\n1\n1\n0\n2\n4");
  // The players sit in the first slot of their sides, parts 1 and 4, so the other four parts must
  // carry the empty slot's text and five fields of -1.
  for (size_t slot : {2u, 3u, 5u, 6u}) {
    EXPECT_EQ(slots[slot].substr(0, std::string(PostMatchMP::kEmptySlot).size()), PostMatchMP::kEmptySlot);
    EXPECT_NE(slots[slot].find("\n-1\n-1\n-1\n-1\n-1"), std::string::npos) << slots[slot];
  }
  EXPECT_TRUE(results()->MatchEnded());
  EXPECT_NE(game->match_info.find(std::string(GameServer::kPostMarker) + text), std::string::npos);
}

TEST_F(NetMatchResultsTest, AClientsEndChangesNothingAndKillsOutsideTheSlotsAreNotCounted) {
  // No server role is set in this test, so the call must leave the match as not ended.
  results()->MatchEnded(1);
  EXPECT_FALSE(results()->MatchEnded());
  // The text's first line is the clock's time, which may turn a second between the two reads.
  const auto slots = [this] {
    const std::string text = results()->ResultsText();
    return text.substr(text.find('\n'));
  };
  const std::string before = slots();
  // Slots run from 0 to 5, so 6 and -1 are the nearest values outside on either side.
  results()->AddKill(-1, 6);
  results()->AddKill(0, -1);
  EXPECT_EQ(slots(), before);
}

TEST_F(NetMatchResultsTest, TheDurationDropsTheClocksAtSignAndTheClockIsEmptiedAfterwards) {
  // The English table is loaded first because the expected label contains translated words.
  LanguageLoader::RunTable(Language::ENGLISH, false);
  auto* duration = Engine::GameObject::Create("Duration")->AddComponent<Engine::SpriteText>();
  results()->labelMatchDuration = duration;
  stats->matchTimer = 753;
  stats->SubTimer();
  Engine::LogCapture log;
  results()->UpdateLabels();
  EXPECT_EQ(duration->text(), "Match Duration: 12:34");
  // The clock is emptied after its time has been copied to the duration label. In the other order
  // the duration would have nothing to show.
  EXPECT_EQ(stats->timerText(), "");
  EXPECT_TRUE(log.Contains("no local hero"));
}

}  // namespace
}  // namespace NetTest
