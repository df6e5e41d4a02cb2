/*
 * Checks what a change of hit points does to a unit: armour, role factors, limits, death, rewards
 * and respawn. Almost everything goes through SetCurrentHealth, where a negative amount is a hit
 * and a positive one heals, and units start with 500. Service hooks and event listeners record
 * what the unit reports outwards. Death and respawn play out over time, so those tests step frames
 * and seconds between the hit and the check.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/base/Json.h"
#include "platform/engine/Transform.h"
#include "units/DamageTableData.h"
#include "units/HealthManager.h"
#include "units/UnitServices.h"

namespace UnitsTest {
namespace {

class HealthTest : public UnitsFixture {};

TEST_F(HealthTest, ArmourAlwaysLetsAtLeastOnePointThroughAndNeverAddsDamage) {
  struct Case {
    float armor;
    int armorBuff;
    int hit;
    int loss;
  };
  // Fractions of armour are dropped: 4.7 with a buff of 2 blocks 6 of 10, leaving 4. Armour 12
  // would block the whole hit, yet 1 gets through, and armour -3 leaves the hit at 10 instead of
  // raising it to 13.
  const Case cases[] = {{4.7f, 2, -10, 4}, {12, 0, -10, 1}, {-3, 0, -10, 10}, {0, 0, -7, 7}};
  for (const auto& c : cases) {
    auto* unit = MakeAwakeUnit("unit", "Minion", "RedSide");
    unit->armor = c.armor;
    unit->armorBuff = c.armorBuff;
    unit->SetCurrentHealth(c.hit, false, false, nullptr);
    EXPECT_EQ(500 - unit->hpCurrent, c.loss) << "armour " << c.armor;
    Engine::Object::DestroyImmediate(unit->gameObject());
  }
}

TEST_F(HealthTest, HeroAgainstHeroUsesTheRoleFactorRoundedToEven) {
  // The outer key is the attacker's role and the inner key the victim's: Brave hitting Magic deals
  // 1.5 times, Magic hitting Brave half.
  auto asset = DataTableAsset::FromJson(Engine::Json::parse(R"({"damageTable": {
      "Brave": {"Magic": 1.5}, "Magic": {"Brave": 0.5}}})"), "test");
  DamageTableData::Init(asset);
  auto* brave = MakeAwakeUnit("brave", "Hero", "BlueSide");
  auto* magic = MakeAwakeUnit("magic", "Hero", "RedSide");
  auto* minion = MakeAwakeUnit("minion", "Minion", "BlueSide");
  // The role is read from heroStats, so both heroes need one before the first hit.
  brave->heroStats = std::make_shared<HeroStats>();
  brave->heroStats->characterRole = CharacterSynergy::Brave;
  magic->heroStats = std::make_shared<HeroStats>();
  magic->heroStats->characterRole = CharacterSynergy::Magic;

  std::vector<float> factors;
  UnitServices::Install(PlayerControlServices{.controlledUnit = [&] { return brave; }});
  UnitServices::Install(HudServices{.damageNumber = [&](Engine::Vector3, int, float m) { factors.push_back(m); }});
  magic->SetCurrentHealth(-7, true, false, brave);
  // The two halves together pin the rounding: away from zero would give -11 here, and towards zero
  // would give -3 in the next hit.
  EXPECT_EQ(magic->hpCurrent, 490);  // -10.5 goes to the even -10
  brave->SetCurrentHealth(-7, true, false, magic);
  EXPECT_EQ(brave->hpCurrent, 496);  // -3.5 goes to -4
  magic->SetCurrentHealth(-7, true, false, minion);
  EXPECT_EQ(magic->hpCurrent, 483);  // a minion never uses the factor
  magic->SetCurrentHealth(-7, true, false, magic);
  EXPECT_EQ(magic->hpCurrent, 476);  // nor does the unit itself
  // Only the two hits between the heroes produce a damage number; the minion's hit and the
  // self-inflicted one add no entry.
  EXPECT_EQ(factors, (std::vector<float>{1.5f, 0.5f}));
}

TEST_F(HealthTest, HealsStopAtTheMaximumAndDeadOrInvincibleUnitsRefuseChanges) {
  auto* unit = MakeAwakeUnit("unit", "Minion", "BlueSide");
  unit->hpCurrent = 480;
  // 480 + 50 would be 530 and is held at the maximum of 500.
  unit->SetCurrentHealth(50, false, false, nullptr);
  EXPECT_EQ(unit->hpCurrent, 500);

  unit->isInvincible = true;
  unit->SetCurrentHealth(-30, false, false, nullptr);
  EXPECT_EQ(unit->hpCurrent, 500);
  // With both flags set the hit gets through invincibility, where the same amount without them was
  // refused.
  unit->SetCurrentHealth(-30, true, true, nullptr);
  EXPECT_EQ(unit->hpCurrent, 470);
  unit->isInvincible = false;

  unit->SetCurrentHealth(-1000, true, false, nullptr);
  EXPECT_EQ(unit->hpCurrent, 0);
  // Healing does not bring back a dead unit; the hero tests below go through a respawn for that.
  unit->SetCurrentHealth(50, false, false, nullptr);
  EXPECT_EQ(unit->hpCurrent, 0);
}

TEST_F(HealthTest, DeathTellsTheGraphAndParksMinionsAfterTwoSecondsAndHeroesAfterFour) {
  auto* minion = MakeAwakeUnit("minion", "Minion", "RedSide");
  auto* hero = MakeAwakeUnit("hero", "Hero", "RedSide");
  auto* health = hero->gameObject()->AddComponent<HealthManager>();
  hero->healthManager = health;
  hero->respawnHero = 6;  // long enough to be parked first
  Frames(1);
  std::vector<int> damage;
  hero->onReceiveDamage.Add([&](int h) { damage.push_back(h); });
  minion->SetCurrentHealth(-600, true, false, nullptr);
  hero->SetCurrentHealth(-600, true, false, nullptr);
  // Listeners hear the full -600, not the 500 the hero had left.
  EXPECT_EQ(damage, (std::vector<int>{-600}));
  EXPECT_EQ(hero->totalDead, 1);
  // The graph needs a frame to move to its dead state after the hit.
  Frames(1);
  EXPECT_EQ(minion->activeStateName(), "Dead");
  EXPECT_TRUE(hero->behavior()->GetBool("isDead"));
  // Parked units are moved far away, beyond x -5000. After 2.1 s that holds for the minion only,
  // and after about 4.1 s for the hero too.
  Seconds(2.1f);
  EXPECT_LT(minion->transform()->position().x, -5000);
  EXPECT_GT(hero->transform()->position().x, -5000);
  Seconds(2.0f);
  EXPECT_LT(hero->transform()->position().x, -5000);
  EXPECT_TRUE(health->dead);
}

TEST_F(HealthTest, AnEnemyMinionsDeathShowsItsCoinAndLeavesTheGoldToTheResults) {
  Profile& profile = Profile::Create();
  // Read beforehand, so the last check shows that the kill leaves the saved gold untouched.
  const int gold = profile.RestoreInt(SaveKey::GOLD);
  std::vector<int> coins;
  UnitServices::Install(HudServices{.coinEffect = [&](Engine::Vector3, int amount) { coins.push_back(amount); }});
  auto* red = MakeAwakeUnit("red", "Minion", "RedSide");
  auto* blue = MakeAwakeUnit("blue", "Minion", "BlueSide");
  Frames(1);
  red->SetCurrentHealth(-600, true, false, nullptr);
  blue->SetCurrentHealth(-600, true, false, nullptr);
  // One coin for two deaths: the red minion's shows it, the blue one's does not.
  EXPECT_EQ(coins, (std::vector<int>{Constants::GOLD_PER_MINION}));
  EXPECT_EQ(profile.RestoreInt(SaveKey::GOLD), gold);
}

TEST_F(HealthTest, RemovingDamageListenersOneAfterAnotherRemovesExactlyThoseTwo) {
  auto* unit = MakeAwakeUnit("unit", "Minion", "RedSide");
  std::vector<char> heard;
  const int a = unit->onReceiveDamage.Add([&](int) { heard.push_back('a'); });
  const int b = unit->onReceiveDamage.Add([&](int) { heard.push_back('b'); });
  const int c = unit->onReceiveDamage.Add([&](int) { heard.push_back('c'); });
  unit->onReceiveDamage.Add([&](int) { heard.push_back('d'); });
  // The ids must stay valid when other listeners go. Were they list positions, removing the second
  // would shift the rest, and removing the third would then take out 'd' instead of 'c'.
  unit->onReceiveDamage.Remove(b);
  unit->onReceiveDamage.Remove(c);
  unit->SetCurrentHealth(-10, true, false, nullptr);
  EXPECT_EQ(heard, (std::vector<char>{'a', 'd'}));

  heard.clear();
  unit->onReceiveDamage.Remove(a);
  unit->onReceiveDamage.Remove(a);  // a second removal of the same id touches no one else
  unit->SetCurrentHealth(-10, true, false, nullptr);
  EXPECT_EQ(heard, (std::vector<char>{'d'}));
}

TEST_F(HealthTest, HeroRespawnsAtItsSpawnPointWithWaitsGrowingToFifteen) {
  auto* hero = MakeAwakeUnit("hero", "Hero", "BlueSide");
  auto* spawn = Engine::GameObject::Create("BlueSpawn1");
  spawn->transform()->SetPosition({3, 0, 4});
  hero->spawnPoint = spawn->transform();
  Frames(1);
  int respawns = 0;
  hero->onRespawn.Add([&] { ++respawns; });
  std::vector<float> waits;
  for (int death = 1; death <= 3; ++death) {
    // Read before the hit, so it is the wait that this death will use.
    waits.push_back(hero->respawnHero);
    hero->SetCurrentHealth(-1000, true, false, nullptr);
    // The extra 0.2 s lets the respawn finish before the hit points are checked.
    Seconds(hero->respawnHero + 0.2f);
    ASSERT_EQ(hero->hpCurrent, 500) << "death " << death;
  }
  EXPECT_EQ(waits, (std::vector<float>{1, 3, 4}));
  EXPECT_EQ(respawns, 3);
  EXPECT_EQ(hero->activeStateName(), "Idle");
  EXPECT_TRUE(hero->graphIsValid());
  EXPECT_EQ(hero->transform()->position().x, 3);
  std::vector<float> later;
  for (int death = 4; death <= 15; ++death) {
    // Calling RespawnHero directly lengthens the wait without dying and waiting each time.
    hero->RespawnHero();
    later.push_back(hero->respawnHero);
  }
  // later[i] is the wait before death i + 5.
  EXPECT_EQ(later[0], 6);
  // This is the wait before death 13. From the second death on the wait is the death's number plus
  // one, until it stays at 15 from death 14.
  EXPECT_EQ(later[8], 14);
  EXPECT_EQ(later[9], 15);
  EXPECT_EQ(later.back(), 15);
}

TEST_F(HealthTest, DebuffAllOnRespawnKeepsPermanentBuffs) {
  auto* hero = MakeAwakeUnit("hero", "Hero", "BlueSide");
  hero->SetBuff(1, nullptr, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 5, EffectManagement::Permanent, 0, 1, 0,
                true, false);
  hero->SetBuff(2, nullptr, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 7, EffectManagement::Duration, 60, 1,
                0, true, false);
  EXPECT_EQ(hero->armorBuff, 12);
  // Respawning drops the timed 7 although its 60 seconds are not over, and keeps the permanent 5.
  hero->RespawnHero();
  EXPECT_EQ(hero->armorBuff, 5);
}

}  // namespace
}  // namespace UnitsTest
