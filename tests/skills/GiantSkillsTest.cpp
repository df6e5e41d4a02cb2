/*
 * Casts the giant's skills in a simulated match stepped frame by frame, and checks damage, stun,
 * movement and slot state around the moments they are due. Time is counted at 60 frames a second,
 * so assertions stand a few frames before and after an event instead of on its exact frame. The
 * hero is built first, then an enemy is placed and aimed at, then the skill is cast. Parameterised
 * cases carry the numbers expected at the lowest and the top level.
 */
#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "skills/GiantEnrageLand.h"
#include "skills/GiantRoutineSkill.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"

namespace {

constexpr const char* kGiant = "Heroes/12Giant";

class GiantSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeGiant(int level) { return MakeKitHero(kGiant, level); }
  // Frames from now until `seconds` after the cast began `elapsed` frames ago.
  static int Until(float seconds, int elapsed) { return static_cast<int>(seconds * 60.0f + 0.5f) - elapsed; }

  // Constructed with the fixture, before the test body runs, so errors logged while the hero is
  // being built count as well.
  Engine::LogCapture log_;
};

struct RoutineCase {
  int slot;
  int level;
  int damage;
  float stun;  // 0: none
  float hit;   // seconds after activation
  float end;
};

class GiantRoutineTest : public GiantSkillsTest, public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(GiantRoutineTest, HitsAndEndsOnItsTwoWaitsByTheStatLine) {
  const RoutineCase c = GetParam();
  MakeGiant(c.level);
  const auto [enemy, far] = CastAtEnemyAhead(c.slot, 2);
  ASSERT_TRUE(enemy);
  // A hit at 0.42 s falls on frame 25 (0.42 x 60 + 0.5, cut to a whole number). This stops at
  // frame 23 and the next step at 27, so the damage has to arrive in between.
  Frames(Until(c.hit, 0) - 2);
  EXPECT_EQ(HitPoints(enemy), 300);
  Frames(4);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  if (c.stun > 0) {
    EXPECT_FLOAT_EQ(StunOf(enemy), c.stun);
  }
  // The frames already run are the hit frame plus 2. For an end at 1.26 s, frame 76, this stops at
  // 73 with the slot still in use; five more reach 78.
  Frames(Until(c.end, Until(c.hit, 0) + 2) - 3);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::Using);
  Frames(5);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Ground Spikes hit at 0.42 s and end at 1.26; Floating Rocks 0.57 and 2.25; Eruption 0.25 and 1.4.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, GiantRoutineTest,
                         ::testing::Values(RoutineCase{0, 1, 25, 0, 0.42f, 1.26f}, RoutineCase{0, 8, 70, 0, 0.42f, 1.26f},
                                           RoutineCase{1, 1, 24, 0.2f, 0.57f, 2.25f},
                                           RoutineCase{1, 8, 80, 0.6f, 0.57f, 2.25f},
                                           RoutineCase{2, 1, 22, 0, 0.25f, 1.4f}, RoutineCase{2, 8, 70, 0, 0.25f, 1.4f}));

TEST_F(GiantSkillsTest, ARoutineSkillEndedEarlyDealsNoLateHitAndFailsNothing) {
  MakeGiant(1);
  AttributesController* enemy = CastAtEnemyAhead(1, 2).near;
  ASSERT_TRUE(enemy);
  Frames(Until(0.3f, 0));  // after the first wait, before the hit
  script<GiantFloatingRocks>(1)->ResetScript();
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
  // Runs well past the hit at 0.57 s and the normal end at 2.25 s, so a wait that outlived the
  // reset would show up as damage or a changed slot.
  Seconds(3);
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
}

struct EnrageCase {
  int level;
  int damage;  // each of the two hits
};

class GiantEnrageTest : public GiantSkillsTest, public ::testing::WithParamInterface<EnrageCase> {};

TEST_P(GiantEnrageTest, GrabsStunsDragsAndHitsTwice) {
  const EnrageCase c = GetParam();
  // The top case is level 6 of this skill, but the hero is built with 8, the same value the top
  // cases of the other slots pass.
  AttributesController* giant = MakeGiant(c.level == 6 ? 8 : 1);
  AttributesController* enemy = PlaceEnemyAt(5);
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(Cast(3));
  Frames(Until(0.5f, 0) + 2);  // the grab: first hit and the fixed stun
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FLOAT_EQ(StunOf(enemy), GiantEnrageLand::kStunTime);
  // Frame 32 has been reached, so 120 - 32 - 2 = 86 more frames stop at 118, just before the slam
  // begins at 2 s.
  Frames(Until(2.0f, Until(0.5f, 0) + 2) - 2);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  Frames(6);  // the second hit, 0.1 s into the final slam; the 1.5 s drag is over
  EXPECT_EQ(HitPoints(enemy), 300 - 2 * c.damage);
  const Engine::Vector3 dragTo = giant->transform()->Find("skillTarget")->position();
  EXPECT_LT(Engine::Vector3::Distance(enemy->transform()->position(), dragTo), 0.05f);
  EXPECT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, GiantEnrageTest, ::testing::Values(EnrageCase{1, 36}, EnrageCase{6, 102}));

TEST_F(GiantSkillsTest, EnrageLandNeverDragsAnInvincibleEnemy) {
  MakeGiant(1);
  AttributesController* enemy = PlaceEnemyAt(5);
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(Cast(3));
  Frames(Until(0.6f, 0));
  enemy->isInvincible = true;
  // Taken after the grab at 0.5 s, when the drag may already have moved the enemy. From here the
  // position must stay exactly equal for 1.2 s, which still lies inside the drag.
  const Engine::Vector3 heldAt = enemy->transform()->position();
  Seconds(1.2f);
  EXPECT_EQ(enemy->transform()->position(), heldAt);
  EXPECT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 1));
}

TEST_F(GiantSkillsTest, EnrageLandWithoutAnAimedEnemyEndsAtOnceWithItsCooldown) {
  MakeGiant(1);
  Frames(2);
  Skill* ultimate = skill(3);
  auto* enrage = script<GiantEnrageLand>(3);
  // The script is activated directly instead of through Cast, so the slot index is set by hand
  // first.
  ultimate->indexSkill = 3;
  enrage->ActivateSkill(3);
  EXPECT_FALSE(enrage->isUsed);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

}  // namespace
