/*
 * Checks the four skills of one hero and the link between them: the skill in slot 3 raises
 * demonRain, and the other three change their harm, area or range while it is up. Tests cast a
 * slot and step to moments counted in seconds from the cast, comparing hit points, the hero's
 * state and the slot's state. Others end a skill early through ResetScript and then run past its
 * old deadlines, to see that nothing left pending still acts.
 */
#include <gtest/gtest.h>

#include "TimedCastFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/DemonCallLightning.h"
#include "skills/DemonDustDevil.h"
#include "skills/DemonReapTheWhirlwind.h"
#include "skills/DemonStaticField.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kDemon = "Heroes/11ElectricDemon";

class DemonSkillsTest : public TimedCastFixture {
 protected:
  AttributesController* MakeDemon(int level) { return MakeKitHero(kDemon, level); }

  Engine::LogCapture log_;
};

// damage is the single strike of Call Lightning, but one tick of Static Field and one of the two
// hits of Dust Devil.
struct LevelCase {
  int level;
  int damage;
};

class CallLightningTest : public DemonSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// The hero is free long before the strike: released by 0.6 s, while the strike falls at 2.5 s and
// the slot ends at about 4.5 s. One blow takes the enemy from 300 to 276 at level 1 and to 217 at
// level 8. The unit at 9 stands 5 units from the aim point and must not be touched.
TEST_P(CallLightningTest, ReleasesAtHalfASecondStrikesAt25AndEndsAt45) {
  const LevelCase c = GetParam();
  AttributesController* demon = MakeDemon(c.level);
  AttributesController* enemy = PlaceEnemyAt(4);
  AttributesController* far = PlaceEnemyAt(9);
  aimPoint_ = {4, 0, 0};
  Frames(2);
  ASSERT_TRUE(CastNow(0));
  StepTo(0.6f);
  EXPECT_NE(demon->activeStateName(), "Skill");
  StepTo(2.45f);
  EXPECT_EQ(HitPoints(enemy), 300);
  StepTo(2.55f);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  StepTo(4.45f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  StepTo(4.6f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, CallLightningTest, ::testing::Values(LevelCase{1, 24}, LevelCase{8, 83}));

TEST_F(DemonSkillsTest, CallLightningEndedEarlyStrikesNobodyLaterAndFailsNothing) {
  MakeDemon(1);
  AttributesController* enemy = PlaceEnemyAt(4);
  Frames(2);
  ASSERT_TRUE(CastNow(0));
  StepTo(1.0f);
  script<DemonCallLightning>(0)->ResetScript();
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  // Runs past both the strike due at 2.5 s and the end due at about 4.5 s. A strike that survived
  // the reset would show in the hit points.
  StepTo(5.0f);
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

class StaticFieldTest : public DemonSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// Ticks are counted by their sum: three by 3.5 s and six by 6.9 s, which at level 1 gives 282 and
// then 264. The last check repeats the sum of six after the end, so the closing second may not add
// a seventh tick.
TEST_P(StaticFieldTest, TicksOnceASecondForItsTimeAndEndsASecondLater) {
  const LevelCase c = GetParam();
  AttributesController* demon = MakeDemon(c.level);
  AttributesController* enemy = PlaceEnemyAt(1.5f);
  Frames(2);
  ASSERT_TRUE(CastNow(1));
  StepTo(2.2f);
  EXPECT_EQ(demon->activeStateName(), "Skill");
  StepTo(2.4f);
  EXPECT_NE(demon->activeStateName(), "Skill");
  StepTo(3.5f);
  EXPECT_EQ(HitPoints(enemy), 300 - 3 * c.damage);
  StepTo(6.9f);
  EXPECT_EQ(HitPoints(enemy), 300 - 6 * c.damage);
  EXPECT_EQ(controller()->state(1), SkillSlotState::Using);
  StepTo(7.2f);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
  EXPECT_EQ(HitPoints(enemy), 300 - 6 * c.damage);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, StaticFieldTest, ::testing::Values(LevelCase{1, 6}, LevelCase{8, 20}));

TEST_F(DemonSkillsTest, StaticFieldTicksDoubleInTheStormAndKeepsItsLevelValueAfter) {
  AttributesController* demon = MakeDemon(1);
  AttributesController* enemy = PlaceEnemyAt(1.5f);
  Frames(2);
  ASSERT_TRUE(CastNow(1));
  StepTo(1.5f);
  const int afterOne = HitPoints(enemy);
  EXPECT_EQ(afterOne, 300 - 6);
  // The flag counts for each tick on its own. The first tick takes 6, the one in the storm 12 and
  // the next one 6 again, so the enemy goes 294, 282, 276.
  demon->demonRain = true;
  StepTo(2.5f);
  EXPECT_EQ(HitPoints(enemy), afterOne - 12);
  demon->demonRain = false;
  StepTo(3.5f);
  EXPECT_EQ(HitPoints(enemy), afterOne - 18);
  // The storm is switched on again just before the reset, so that a doubled figure left in the
  // effect would show. The stored value must be the level's own, -6, harm being kept as a negative
  // change of health.
  demon->demonRain = true;
  script<DemonStaticField>(1)->ResetScript();
  EXPECT_FLOAT_EQ(script<DemonStaticField>(1)->effect->effectHealthValue[0], -6);
}

class DustDevilTest : public DemonSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// The first hit falls between 0.7 and 0.8 s, together with the stun, and the second by 1.85 s:
// 300, 297, 294 at level 1. The hero is held until about 2.5 s, the slot until about 4 s.
TEST_P(DustDevilTest, StunsDragsAndHitsTwice) {
  const LevelCase c = GetParam();
  AttributesController* demon = MakeDemon(c.level);
  AttributesController* enemy = PlaceEnemyAt(4);
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(CastNow(2));
  StepTo(0.7f);
  EXPECT_EQ(HitPoints(enemy), 300);
  StepTo(0.8f);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FLOAT_EQ(StunOf(enemy), DemonDustDevil::kStunTime);
  StepTo(1.85f);
  EXPECT_EQ(HitPoints(enemy), 300 - 2 * c.damage);
  // The drag ends at a child of the hero, so the goal is read from the hero instead of being
  // written down as a fixed point.
  const Engine::Vector3 dragTo = demon->transform()->Find("skillTarget")->position();
  EXPECT_LT(Engine::Vector3::Distance(enemy->transform()->position(), dragTo), 0.05f);
  StepTo(2.45f);
  EXPECT_EQ(demon->activeStateName(), "Skill");
  StepTo(2.6f);
  EXPECT_NE(demon->activeStateName(), "Skill");
  StepTo(3.95f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::Using);
  StepTo(4.1f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, DustDevilTest, ::testing::Values(LevelCase{1, 3}, LevelCase{8, 7}));

TEST_F(DemonSkillsTest, DustDevilWithoutAnAimedUnitEndsAtOnceWithItsCooldown) {
  MakeDemon(1);
  Frames(2);
  auto* devil = script<DemonDustDevil>(2);
  // No cast runs here, so the slot number is set by hand. The checks follow with no frame in
  // between, which means the whole end has to happen inside ActivateSkill.
  skill(2)->indexSkill = 2;
  devil->skillPosition->myOpponent = nullptr;
  devil->ActivateSkill(2);
  EXPECT_FALSE(devil->isUsed);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

// level 6 builds a hero of level 8, and level 1 a hero of level 1. storm is shorter than the use
// of the slot, which goes on for one more second.
struct StormCase {
  int level;
  int tick;     // the harm of each tick, and the hero's strength
  float storm;  // seconds
};

class ReapTheWhirlwindTest : public DemonSkillsTest, public ::testing::WithParamInterface<StormCase> {};

TEST_P(ReapTheWhirlwindTest, StrengthensTheOtherSkillsWhileTheStormLasts) {
  const StormCase c = GetParam();
  AttributesController* demon = MakeDemon(c.level == 6 ? 8 : 1);
  AttributesController* enemy = PlaceEnemyAt(2);
  Frames(2);
  auto* lightning = script<DemonCallLightning>(0);
  auto* devil = script<DemonDustDevil>(2);
  const float area = lightning->skillPosition->transform()->localScale().x;
  ASSERT_FLOAT_EQ(area, lightning->explosionArea);
  ASSERT_TRUE(CastNow(3));
  EXPECT_TRUE(demon->demonRain);
  EXPECT_TRUE(demon->isRanged);
  // The flag is up as soon as the cast returns; the other skills get one frame to follow it before
  // their circle and range are read.
  Frames(1);
  // Call Lightning is idle, yet its circle follows the storm.
  EXPECT_FLOAT_EQ(lightning->skillPosition->transform()->localScale().x, lightning->explosionAreaRain);
  EXPECT_FLOAT_EQ(skill(2)->skillRange, devil->rangRain);
  StepTo(2.2f);
  EXPECT_EQ(demon->activeStateName(), "Skill");
  StepTo(2.4f);
  EXPECT_NE(demon->activeStateName(), "Skill");
  // Read at 2.4 s, because earlier ticks may already have counted. Exactly one tick must fall
  // between here and 3.5 s, worth 2 at level 1 and 7 at the top.
  const int before = HitPoints(enemy);
  StepTo(3.5f);
  EXPECT_EQ(HitPoints(enemy), before - c.tick);
  EXPECT_EQ(demon->damageBuff, c.tick);
  // The end lies at storm + 1, so 9 s for a storm of 8 and 14 s for one of 13. The hero's flags
  // stay up until then, not just for the storm's own length.
  StepTo(c.storm + 0.9f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  EXPECT_TRUE(demon->demonRain);
  StepTo(c.storm + 1.1f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  EXPECT_FALSE(demon->demonRain);
  EXPECT_FALSE(demon->isRanged);
  Frames(1);
  EXPECT_FLOAT_EQ(lightning->skillPosition->transform()->localScale().x, lightning->explosionArea);
  EXPECT_FLOAT_EQ(skill(2)->skillRange, devil->range);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, ReapTheWhirlwindTest,
                         ::testing::Values(StormCase{1, 2, 8}, StormCase{6, 7, 13}));

struct EarlyEndCase {
  int slot;
  float endAt;  // seconds into the cast; its release was due at 2.3 s
};

class EarlyEndTest : public DemonSkillsTest, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(EarlyEndTest, ClearsTheStormFlagsAndReleasesNoLaterCast) {
  const EarlyEndCase c = GetParam();
  AttributesController* demon = MakeDemon(1);
  AttributesController* enemy = PlaceEnemyAt(4);
  Frames(2);
  ASSERT_TRUE(CastNow(c.slot));
  StepTo(c.endAt);
  // Sent by name, because the two slots hold scripts of different types and one line has to serve
  // both.
  skill(c.slot)->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(demon->demonRain);
  EXPECT_FALSE(demon->isRanged);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::InCooldown);
  skill(c.slot)->SetFinishedSkill();  // the graph leaves the cast, as after a stun
  Frames(2);
  // Dust Devil holds the hero 2.5 s, well past the ended cast's release.
  aimOpponent_ = enemy->gameObject();
  ASSERT_TRUE(CastNow(2));
  // The old release time has passed by now: it was due 2.3 - 1.2 = 1.1 s after the early end in
  // the first case and 1.3 s after it in the second. A release still pending would free the hero
  // from Dust Devil too soon or set exitSkillState on the ended slot.
  StepTo(1.6f);
  EXPECT_EQ(demon->activeStateName(), "Skill");
  EXPECT_FALSE(skill(c.slot)->exitSkillState);
}

// Static Field and Reap the Whirlwind.
INSTANTIATE_TEST_SUITE_P(FieldAndStorm, EarlyEndTest, ::testing::Values(EarlyEndCase{1, 1.2f}, EarlyEndCase{3, 1.0f}));

}  // namespace
