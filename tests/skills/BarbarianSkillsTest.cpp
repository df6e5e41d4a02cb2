/*
 * Casts the Barbarian's skills by slot (0 slam, 1 dash, 2 life steal, 3 berserk) and steps to
 * chosen moments of each timeline. Times in seconds become frames through FramesOf, and the checks
 * sit a few frames either side of an event to tell "not yet" from "done". Several tests call
 * ResetScript in the middle of a use and check that nothing of it carries on.
 */
#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "skills/BarbarianBersek.h"
#include "skills/BarbarianDash.h"
#include "skills/BarbarianSlam.h"
#include "skills/BarbarianVampirism.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillTargets.h"

namespace {

constexpr const char* kBarbarian = "Heroes/13Barbarian";

class BarbarianSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeBarbarian(int level) { return MakeKitHero(kBarbarian, level); }
  // A wounded Barbarian 0.5 s into its life steal; null when the cast did not start.
  AttributesController* StealLife(int level) {
    // Health is cut to 20 so that a heal has room to show. A failed cast returns null instead of
    // failing the test, so callers must assert the result.
    AttributesController* hero = MakeBarbarian(level);
    hero->hpCurrent = 20;
    Frames(2);
    if (!Cast(2)) return nullptr;
    Frames(FramesOf(0.5f));
    return hero;
  }
  // Adding a half rounds to the nearest frame for times from zero up: 0.63 s is 37.8 frames and
  // becomes 38, where the cast alone would give 37.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

  Engine::LogCapture log_;
};

// What a skill does at one hero level. The dash cases reuse it with a stun of 0, which their test
// does not read.
struct LevelCase {
  int level;
  int damage;
  float stun;
};

class BarbarianSlamTest : public BarbarianSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BarbarianSlamTest, HitsAt063ShakesFrom078ReleasesAt12AndEndsAt343) {
  const LevelCase c = GetParam();
  AttributesController* hero = MakeBarbarian(c.level);
  AttributesController* enemy = PlaceEnemyAt(2);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  const float cameraHeight = mainCamera()->transform()->position().y;
  // This stops at frame 36, before the hit; three more frames reach 39, when damage and stun must
  // both be in place.
  Frames(FramesOf(0.63f) - 2);
  EXPECT_EQ(HitPoints(enemy), 300);
  Frames(3);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FLOAT_EQ(StunOf(enemy), c.stun);
  // Frame 39 is one past FramesOf(0.63f), so 1 is taken off: 46 - 38 - 1 = 7 more frames reach 46,
  // with the camera still at rest. Four more reach 50, inside the shake.
  Frames(FramesOf(0.76f) - FramesOf(0.63f) - 1);
  EXPECT_FLOAT_EQ(mainCamera()->transform()->position().y, cameraHeight);
  Frames(FramesOf(0.84f) - FramesOf(0.76f));
  EXPECT_NE(mainCamera()->transform()->position().y, cameraHeight);
  Frames(FramesOf(1.25f) - FramesOf(0.84f));
  EXPECT_NE(hero->activeStateName(), "Skill");
  // The hero has left its Skill state long before the slot is done: the slot is still Using at
  // frame 203 and cools down by 210, either side of the end at 3.43 s.
  Frames(FramesOf(3.38f) - FramesOf(1.25f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(3.5f) - FramesOf(3.38f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, BarbarianSlamTest, ::testing::Values(LevelCase{1, 18, 0.8f}, LevelCase{8, 60, 2.2f}));

TEST_F(BarbarianSkillsTest, ALateRockRemovalNeverEndsALaterSlam) {
  MakeBarbarian(1);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* slam = script<BarbarianSlam>(0);
  Frames(FramesOf(1.3f));  // released, the floor cracked; the rocks are due at 3.43 s
  slam->ResetScript();
  // Setting the slot to Ready skips the cooldown, so the second slam can start while the first
  // one's removal would still be to come.
  controller()->SetState(0, SkillSlotState::Ready);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  // The first cast is now about 3.9 s old, past its 3.43 s, but the second only 2.6 s. If the old
  // removal were still running, it would have ended the new use.
  Frames(FramesOf(2.6f));  // the first use's removal would have come by now
  EXPECT_TRUE(slam->isUsed);
}

class BarbarianDashTest : public BarbarianSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BarbarianDashTest, RidesItsWaveToTheAimPointHittingWhatItPasses) {
  const LevelCase c = GetParam();
  AttributesController* hero = MakeBarbarian(c.level);
  // At 4 the enemy stands on the way to the aim point at 8, so it is hit in passing and not at the
  // landing.
  AttributesController* passed = PlaceEnemyAt(4);
  aimPoint_ = {8, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  EXPECT_TRUE(hero->isInvisible);
  Seconds(1);
  EXPECT_EQ(HitPoints(passed), 300 - c.damage);
  EXPECT_NEAR(hero->transform()->position().x, 8, 1e-3f);
  EXPECT_TRUE(StepUntilSlot(1, SkillSlotState::InCooldown, 1));
  EXPECT_FALSE(hero->isInvisible);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, BarbarianDashTest, ::testing::Values(LevelCase{1, 20, 0}, LevelCase{8, 66, 0}));

TEST_F(BarbarianSkillsTest, DashInsideItsMinimumDistanceLandsOnTheAimPointOnItsFirstDashFrame) {
  AttributesController* hero = MakeBarbarian(1);
  aimPoint_ = {0.3f, 0, 0.2f};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  auto* dash = script<BarbarianDash>(1);
  // The wait stops at the first frame on which the pass has left Activated. Exact equality there
  // shows that the hero is put on the point, about 0.36 from the origin, in one go.
  ASSERT_TRUE(FramesUntil([&] { return dash->currentPass != BarbarianDash::SkillPass::Activated; }, 60));
  EXPECT_EQ(hero->transform()->position(), (Engine::Vector3{0.3f, 0, 0.2f}));
  EXPECT_FALSE(dash->isChasing);
}

TEST_F(BarbarianSkillsTest, AUnitTheDashCrossesTwiceIsHitTwice) {
  MakeBarbarian(1);
  AttributesController* enemy = PlaceEnemyAt(3);
  aimPoint_ = {12, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  ASSERT_TRUE(FramesUntil([&] { return HitPoints(enemy) < 300; }, 60));
  Frames(2);
  // Moved from 3 to 9, the enemy is still short of the aim point at 12, so the wave meets it
  // again. Two hits of the level-one 20 leave 260.
  enemy->transform()->SetPosition({9, 0, 0});  // ahead of the wave again
  Seconds(1);
  EXPECT_EQ(HitPoints(enemy), 300 - 2 * 20);
}

// An attack amount as it is reported, sign included, and the life it must give back.
struct HealCase {
  int attack;
  int heal;
};

class VampirismHealTest : public ::testing::TestWithParam<HealCase> {};

// A melee attack reports its damage as a negative number; halves go to the even number.
TEST_P(VampirismHealTest, HealsHalfTheAttackRoundedToEven) {
  EXPECT_EQ(BarbarianVampirism::Heal(0.5f, GetParam().attack), GetParam().heal);
}

// 12.5 goes down to 12 and 13.5 up to 14, so neither cutting off the fraction nor always rounding
// halves up would pass. The negative twins show that the sign does not matter.
INSTANTIATE_TEST_SUITE_P(LifeStealOneHalf, VampirismHealTest,
                         ::testing::Values(HealCase{25, 12}, HealCase{27, 14}, HealCase{-25, 12}, HealCase{-27, 14}));

TEST_F(BarbarianSkillsTest, VampirismHealsOnEveryAttackUntilItsDurationEnds) {
  AttributesController* hero = StealLife(8);
  ASSERT_TRUE(hero);
  // Half of 27 heals 14, so health goes from 20 to 34.
  hero->onAttack.Invoke(-27);
  EXPECT_EQ(hero->hpCurrent, 34);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  Frames(FramesOf(0.4f));
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 0.84 s
  Frames(FramesOf(8.0f) - FramesOf(0.9f));      // the top level lasts 8 s after 0.1 s
  EXPECT_TRUE(script<BarbarianVampirism>(2)->isUsed);
  // The cast is 8.0 s old and the effect ends at 8.1 s. After 0.3 s more, the same attack must
  // leave health at 34.
  Frames(FramesOf(0.3f));
  EXPECT_FALSE(script<BarbarianVampirism>(2)->isUsed);
  hero->onAttack.Invoke(-27);
  EXPECT_EQ(hero->hpCurrent, 34);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

TEST_F(BarbarianSkillsTest, VampirismStunnedBeforeItsReleaseStealsNoMoreLife) {
  AttributesController* hero = StealLife(1);
  ASSERT_TRUE(hero);
  // The reset comes at 0.5 s, ahead of the release at 0.84 s. If the skill still answered
  // onAttack, the next attack would lift health above 20.
  script<BarbarianVampirism>(2)->ResetScript();
  hero->onAttack.Invoke(-25);
  EXPECT_EQ(hero->hpCurrent, 20);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

TEST_F(BarbarianSkillsTest, BerserkEndedWhileGrowingSilencesItsRageAtOnce) {
  auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  AttributesController* hero = MakeBarbarian(6);
  Frames(2);
  auto* rage = script<BarbarianBersek>(3);
  Engine::Transform* model = hero->transform()->Find("Graphics");
  // Read before the cast, because the berserk grows the Graphics child and the reset must restore
  // exactly this scale.
  const Engine::Vector3 standard = model->localScale();
  ASSERT_TRUE(Cast(3));
  auto* source = rage->skillTargets->GetComponent<Engine::AudioSource>();
  Frames(10);
  EXPECT_TRUE(audio->isRemembered(source));
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(hero->damageBuff, 40);
  // No frame runs between this call and the checks below, so the sound, the scale and the slot
  // must all be settled inside ResetScript itself, not by a later update.
  rage->ResetScript();
  EXPECT_FALSE(audio->isRemembered(source));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(model->localScale(), standard);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

}  // namespace
