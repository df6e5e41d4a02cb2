// The networked unit: its set-up, layers, account id and fee, and its play on the server (armour,
// death and kills, levels, respawn) beside the same blows changing nothing on a client.
#include <gtest/gtest.h>

#include <filesystem>

#include "NetFixtures.h"
#include "ScopedNetworkRole.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "network/NetAmmunition.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthManager.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillController.h"
#include "network/NetText.h"
#include "network/PostMatchMP.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/render/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "support/TempFolder.h"

namespace NetTest {
namespace {

// Every test here starts in a match that is already made. Without a guard the role is the shipped
// one, a client, so a test that needs the server's side opens a ScopedNetworkRole itself.
class NetUnitTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
  }
};

// The unit is built asleep because AwakeCharacter derives xpNextLevel from levelCurrent: a level
// written after waking would come too late. Level 3, for instance, must give 470.
TEST_F(NetUnitTest, TheExperienceCurveOfAWokenUnitFollowsItsLevel) {
  const std::pair<int, float> cases[] = {{1, 100}, {2, 260}, {3, 470}, {4, 700}, {5, 950}};
  for (const auto& [level, needed] : cases) {
    UnitOptions options;
    options.awake = false;
    NetAttributesController* unit = MakeUnit(options);
    unit->levelCurrent = level;
    unit->AwakeCharacter();
    EXPECT_EQ(unit->xpNextLevel, needed) << "level " << level;
    // Destroyed at once, so that the unit of the next level does not share the scene with this
    // one.
    Engine::Object::DestroyImmediate(unit->gameObject());
  }
}

// The pool of a ranged unit: ten switched-off copies of its template, and the template left out.
TEST_F(NetUnitTest, ASecondWakeOnlyRepeatsTheClosingSteps) {
  auto* projectile = Engine::GameObject::Create("Arrow")->AddComponent<NetAmmunition>();
  UnitOptions options;
  options.awake = false;
  options.isRanged = true;
  NetAttributesController* unit = MakeUnit(options);
  // Only the template is listed before waking. AwakeCharacter swaps this one entry for ten
  // inactive copies, which is why the loop below compares each of them with the template.
  unit->lstAmmunition = {projectile};
  unit->AwakeCharacter();
  ASSERT_EQ(unit->lstAmmunition.size(), 10u);
  for (const auto& copy : unit->lstAmmunition) {
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), projectile);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
  }
  // The pool and the chosen graph are remembered here so that the second wake can be compared by
  // identity: a rebuilt pool would also hold ten entries, but different ones.
  const auto pool = unit->lstAmmunition;
  Engine::BehaviourGraph* chosen = unit->behavior.get();
  // 42 is a marker. A second wake that ran the full set-up again would overwrite the orbs and lose
  // it.
  unit->currOrbs = 42;
  unit->AwakeCharacter();
  EXPECT_EQ(unit->currOrbs, 42);
  EXPECT_EQ(unit->lstAmmunition, pool);
  EXPECT_EQ(unit->behavior.get(), chosen);
}

TEST_F(NetUnitTest, TheAccountIdTextGivesTheIdAndTheNickname) {
  struct Case {
    std::string text, account, nickname;
  };
  // A text without the separator serves as both id and nickname. With it, the first part is the id
  // and the second the nickname, and a third part is ignored: "id2", "Nick", "dropped" keeps the
  // first two.
  const Case cases[] = {{"player7", "player7", "player7"},
                        {"id1_||||||_Nick", "id1", "Nick"},
                        {"id2_||||||_Nick_||||||_dropped", "id2", "Nick"}};
  // One unit takes all three texts in turn, so each call must replace both fields and leave
  // nothing of the account before.
  NetAttributesController* unit = MakeUnit();
  for (const Case& c : cases) {
    unit->SetAccountID(c.text);
    EXPECT_EQ(unit->accountID, c.account) << c.text;
    EXPECT_EQ(unit->userName, c.nickname) << c.text;
  }
}

TEST_F(NetUnitTest, TheMatchFeeTakesAFreeMatchThenCrystalsAndNothingOnADeviceThatIsNoClient) {
  // The storage is opened on a temporary folder before the profile is created, and closed after
  // the profile is destroyed. The folder is the first local, so its destructor runs last, once the
  // storage has been closed.
  const TestSupport::TempFolder folder("brightmarch-net-fee");
  ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path().string()));
  Profile& profile = Profile::Create();
  NetAttributesController* unit = MakeUnit({.isPlayer = true});
  profile.Save(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING, 1, true);
  EXPECT_TRUE(unit->DecreaseFreeMatchOrCrystal());
  EXPECT_EQ(profile.RestoreInt(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING), 0);

  // The free match was used up above, so this call has to fall back on crystals. A price of 50
  // against a balance of 10 is refused, and the refusal must not take a part payment.
  profile.Save(SaveKey::MULTIPLAYER_CRYSTAL_MATCH_PRICE, 50, true);
  profile.Save(SaveKey::CRYSTALS, 10, true);
  EXPECT_FALSE(unit->DecreaseFreeMatchOrCrystal());
  EXPECT_EQ(profile.RestoreInt(SaveKey::CRYSTALS), 10);

  // With three free matches in hand the fee could be paid, so the refusal below can come only from
  // the role.
  profile.Save(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING, 3, true);
  {
    ScopedNetworkRole neither(NetworkRole::Neither);
    EXPECT_FALSE(unit->DecreaseFreeMatchOrCrystal());
  }
  EXPECT_EQ(profile.RestoreInt(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING), 3);
  Profile::Destroy();
  Engine::PlayerPrefs::Close();
}

TEST_F(NetUnitTest, AMinionOfTheRedSideTellsItsGraphTheRedLayerWhereverItStands) {
  UnitOptions options{.name = "Minion", .tag = "Minion", .layer = "BlueSide", .awake = false};
  NetAttributesController* minion = MakeUnit(options);
  // The side is set against the object's own BlueSide layer, and before waking, because waking is
  // what writes "myLayer" to the graph. Side 1 must win over the layer the object stands on.
  minion->minionSide = 1;
  minion->AwakeCharacter();
  EXPECT_EQ(GraphOf(*minion).GetInt("myLayer"), Engine::LayerMask::NameToLayer("RedSide"));
}

TEST_F(NetUnitTest, ArmourOnTheServerTakesItsShareAndOnAClientNothingChanges) {
  struct Case {
    float armor;
    int armorBuff;
    int hit;
    int loss;
  };
  // Each blow is 10. Armour 3.7 with a buff of 2 takes 5, leaving 5; armour 15 exceeds the blow,
  // yet one point still lands; armour -4 does not enlarge the blow, so exactly 10 is lost.
  const Case cases[] = {{3.7f, 2, -10, 5}, {15, 0, -10, 1}, {-4, 0, -10, 10}};
  for (const Case& c : cases) {
    NetAttributesController* unit = MakeUnit({.tag = "Minion"});
    unit->armor = c.armor;
    unit->armorBuff = c.armorBuff;
    // The same blow falls on the same unit twice, first as a client and then as the server. The
    // first must leave 500 untouched, otherwise the difference measured after the second would
    // hold both.
    unit->SetCurrentHealth(c.hit, 0, false, false);
    EXPECT_EQ(unit->hpCurrent, 500) << "a client changes no hit points";
    {
      ScopedNetworkRole server(NetworkRole::Server);
      unit->SetCurrentHealth(c.hit, 0, false, false);
    }
    EXPECT_EQ(500 - unit->hpCurrent, c.loss) << "armour " << c.armor;
    Engine::Object::DestroyImmediate(unit->gameObject());
  }
}

TEST_F(NetUnitTest, AHealStopsAtTheMaximum) {
  ScopedNetworkRole server(NetworkRole::Server);
  NetAttributesController* unit = MakeUnit({.tag = "Minion", .hp = 100});
  unit->hpCurrent = 90;
  // 90 + 50 would be 140; the result is held at hpMax, 100.
  unit->SetCurrentHealth(50, 0, false, false);
  EXPECT_EQ(unit->hpCurrent, 100);
}

// A player's kill counts in the results; a tower's (-2) does not.
TEST_F(NetUnitTest, AKillCountsForThePlayerSlotThatDealtIt) {
  ScopedNetworkRole server(NetworkRole::Server);
  PostMatchMP* results = PostMatchMP::instance.get();
  ASSERT_TRUE(results);
  NetAttributesController* byTower = MakeUnit({.name = "Minion1", .tag = "Minion", .layer = "RedSide"});
  // The second argument says who dealt the blow: -2 matches no player slot, while 3 below is the
  // slot to be credited. The blow is far above the unit's hit points, and the remainder is held at
  // 0 instead of going negative.
  byTower->SetCurrentHealth(-1000, -2, true, false);
  EXPECT_EQ(byTower->hpCurrent, 0);
  EXPECT_TRUE(byTower->isDead);
  NetAttributesController* byPlayer = MakeUnit({.name = "Minion2", .tag = "Minion", .layer = "RedSide"});
  byPlayer->SetCurrentHealth(-1000, 3, true, false);
  // All slots are read after both kills, so a tower's kill credited to any slot would show up, as
  // would a minion counted as a structure.
  for (int slot = 0; slot < PostMatchMP::kSlots; ++slot) {
    EXPECT_EQ(results->iMinionKills[slot], slot == 3 ? 1 : 0) << "slot " << slot;
    EXPECT_EQ(results->iStructuresDestroyed[slot], 0);
  }
}

TEST_F(NetUnitTest, ALevelGainPlaysItsEffectsButRaisesNoLevel) {
  NetAttributesController* hero = MakeUnit();
  hero->levelCurrent = 3;
  Engine::LogCapture log;
  hero->SetLevel(5);
  // Going from 3 to 5 is two levels, and the log line must appear once for each of them, although
  // levelCurrent stays at 3.
  EXPECT_EQ(log.Count("NetAttributesController: IncreaseStats: checar se creator;"), 2);
  EXPECT_EQ(hero->levelCurrent, 3);
  EXPECT_TRUE(hero->bLeveledUp);
}

// One "under attack" message and one alert of 12 blinks for two blows within 15 s.
TEST_F(NetUnitTest, ABlueTowerHitTwiceSoonShowsOneMessageAndOneAlert) {
  ScopedNetworkRole server(NetworkRole::Server);
  // The tower stays asleep until its marker, health manager and alert material are in place,
  // because waking records the marker's material as the one to return to.
  UnitOptions options{.name = "Tower", .tag = "Tower", .layer = "BlueStructures", .awake = false};
  NetAttributesController* tower = MakeUnit(options);
  auto* marker = Engine::GameObject::Create("marker", tower->transform());
  auto* markerRenderer = marker->AddComponent<Engine::MeshRenderer>();
  const Engine::MaterialPtr original = markerRenderer->sharedMaterial();
  tower->gameObject()->AddComponent<NetHealthManager>()->mapX = marker->transform();
  tower->minimapAlertMaterial = Engine::Material::Create("alert");
  tower->AwakeCharacter();
  ASSERT_EQ(tower->minimapOriginalMaterial, original);
  auto* label = NetSceneInitializer::instance->feedbackMessagesLabel.get();
  tower->SetCurrentHealth(-10, 0, false, false);
  EXPECT_EQ(label->Text(), NetText::Upper(Strings::EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK.str()));
  // Emptied so that a second message, even one with the same text, could not pass unnoticed.
  label->SetText("");
  int swaps = 0;
  Engine::MaterialPtr shown = markerRenderer->sharedMaterial();
  // 360 frames are six seconds at 60 frames a second. The second blow comes at frame 60, one
  // second in and well within the 15 s.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    if (frame == 60) tower->SetCurrentHealth(-10, 0, false, false);
    Frames(1);
    // Counts changes of material, not frames: alert on is one and alert off another. Twelve
    // changes are six of each, an even number, so the marker ends on its original material. A
    // second alert would push the count past 12.
    if (markerRenderer->sharedMaterial() != shown) ++swaps;
    shown = markerRenderer->sharedMaterial();
  }
  EXPECT_EQ(label->Text(), "") << "a second blow within 15 s shows no message";
  EXPECT_EQ(swaps, 12);
  EXPECT_EQ(markerRenderer->sharedMaterial(), original);
}

TEST_F(NetUnitTest, EachRespawnMakesTheNextWaitFiveSecondsLonger) {
  ScopedNetworkRole server(NetworkRole::Server);
  NetAttributesController* hero = MakeUnit();
  EXPECT_EQ(hero->respawnHero, 10);
  for (float next : {15.0f, 20.0f}) {
    // The hero has to die before each respawn. RespawnHero refills the hit points and raises the
    // wait from 10 to 15 on the first round, then to 20 on the second.
    hero->SetCurrentHealth(-1000, -1, true, false);
    hero->RespawnHero();
    EXPECT_EQ(hero->respawnHero, next);
    EXPECT_EQ(hero->hpCurrent, hero->hpMax);
  }
}

TEST_F(NetUnitTest, ARangedAttackOnAClientFiresNothing) {
  auto* projectile = Engine::GameObject::Create("Arrow")->AddComponent<NetAmmunition>();
  UnitOptions options{.isRanged = true, .awake = false};
  NetAttributesController* archer = MakeUnit(options);
  archer->lstAmmunition = {projectile};
  archer->AwakeCharacter();
  NetAttributesController* enemy = MakeUnit({.name = "Enemy", .layer = "RedSide", .at = {0, 0, 3}});
  GraphOf(*archer).SetObject("Opponent", enemy->gameObject());
  // No role is set, so this runs as a client. The enemy is only 3 units away and already the
  // graph's opponent, so a shot does not fail for want of a target; shootIndex at 0 shows that no
  // copy was taken from the pool.
  archer->Attack(0, true);
  for (const auto& copy : archer->lstAmmunition) EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_EQ(archer->shootIndex, 0);
}

TEST_F(NetUnitTest, TheCooldownSettersOnlyLogAndRefuseASlotOutsideTheUnits) {
  NetAttributesController* hero = MakeUnit();
  // The capture starts after the unit is made, so lines logged while it woke are not counted.
  Engine::LogCapture log;
  hero->SetCooldown(1, 5);
  hero->SetCooldownItem(4, 5);
  hero->SetCooldown(7, 5);
  // Slot 1 accounts for the single line: the call for slot 7 is turned away with its own message
  // before it gets this far.
  EXPECT_EQ(log.Count("NetAttributesController: SetCoolDown;"), 1);
  EXPECT_EQ(log.Count("NetAttributesController: SetCooldownItem;"), 1);
  EXPECT_TRUE(log.Contains("SetCooldown: refused slot 7"));
  EXPECT_EQ(hero->cooldownToCast[1], 0) << "no cooldown starts";
}

// The steps only the server makes, each tried on the server and on a client.
TEST_F(NetUnitTest, TheServerStepsActOnTheServerOnly) {
  for (const NetworkRole role : {NetworkRole::Server, NetworkRole::Client}) {
    ScopedNetworkRole as(role);
    const bool server = role == NetworkRole::Server;
    SCOPED_TRACE(server ? "server" : "client");
    NetAttributesController* hero = MakeUnit({.isPlayer = true});
    hero->damage = 12.7f;
    hero->damageBuff = 3;
    // Zeroed first, so that the client's expected 0 proves RefreshDamage wrote nothing. On the
    // server 12.7 and the buff of 3 give 15, the fraction being dropped.
    GraphOf(*hero).SetInt("damage", 0);
    hero->RefreshDamage();
    EXPECT_EQ(GraphOf(*hero).GetInt("damage"), server ? 15 : 0);

    auto* projectile = Engine::GameObject::Create("Arrow")->AddComponent<NetAmmunition>();
    NetAttributesController* archer = MakeUnit({.name = "Archer", .isRanged = true});
    // The archer is already awake when it gets its template, so its pool has not been built.
    // ServerShot must fill it before it can fire, and does so in either role.
    archer->lstAmmunition = {projectile};
    NetAttributesController* enemy = MakeUnit({.name = "Enemy", .layer = "RedSide", .at = {0, 0, 30}});
    GraphOf(*archer).SetObject("Opponent", enemy->gameObject());
    archer->netOpponent = enemy->gameObject();
    GraphOf(*archer).SetInt("damage", 9);
    archer->ServerShot();
    ASSERT_EQ(archer->lstAmmunition.size(), 10u) << "a single pooled shot fills the pool first";
    EXPECT_TRUE(archer->hasShot);
    // The graph's damage of 9 reaches the arrow as -9, since a negative amount is what takes hit
    // points away. On a client the shot is still marked as made, but the arrow carries no damage.
    EXPECT_EQ(archer->lstAmmunition[0]->damage, server ? -9 : 0);

    Engine::LogCapture log;
    hero->skillController->StartSkillController();
    EXPECT_EQ(log.Count("NetSkillController: StartSkillController(): Net instantiate;"), server ? 4 : 0);
  }
}

// A server drops a local hero 30 s after it wakes unless something postpones it; a client pings.
TEST_F(NetUnitTest, TheServerDisconnectsAWokenLocalHeroAfterThirtySeconds) {
  ScopedNetworkRole server(NetworkRole::Server);
  NetAttributesController* hero = MakeUnit({.isPlayer = true});
  // One second short of the limit the hero must still be connected. The wait that follows allows
  // 120 frames, about two seconds, so the drop has to fall between roughly 29 and 31 s.
  Seconds(29);
  EXPECT_FALSE(hero->disconnected);
  EXPECT_TRUE(FramesUntil([&] { return hero->disconnected; }, 2 * 60));
  EXPECT_EQ(hero->transform()->position(), (Engine::Vector3{-5000, 2000, 8000}));
}

TEST_F(NetUnitTest, TheLocalHudFollowsOnlyAClientsOwnHero) {
  auto* label = Engine::GameObject::Find("UI Root/HeroHUDHP")->GetComponent<Engine::SpriteText>();
  NetAttributesController* hero = MakeUnit({.isPlayer = true, .hp = 80});
  hero->RefreshHPLabel();
  EXPECT_EQ(label->Text(), "80/80");
  hero->hpCurrent = 40;
  {
    // The hit points have already changed to 40, so the old text surviving this refresh shows that
    // the role alone held it back; the same call as a client then updates it.
    ScopedNetworkRole neither(NetworkRole::Neither);
    hero->RefreshHPLabel();
  }
  EXPECT_EQ(label->Text(), "80/80");
  hero->RefreshHPLabel();
  EXPECT_EQ(label->Text(), "40/80");
}

}  // namespace
}  // namespace NetTest
