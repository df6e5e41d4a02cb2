/*
 * Drives melee hits, homing projectiles and collider contacts between units and checks the damage
 * and state they leave. An attacker takes its damage and its target from the behaviour graph
 * variables "damage" and "Opponent", so a test sets those first and then calls Attack or
 * RangedAttack. Projectile tests also need a pooled shell, and they step frames because the hit
 * lands later than the call. Losses are measured against the 500 hit points of a freshly awoken
 * unit.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "units/Ammunition.h"
#include "units/ColliderAttack.h"

namespace UnitsTest {
namespace {

class AttacksTest : public UnitsFixture {
 protected:
  // The side and the ranged flag are in place before AwakeCharacter runs; the graph's damage is
  // written after it.
  AttributesController* Attacker(int graphDamage, bool ranged) {
    auto* unit = MakeUnit("attacker", "Minion", "RedSide");
    unit->minionSide = 1;
    unit->isRanged = ranged;
    unit->AwakeCharacter();
    unit->behavior()->SetInt("damage", graphDamage);
    return unit;
  }
  // Replaces the pool with one inactive shell, so slot 0 is the whole pool.
  Ammunition* GiveProjectile(AttributesController* unit, float speed = 30) {
    auto* shell = Engine::GameObject::Create("shell");
    auto* ammo = shell->AddComponent<Ammunition>();
    ammo->speed = speed;
    shell->SetActive(false);
    unit->lstAmmunition = {ammo};
    return ammo;
  }
};

TEST_F(AttacksTest, MeleeDamageIsClampedToOneAndFiftyTwoBeforeArmour) {
  // Pairs of graph damage and expected loss: 0 is raised to 1, 10 passes unchanged, 80 and 90 both
  // stop at 52.
  const std::pair<int, int> cases[] = {{0, 1}, {10, 10}, {80, 52}, {90, 52}};
  for (const auto& [graphDamage, loss] : cases) {
    auto* attacker = Attacker(graphDamage, false);
    auto* victim = MakeAwakeUnit("victim", "Minion", "BlueSide");
    attacker->behavior()->SetObject("Opponent", victim->gameObject());
    int reported = 0;
    attacker->onAttack.Add([&](int d) { reported = d; });
    attacker->Attack(0, false);
    EXPECT_EQ(500 - victim->hpCurrent, loss) << "graph damage " << graphDamage;
    // The listener gets the signed change, so graph damage 90 is reported as -52.
    EXPECT_EQ(reported, -loss);
    Engine::Object::DestroyImmediate(attacker->gameObject());
    Engine::Object::DestroyImmediate(victim->gameObject());
  }
}

TEST_F(AttacksTest, MeleeSkipsAMissingOrInvalidTarget) {
  auto* attacker = Attacker(10, false);
  attacker->Attack(0, false);  // no opponent
  auto* victim = MakeAwakeUnit("victim", "Minion", "BlueSide");
  victim->behavior()->SetBool("isValid", false);
  attacker->behavior()->SetObject("Opponent", victim->gameObject());
  attacker->Attack(0, false);
  EXPECT_EQ(victim->hpCurrent, 500);
}

TEST_F(AttacksTest, ProjectileHomesOnItsTargetAndDealsTheClampedDamage) {
  for (const auto& [graphDamage, loss] : {std::pair{0, 1}, std::pair{90, 52}}) {
    auto* attacker = Attacker(graphDamage, true);
    auto* ammo = GiveProjectile(attacker);
    auto* victim = MakeAwakeUnit("victim", "Minion", "BlueSide");
    victim->transform()->SetPosition({10, 0, 0});
    attacker->behavior()->SetObject("Opponent", victim->gameObject());
    attacker->RangedAttack();
    EXPECT_TRUE(attacker->hasShot);
    EXPECT_TRUE(ammo->activated);
    Frames(5);
    // The target shifts by 4 along z after launch, so the hit has to come from following it and
    // not from the position it had when fired on.
    victim->transform()->SetPosition({10, 0, 4});  // moves in flight
    Frames(60);
    EXPECT_EQ(500 - victim->hpCurrent, loss);
    EXPECT_FALSE(ammo->activated);
    // The hit ends the flight at once, but the shell's object is expected to be inactive only
    // after this further wait.
    Seconds(3.1f);
    EXPECT_FALSE(ammo->gameObject()->activeSelf());
    Engine::Object::DestroyImmediate(attacker->gameObject());
    Engine::Object::DestroyImmediate(victim->gameObject());
    Engine::Object::DestroyImmediate(ammo->gameObject());
  }
}

TEST_F(AttacksTest, ShotAtAnInvisibleUnitIsRefusedAndTheProjectileGoesBack) {
  auto* attacker = Attacker(10, true);
  auto* ammo = GiveProjectile(attacker);
  auto* victim = MakeAwakeUnit("victim", "Minion", "BlueSide");
  victim->isInvisible = true;
  attacker->behavior()->SetObject("Opponent", victim->gameObject());
  attacker->Attack(0, false);
  EXPECT_FALSE(attacker->hasShot);
  EXPECT_FALSE(ammo->activated);
  EXPECT_FALSE(ammo->gameObject()->activeSelf());
  // A refused shot leaves the index on the slot it would have used.
  EXPECT_EQ(attacker->shootIndex, 0);
}

TEST_F(AttacksTest, TargetDestroyedInFlightEndsTheShotSafely) {
  auto* attacker = Attacker(10, true);
  // The low speed over a distance of 20 keeps the shell in the air through the few frames before
  // the target goes.
  auto* ammo = GiveProjectile(attacker, 5);
  auto* victim = MakeAwakeUnit("victim", "Minion", "BlueSide");
  victim->transform()->SetPosition({20, 0, 0});
  attacker->behavior()->SetObject("Opponent", victim->gameObject());
  attacker->RangedAttack();
  Frames(3);
  Engine::Object::Destroy(victim->gameObject());
  Frames(3);
  EXPECT_FALSE(ammo->activated);
  EXPECT_FALSE(ammo->gameObject()->activeSelf());
}

TEST_F(AttacksTest, RangedUnitWithoutAPoolFiresNothing) {
  auto* unit = Attacker(5, true);
  EXPECT_TRUE(unit->lstAmmunition.empty());
  unit->RangedAttack();
  EXPECT_FALSE(unit->hasShot);
}

TEST_F(AttacksTest, ColliderContactWithAnEnemyNamesTheOpponent) {
  auto* red = MakeUnit("red", "Minion", "RedSide");
  red->minionSide = 1;
  auto* contact = red->gameObject()->AddComponent<ColliderAttack>();
  red->AwakeCharacter();
  auto* blue = MakeAwakeUnit("blue", "Minion", "BlueSide");
  auto* friendUnit = MakeAwakeUnit("friend", "Minion", "RedSide");
  auto* blueCollider = blue->gameObject()->AddComponent<Engine::SphereCollider>();
  auto* friendCollider = friendUnit->gameObject()->AddComponent<Engine::SphereCollider>();
  friendUnit->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("RedSide"));
  // The friend touches first: once the enemy has been named, a null Opponent could no longer show
  // that friends are ignored.
  contact->OnCollisionStay(friendCollider);
  EXPECT_EQ(red->behavior()->GetObject("Opponent"), nullptr);
  contact->OnCollisionStay(blueCollider);
  EXPECT_EQ(red->behavior()->GetObject("Opponent"), blue->gameObject());
}

}  // namespace
}  // namespace UnitsTest
