/*
 * Runs the four skills of one hero in a stepped simulation and compares damage, stun, timing and
 * restored state with expected numbers. A test builds the hero first, because Cast and script()
 * work on the hero that the fixture holds, then sets up enemies and aim where the skill needs
 * them, steps two frames and casts. From there it advances play time in chosen amounts and reads
 * the units, the slot states and the skill script's own fields. Parameterised suites repeat a test
 * at level 1 and at a skill's top level.
 */
#include <gtest/gtest.h>

#include <utility>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/RedStormCaladbolg.h"
#include "skills/RedStormCharge.h"
#include "skills/RedStormPushThrough.h"
#include "skills/RedStormShatterBlow.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kRedStorm = "Heroes/08RedStorm";

class RedStormSkillsTest : public SkillScriptFixture {
 protected:
  // A level of 8 becomes 8, 8, 8 and 6 for the four slots, since the fixture caps the last one;
  // the cases for slot 3 therefore use 6 as their top.
  AttributesController* MakeRedStorm(int level = 1) { return MakeKitHero(kRedStorm, level); }
  Engine::LogCapture log_;
};

struct HitCase {
  int slot;
  int level;
  int damage;
  float stun;  // 0: none
  // Serves as both the enemy's position and the aim point. The slot 1 cases use 0.4 so that the
  // enemy already stands in the area when the wave is launched.
  float distance = 2.5f;
};

class RedStormHitTest : public RedStormSkillsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RedStormHitTest, HitsByTheStatLineOfItsLevel) {
  const HitCase c = GetParam();
  MakeRedStorm(c.level);
  AttributesController* near = PlaceEnemyAt(c.distance);
  AttributesController* far = PlaceEnemyAt(14);
  aimOpponent_ = near->gameObject();
  aimPoint_ = {c.distance, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(c.slot));
  // Long enough for both blows of slot 0 to land: at level 1, 16 + 16 = 32 leaves 300 - 32 = 268.
  Seconds(4.5f);
  EXPECT_EQ(HitPoints(near), 300 - c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  // A zero skips the check, so the slot 0 cases make no claim about stun. For the others the full
  // value can still be read after 4.5 s, because StunOf returns what the graph was given, not the
  // time left.
  if (c.stun > 0) {
    EXPECT_FLOAT_EQ(StunOf(near), c.stun);
  }
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Charge 16 / 55, landing on the aimed unit as it enters and again at the blow; Caladbolg's hit on a
// unit in its area at the launch 28 with 1.2 s / 91 with 2.3 s; Shatter Blow 70 with 1 s / 230 with 1.8 s.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, RedStormHitTest,
                         ::testing::Values(HitCase{0, 1, 32, 0}, HitCase{0, 8, 110, 0}, HitCase{1, 1, 28, 1.2f, 0.4f},
                                           HitCase{1, 8, 91, 2.3f, 0.4f}, HitCase{3, 1, 70, 1.0f},
                                           HitCase{3, 6, 230, 1.8f}));

TEST_F(RedStormSkillsTest, CaladbolgSlowsAndWidensTillItsLeastSpeedAndHitsLessOnTheWay) {
  MakeRedStorm(1);
  AttributesController* early = PlaceEnemyAt(2.5f);
  AttributesController* late = PlaceEnemyAt(6);
  aimPoint_ = {10, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  auto* wave = script<RedStormCaladbolg>(1);
  Skill* own = skill(1);
  // Taken before the wave moves, because the flight changes speed, size and damage value; the
  // checks at the end compare against these.
  const float start = wave->originalSpeed;
  const float least = wave->minSpeed[0];
  const Engine::Vector3 scale = wave->originalScale;
  const float levelValue = wave->damageEffect->effectHealthValue[0];
  ASSERT_TRUE(FramesUntil([&] { return wave->isMoving; }, 60));
  Seconds(0.35f);
  EXPECT_LT(own->waveSpeed, start);
  EXPECT_GT(wave->skillPosition->transform()->localScale().x, scale.x);
  // The tint follows the speed: 0.5 x (speed - least) / (start - least).
  const auto* renderer = wave->wave->GetComponentInChildren<Engine::RenderComponent>(true);
  // Halfway between the two speeds the expected alpha is 0.25, and it falls to 0 at the least
  // speed.
  EXPECT_NEAR(const_cast<Engine::RenderComponent*>(renderer)->material()->color().a,
              0.5f * (own->waveSpeed - least) / (start - least), 1e-4f);
  // Damage is a negative health change whose size follows the current speed, so a unit reached
  // later loses less.
  EXPECT_NEAR(wave->WaveDamage(), -((own->waveSpeed + wave->constDamage[0]) * wave->damageMultiplier[0]), 1e-4f);
  ASSERT_TRUE(StepUntilSlot(1, SkillSlotState::InCooldown, 6));
  EXPECT_GT(300 - HitPoints(early), 300 - HitPoints(late));
  EXPECT_LT(300 - HitPoints(late), 28);
  EXPECT_GT(300 - HitPoints(late), 0);
  // The end gives back the wave's speed, the area's size and the effect's own level value.
  EXPECT_FLOAT_EQ(own->waveSpeed, start);
  EXPECT_EQ(wave->skillPosition->transform()->localScale(), scale);
  EXPECT_FLOAT_EQ(wave->damageEffect->effectHealthValue[0], levelValue);
}

TEST_F(RedStormSkillsTest, ShatterBlowNeverTakesTheHeroBelowOnePoint) {
  AttributesController* hero = MakeRedStorm(1);
  hero->hpMax = 1000;
  // The cost is 150, which would leave 10 - 150 = -140. The value applied is cut to -9, so 10 - 9
  // = 1 point remains.
  hero->hpCurrent = 10;
  Frames(2);
  ASSERT_TRUE(Cast(3));
  auto* blow = script<RedStormShatterBlow>(3);
  EXPECT_FLOAT_EQ(blow->selfeffetValue, -150);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(blow->selfEffect->effectHealthValue[0], -9);
  EXPECT_GE(hero->hpCurrent, 1);
  Seconds(0.15f);  // 1.25 s
  EXPECT_EQ(hero->activeStateName(), "Skill");
  Seconds(0.05f);
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 1.27 s
  // The end is bracketed like the release: 1.3 + 2.5 = 3.8 s lies before the sum of 3.89 s, and
  // 4.0 s lies after it.
  Seconds(2.5f);  // 3.8 s
  EXPECT_TRUE(blow->isUsed);
  Seconds(0.2f);
  EXPECT_FALSE(blow->isUsed);  // 1.09 + 0.1 + 1.2 + 1.5
  EXPECT_EQ(blow->ultimateObject->parent(), blow->heroGraphics.get());
}

class PushThroughTest : public RedStormSkillsTest, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(PushThroughTest, KeepsTheHeroInvincibleBehindFadingShieldsForItsDuration) {
  const auto [level, duration] = GetParam();
  AttributesController* hero = MakeRedStorm(level);
  Frames(2);
  ASSERT_TRUE(Cast(2));
  auto* push = script<RedStormPushThrough>(2);
  EXPECT_TRUE(hero->isInvincible);
  Seconds(0.2f);
  EXPECT_TRUE(push->effects[0]->enabled());
  // With the 0.2 s already stepped this reaches duration + 1.02 s, or 5.77 s at level 1, shortly
  // before the end; the next 0.3 s carries play past it, to 6.07 s.
  Seconds(0.12f + duration + 1.0f - 0.3f);  // the shields fade for a second after the duration
  EXPECT_TRUE(hero->isInvincible);
  Seconds(0.3f);
  EXPECT_FALSE(push->isUsed);
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_FALSE(push->effects[0]->enabled());
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, PushThroughTest, ::testing::Values(std::pair{1, 4.75f}, std::pair{8, 6.5f}));

TEST_F(RedStormSkillsTest, ChargeOnAUnitThatDiesOnTheWayStrikesWhereTheHeroStands) {
  AttributesController* hero = MakeRedStorm(1);
  AttributesController* enemy = PlaceEnemyAt(8, 10);
  aimOpponent_ = enemy->gameObject();
  aimPoint_ = {8, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* charge = script<RedStormCharge>(0);
  EXPECT_TRUE(hero->isInvincible);
  Frames(6);
  // The unit has to die during the chase, so the test stops here if the chase has not begun.
  ASSERT_TRUE(charge->isChasing);
  enemy->SetCurrentHealth(-1000, true, true, nullptr);
  enemy->behavior()->SetBool("isValid", false);  // as a dying unit's graph marks it
  ASSERT_TRUE(FramesUntil([&] { return charge->didCharge; }, 60));
  const Engine::Vector3 stopped = hero->transform()->position();
  // The enemy stood at 8, so a stop short of 7 shows that the hero did not run on to it.
  EXPECT_LT(stopped.x, 7);
  Seconds(0.45f);
  EXPECT_TRUE(charge->explosion->GetComponent<Engine::RenderComponent>()->enabled());
  EXPECT_LT(Engine::Vector3::Distance(charge->explosion->transform()->position(), stopped), 1.5f);
  ASSERT_TRUE(StepUntilSlot(0, SkillSlotState::InCooldown, 1.5f));
  EXPECT_FALSE(hero->isInvincible);
}

}  // namespace
