/*
 * Checks the helpers around units: the damage table, random ranges, the healing altar, skins,
 * sounds, structure warnings and the respawn label. Calls that would reach the hero's brain, the
 * lanes or the HUD go through UnitServices, where a test installs lambdas that count or record
 * them. Several pieces keep static state, namely the damage table, the profile, the audio manager
 * instance and Constants::VERSION, so the tests reset or restore what they change, or depend on
 * starting without it. Trigger and tick methods of the altar are called directly rather than
 * waiting for physics or timers.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "units/AltarRegeneration.h"
#include "units/AudioManager.h"
#include "units/DamageTableData.h"
#include "units/GameRandom.h"
#include "units/SkinAttributes.h"
#include "units/SkinTemplate.h"
#include "units/UnitServices.h"

namespace UnitsTest {
namespace {

// Wraps inline JSON as a table asset, so a test can state the exact rows it depends on.
std::shared_ptr<DataTableAsset> Table(const char* json) {
  return DataTableAsset::FromJson(Engine::Json::parse(json), "test");
}

// The outer key is the first argument of GetModifier and the inner key the second, whatever their
// letter case. Pairs are one-way: Brave to Nature is 1.5, while Nature to Brave has no entry and
// falls back to the neutral 1. The table is static, hence the reset at both ends.
TEST(DamageTableData, RolesAreNormalisedAndPairsAreOrdered) {
  DamageTableData::ResetForTests();
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Brave, CharacterSynergy::Nature), 1);  // no Init
  DamageTableData::Init(Table(R"({"damageTable": {
      "nature": {"HOLY": 1.25, "comment": 3},
      "HOLY": {"brave": 0.75, "Magic": "strong"},
      "Brave": {"Nature": 1.5},
      "Spare": {"Brave": 2}}})"));
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Nature, CharacterSynergy::Holy), 1.25f);
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Holy, CharacterSynergy::Brave), 0.75f);
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Holy, CharacterSynergy::Magic), 1);  // not a number
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Brave, CharacterSynergy::Nature), 1.5f);
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Nature, CharacterSynergy::Brave), 1);
  // Without a reset in between, a second Init leaves the loaded table alone, so 1.5 stays and 9 is
  // ignored.
  DamageTableData::Init(Table(R"({"damageTable": {"Brave": {"Nature": 9}}})"));
  EXPECT_EQ(DamageTableData::GetModifier(CharacterSynergy::Brave, CharacterSynergy::Nature), 1.5f);  // first wins
  EXPECT_EQ(DamageTableData::UppercaseFirst("bRAVE"), "Brave");
  EXPECT_EQ(DamageTableData::UppercaseFirst(""), "");
  DamageTableData::ResetForTests();
}

TEST(DamageTableData, PackagedTableLoads) {
  DamageTableData::ResetForTests();
  auto asset = DataTableAsset::FromResource("Tables/damageTable");
  ASSERT_TRUE(asset);
  DamageTableData::Init(asset);
  // Only the direction of the advantage is checked, so the packaged values can be tuned without
  // touching this test.
  EXPECT_GT(DamageTableData::GetModifier(CharacterSynergy::Brave, CharacterSynergy::Nature), 1);
  DamageTableData::ResetForTests();
}

// An empty range returns its lower bound, so Range(3, 3) is 3 and not an error. Range(0, 1) has 0
// as its single possible result.
TEST(GameRandom, IntegerRangeExcludesMax) {
  EXPECT_EQ(GameRandom::Range(3, 3), 3);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(GameRandom::Range(0, 1), 0);
    const int r = GameRandom::Range(0, 4);
    EXPECT_TRUE(r >= 0 && r < 4);
  }
}

class ServicesTest : public UnitsFixture {
 protected:
  // Builds a blue altar unless the test changes altarTeam afterwards. effectHP is a percentage of
  // the unit's maximum health, not an amount of points.
  AltarRegeneration* Altar() {
    auto* object = Engine::GameObject::Create("AltarRegenerationBlue");
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->radius = 3;
    sphere->isTrigger = true;
    auto* altar = object->AddComponent<AltarRegeneration>();
    altar->effectHP = 10;
    altar->effectFrequency = 1;
    return altar;
  }
};

TEST_F(ServicesTest, AltarHealsItsSideAndADeadMemberDoesNotBlockTheOthers) {
  auto* altar = Altar();
  auto* dead = MakeAwakeUnit("dead", "Hero", "BlueSide");
  auto* hurt = MakeAwakeUnit("hurt", "Hero", "BlueSide");
  auto* enemy = MakeAwakeUnit("enemy", "Hero", "RedSide");
  Frames(1);
  // The buff counts towards the maximum: 10% of 455 + 20 is 47.5, rounded up to 48, so 100 becomes
  // 148.
  hurt->hpMaxBuff = 20;
  hurt->hpMax = 455;
  hurt->hpCurrent = 100;
  int idles = 0;
  UnitServices::Install(ComputerHeroServices{.brainSetIdle = [&](AttributesController&) { ++idles; }});
  auto* deadCollider = dead->gameObject()->AddComponent<Engine::SphereCollider>();
  auto* hurtCollider = hurt->gameObject()->AddComponent<Engine::SphereCollider>();
  auto* enemyCollider = enemy->gameObject()->AddComponent<Engine::SphereCollider>();
  altar->OnTriggerEnter(deadCollider);
  altar->OnTriggerEnter(hurtCollider);
  altar->OnTriggerEnter(hurtCollider);
  altar->OnTriggerEnter(enemyCollider);
  // Two members out of four calls: the second entry of the same unit adds nothing, and the red
  // unit is refused by a blue altar.
  EXPECT_EQ(altar->team.size(), 2u);
  // The hero dies after it has joined, so it is still first in the team when the altar ticks. The
  // pass has to step over it and go on to the hurt one.
  dead->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Morto"));
  altar->SkillPass1();
  EXPECT_EQ(hurt->hpCurrent, 148);  // ceil(47.5)
  EXPECT_EQ(idles, 1);
}

TEST_F(ServicesTest, FullComputerHeroGoesBackToItsLane) {
  auto* altar = Altar();
  auto* hero = MakeAwakeUnit("hero", "Hero", "RedSide");
  altar->altarTeam = AltarRegeneration::AltarSide::Red;
  Frames(1);
  auto* marker = Engine::GameObject::Create("marker");
  hero->behavior()->SetObject("target", marker);
  hero->LaneNumber = 2;
  auto* waypoint = Engine::GameObject::Create("B0");
  waypoint->transform()->SetPosition({7, 0, 9});
  // Starts as true so that the later check also proves the lane service was called, and with false
  // for a red hero.
  bool askedBlue = true;
  // Answers only for lane 2 and index 0; a request for another lane or waypoint gets null, and the
  // marker would not end up at x = 7.
  UnitServices::Install(LaneServices{.laneWaypoint = [&](int lane, bool blue, int index) -> Engine::GameObject* {
    askedBlue = blue;
    return lane == 2 && index == 0 ? waypoint : nullptr;
  }});
  int finds = 0;
  UnitServices::Install(ComputerHeroServices{.brainSetFindMinions = [&](AttributesController&) { ++finds; }});
  altar->OnTriggerEnter(hero->gameObject()->AddComponent<Engine::SphereCollider>());
  altar->SkillPass1();
  EXPECT_FALSE(askedBlue);
  // The hero is redirected by moving the marker object its graph already holds as "target", which
  // then sits on the first waypoint of the lane.
  EXPECT_EQ(marker->transform()->position().x, 7);
  EXPECT_EQ(finds, 1);
}

TEST_F(ServicesTest, SavedSkinChoiceIsKeptForThePlayersHero) {
  Profile::Create();
  // The choice has to be saved before AwakeCharacter, which is where the hero picks its skin up.
  Profile::instance()->Save("Ravager" + SaveKey::SKIN_ID, 1, true);
  auto* object = Engine::GameObject::Create("hero");
  object->SetTag("Hero");
  object->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
  auto* skins = Engine::GameObject::Create("Skins", object->transform());
  Engine::GameObject::Create("Default", skins->transform())->AddComponent<SkinAttributes>();
  Engine::GameObject::Create("Golden", skins->transform())->AddComponent<SkinAttributes>();
  auto* hero = object->AddComponent<AttributesController>();  // the skins are found at creation
  hero->sName = "Ravager";
  hero->heroSlot = 1;
  ASSERT_EQ(hero->skinsList.size(), 2u);
  hero->AwakeCharacter();
  EXPECT_EQ(hero->skinIndex(), 1);
  // Waking the hero must not write a default over the saved choice.
  EXPECT_EQ(Profile::instance()->RestoreInt("Ravager" + SaveKey::SKIN_ID), 1);
  // With two skins, index 5 is out of range and falls back to the first.
  hero->SetSkinIndex(5);
  EXPECT_EQ(hero->skinIndex(), 0);
}

TEST_F(ServicesTest, SoundsFarFromTheListenerAreDroppedAndLoopsRestore) {
  Engine::GameObject::Create("AudioListener");
  auto* service = Engine::GameObject::Create("AudioManager");
  auto* manager = service->AddComponent<AudioManager>();
  ASSERT_EQ(AudioManager::instance, manager);
  // The volume of 0.6 is deliberately not full, so restoring a loop to 1 instead of its own volume
  // would show up.
  auto source = [](const char* name, float x) {
    auto* object = Engine::GameObject::Create(name);
    object->transform()->SetPosition({x, 0, 0});
    auto* s = object->AddComponent<Engine::AudioSource>();
    s->volume = 0.6f;
    return s;
  };
  // The two sources sit just inside and just outside a hearing distance of about 5 from the
  // listener at the origin.
  auto* near = source("near", 4.9f);
  auto* far = source("far", 5.1f);
  const auto tone = AudioManager::LoadClip("tone:440:0.5");
  manager->Play(near, tone, true);
  manager->Play(far, tone, true);
  EXPECT_TRUE(manager->isRemembered(near));
  // A dropped sound leaves no trace: it is not remembered for LoopSounds, and its source gets no
  // clip.
  EXPECT_FALSE(manager->isRemembered(far));
  EXPECT_EQ(far->clip(), nullptr);
  // The fourth argument skips the distance check, so the same far source now receives the clip.
  manager->Play(far, tone, false, true);
  EXPECT_EQ(far->clip(), tone);
  // Switching loops off mutes the remembered source; switching them on gives back the volume it
  // had before.
  manager->LoopSounds(false);
  EXPECT_EQ(near->volume, 0);
  manager->LoopSounds(true);
  EXPECT_FLOAT_EQ(near->volume, 0.6f);
  manager->TurnOffSoundFX();
  manager->Play(near, tone, true);
  EXPECT_EQ(Profile::instance(), nullptr);  // no profile: settings stay in memory
  Engine::Object::DestroyImmediate(service);
  EXPECT_EQ(AudioManager::instance, nullptr);
}

}  // namespace
}  // namespace UnitsTest

namespace UnitsTest {
namespace {

TEST_F(ServicesTest, SkinPricesFollowTheEditionAndOwnershipIsSaved) {
  // The edition is a global, so it is put back after the price checks for the tests that follow.
  const auto edition = Constants::VERSION;
  Constants::VERSION = Constants::VERSIONS::PREMIUM;
  SkinTemplate cheap, dear, gold;
  cheap.price = 249;
  dear.price = 250;
  gold.price = 900;
  gold.isGold = true;
  // SetSkin runs twice on each skin to show that conversion happens once. The premium edition
  // turns a price under 250 into 5000 gold and 250 into 7300, while a skin already priced in gold
  // keeps its 900.
  for (auto* skin : {&cheap, &dear, &gold}) {
    skin->SetSkin();
    skin->SetSkin();
  }
  EXPECT_TRUE(cheap.isGold && dear.isGold);
  EXPECT_EQ(cheap.price, 5000);
  EXPECT_EQ(dear.price, 7300);
  EXPECT_EQ(gold.price, 900);
  Constants::VERSION = Constants::VERSIONS::FREEMIUM;
  SkinTemplate crystals;
  crystals.isGold = true;
  crystals.price = 300;
  // In the freemium edition the gold flag is dropped and the number stays as it is.
  crystals.SetSkin();
  EXPECT_FALSE(crystals.isGold);
  EXPECT_EQ(crystals.price, 300);
  Constants::VERSION = edition;

  Profile::Create();
  SkinTemplate owned;
  owned.skinID = "skin_orc_1";
  EXPECT_FALSE(owned.unlocked());
  owned.SetUnlocked(true);
  EXPECT_EQ(Profile::instance()->RestoreInt("skin_orc_1"), 1);
  // A second object with the same skinID sees the purchase, which shows that ownership is read
  // from the profile and not held by the object alone.
  SkinTemplate fresh;
  fresh.skinID = "skin_orc_1";
  EXPECT_TRUE(fresh.unlocked());
}

TEST_F(ServicesTest, StructureUnderAttackWarnsOnceAndBlinksTwelveTimes) {
  auto* tower = MakeUnit("BlueTower1", "Tower", "BlueStructures");
  tower->AwakeCharacter();
  tower->minimapAlertEnabled = true;
  std::vector<std::string> banners;
  UnitServices::Install(HudServices{.showMessage = [&](const std::string& text) { banners.push_back(text); }});
  tower->CheckDamagedMessages();
  // The second hit arrives while the alert is still running, so it must not raise another banner.
  tower->CheckDamagedMessages();
  EXPECT_EQ(banners.size(), 1u);
  EXPECT_TRUE(tower->IsInvoking("MinimapAttackedFeedback"));
  // Four seconds are enough for the blinking to finish; it then cancels its own repeating call,
  // hides the alert and sets the counter back to 0, ready for the next attack.
  Seconds(4);
  EXPECT_FALSE(tower->IsInvoking("MinimapAttackedFeedback"));
  EXPECT_FALSE(tower->minimapAlert);
  EXPECT_EQ(tower->minimapFeedbackRepeated, 0);
}

// 2.5 gives 3 here, where rounding halves to even, as the experience curve does, would give 2.
TEST(RespawnLabel, RoundsHalvesUp) {
  EXPECT_EQ(AttributesController::RespawnLabel(2.6f), 3);
  EXPECT_EQ(AttributesController::RespawnLabel(2.5f), 3);
  EXPECT_EQ(AttributesController::RespawnLabel(2.4f), 2);
}

}  // namespace
}  // namespace UnitsTest
