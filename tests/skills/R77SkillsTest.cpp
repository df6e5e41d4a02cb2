/*
 * Runs the four skills of another hero kit in the simulated match: a wave of damage, a ring of
 * summoned drones, an aura that buffs, and a rage that makes the hero grow. Each test creates the
 * hero at a level, lets two frames pass, casts a slot and reads the script's objects and the
 * hero's buffs after a set time. The drones get the most attention, because the same summoned
 * units are used again from one cast to the next, so their health, layer and place must be right
 * each time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/R77AttackDrones.h"
#include "skills/R77Empower.h"
#include "skills/R77Overdrive.h"
#include "skills/R77PulseCanon.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kR77 = "Heroes/14R77";

class R77SkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeR77(int level = 1) { return MakeKitHero(kR77, level); }
  Engine::LogCapture log_;
};

class R77WaveTest : public R77SkillsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(R77WaveTest, PulseCanonHitsAtTheLaunchByWaveImpactsLine) {
  const auto [level, damage] = GetParam();
  MakeR77(level);
  // Stands far short of the aim at 6, so its loss shows damage dealt close to the hero and not at
  // the aimed point.
  AttributesController* near = PlaceEnemyAt(0.4f);  // in the area at the launch
  aimPoint_ = {6, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* canon = script<R77PulseCanon>(0);
  EXPECT_FALSE(canon->trail);
  Seconds(1);
  // Exactly one hit: 300 - 28 = 272 at level 1.
  EXPECT_EQ(HitPoints(near), 300 - damage);
  EXPECT_TRUE(StepUntilSlot(0, SkillSlotState::InCooldown, 5));
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, R77WaveTest, ::testing::Values(std::pair{1, 28}, std::pair{8, 91}));

TEST_F(R77SkillsTest, AttackDronesRingTheHeroAndDieAtTheEndToBeRevivedByTheNextSummon) {
  AttributesController* hero = MakeR77(4);  // three drones
  Frames(2);
  auto* drones = script<R77AttackDrones>(1);
  // All four drones exist from the start, whatever the level; the level decides how many of them
  // fly.
  ASSERT_EQ(drones->m_summons.size(), 4u);
  ASSERT_TRUE(Cast(1));
  Seconds(0.55f);
  const float r = drones->m_chaseCircleRadius;
  for (int i = 0; i < 3; ++i) {
    // Three drones share the circle, 360 / 3 = 120 degrees apart. Drone 0 sits at (r, 0), drone 1
    // at about (-0.5r, 0.87r) and drone 2 at about (-0.5r, -0.87r).
    const float a = static_cast<float>(i) * 120.0f * 3.14159265f / 180.0f;
    const Engine::Vector3 local = drones->m_droneChaseTransforms[i]->transform()->localPosition();
    EXPECT_NEAR(local.x, std::cos(a) * r, 1e-4f) << i;
    EXPECT_NEAR(local.z, std::sin(a) * r, 1e-4f) << i;
    AttributesController* drone = drones->m_summons[i].get();
    EXPECT_EQ(drone->gameObject()->layer(), hero->gameObject()->layer());
    EXPECT_LT(Engine::Vector3::Distance(drone->transform()->position(), hero->transform()->position()), 3.2f);
    // The drone's graph follows its own spot on the ring, not the hero directly.
    EXPECT_EQ(drone->behavior()->GetObject("target"), drones->m_droneChaseTransforms[i].get());
  }
  EXPECT_EQ(drones->m_summons[3]->hpCurrent, drones->m_summons[3]->hpMax);  // the fourth stays parked
  // Parked drones wait far outside the field, which is also why a distance test is enough to tell
  // them from flying ones.
  EXPECT_GT(drones->m_summons[3]->transform()->position().x, 1000);

  // A drone killed before the end stays dead; the end kills the others through everything.
  drones->m_summons[0]->SetCurrentHealth(-100000, true, true, nullptr);
  // An invincible drone shows that the end of the skill kills regardless of that flag.
  drones->m_summons[1]->isInvincible = true;
  Frames(2);
  // The huge loss stops at zero, so the health never goes negative.
  ASSERT_EQ(drones->m_summons[0]->hpCurrent, 0);
  drones->ResetScript();
  Frames(2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(drones->m_summons[i]->hpCurrent, 0) << i;
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);

  // The next use, as the graph starts it once the slot is ready again.
  drones->m_summons[1]->isInvincible = false;
  // Calls the script directly, because the slot is still in cooldown after the reset.
  drones->ActivateSkill(skill(1)->indexSkill);
  ASSERT_TRUE(drones->isUsed);
  Seconds(0.55f);
  for (int i = 0; i < 3; ++i) {
    // Revival has to restore both the hero's layer and full health, for the drone killed early as
    // well as for those killed by the end.
    EXPECT_EQ(drones->m_summons[i]->gameObject()->layer(), hero->gameObject()->layer()) << i;
    EXPECT_EQ(drones->m_summons[i]->hpCurrent, drones->m_summons[i]->hpMax) << i;
  }
}

// A drone fights like a minion: an enemy that touches its attack volume becomes its opponent and is
// struck while the drone keeps its place on the ring.
TEST_F(R77SkillsTest, ADroneStrikesTheEnemyThatTouchesItsAttackRange) {
  AttributesController* hero = MakeR77(4);
  Frames(2);
  auto* drones = script<R77AttackDrones>(1);
  ASSERT_TRUE(Cast(1));
  Seconds(0.55f);
  AttributesController* drone = drones->m_summons[0].get();
  const Engine::Vector3 at = drone->transform()->position();
  // Placed one unit beside the drone's current position instead of at a fixed point, so it is the
  // drone and not the hero that it is set against.
  AttributesController* enemy = PlaceEnemy({at.x + 1, 0, at.z}, 300);
  Seconds(3);
  EXPECT_EQ(drone->behavior()->GetObject("Opponent"), enemy->gameObject());
  // Only some loss is asked for, as the number of strikes in 3 s is not what is tested.
  EXPECT_LT(enemy->hpCurrent, 300);
  EXPECT_LT(Engine::Vector3::Distance(drone->transform()->position(), hero->transform()->position()), 3.2f);
}

class DroneCountTest : public R77SkillsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DroneCountTest, TheLevelSetsHowManyDronesFlyAndTheRestStayParked) {
  const auto [level, flying] = GetParam();
  AttributesController* hero = MakeR77(level);
  Frames(2);
  auto* drones = script<R77AttackDrones>(1);
  ASSERT_TRUE(Cast(1));
  Seconds(0.55f);
  int near = 0;
  // Goes through all the summons, parked ones included, and counts those within 3.2 of the hero.
  for (const auto& drone : drones->m_summons)
    near += Engine::Vector3::Distance(drone->transform()->position(), hero->transform()->position()) < 3.2f ? 1 : 0;
  EXPECT_EQ(near, flying);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, DroneCountTest, ::testing::Values(std::pair{1, 2}, std::pair{8, 4}));

TEST_F(R77SkillsTest, ADroneSpotInsideAnObstacleIsDrawnAgainAndAFullyBlockedSearchEndsOnTheHero) {
  MakeR77(1);
  Frames(2);
  const Engine::Vector3 centre{0, 0, 0};
  const Engine::Vector3 free = R77AttackDrones::FindSpot(centre, 0.35f);
  // A spot is drawn within 2 of the centre; the small extra allows for float error.
  EXPECT_LE(Engine::Vector3::Distance(free, centre), 2.0f + 1e-4f);
  auto* wall = Engine::GameObject::Create("Rock");
  wall->SetLayer(Engine::LayerMask::NameToLayer("Obstaculo"));
  // A radius of 4 covers the whole circle of 2 in which spots are drawn, so no draw can succeed
  // and the search has to fall back on the centre.
  wall->AddComponent<Engine::SphereCollider>()->radius = 4;
  Frames(1);
  EXPECT_EQ(R77AttackDrones::FindSpot(centre, 0.35f), centre);
}

TEST_F(R77SkillsTest, EmpowerBuffsAlliesWithItsAuraUpWhileItStands) {
  AttributesController* hero = MakeR77(8);
  Frames(2);
  ASSERT_TRUE(Cast(2));
  auto* empower = script<R77Empower>(2);
  // The aura is not up at the cast itself; it comes later and must be gone again by the time the
  // slot cools down.
  EXPECT_FALSE(empower->m_auraEffect->activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(empower->m_auraEffect->activeSelf());
  // The hero counts among the allies it buffs, so no second unit is needed.
  EXPECT_EQ(hero->damageBuff, 10);
  ASSERT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 11));
  EXPECT_FALSE(empower->m_auraEffect->activeSelf());
}

struct OverdriveCase {
  int level, damage, armor;
};

class OverdriveTest : public R77SkillsTest, public ::testing::WithParamInterface<OverdriveCase> {};

TEST_P(OverdriveTest, GrowsWithItsBuffsAndAResetWhileGrowingHoldsTheNormalSize) {
  const OverdriveCase c = GetParam();
  AttributesController* hero = MakeR77(c.level);
  Frames(2);
  auto* rage = script<R77Overdrive>(3);
  EXPECT_FALSE(rage->FX);  // no effect named: no copy
  Engine::Transform* model = hero->transform()->Find("Graphics");
  // Taken before the cast, as the size to compare with after the reset.
  const Engine::Vector3 standard = model->localScale();
  ASSERT_TRUE(Cast(3));
  // Early enough that the model is still growing, while the buffs already have their full values.
  Seconds(0.2f);
  EXPECT_EQ(hero->damageBuff, c.damage);
  EXPECT_EQ(hero->armorBuff, c.armor);
  rage->ResetScript();
  // Gives a growth step that outlived the reset time to change the scale, which must equal the
  // normal one exactly.
  Seconds(0.5f);
  EXPECT_EQ(model->localScale(), standard);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

// The ultimate's top level is 6.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, OverdriveTest, ::testing::Values(OverdriveCase{1, 15, 2}, OverdriveCase{6, 40, 7}));

}  // namespace
