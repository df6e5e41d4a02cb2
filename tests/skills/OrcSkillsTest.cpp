/*
 * Casts the orc's skills in a simulated match and checks damage, healing, buffs and the restoring
 * of whatever a skill changed on the hero or the camera. A helper builds the hero with a level per
 * slot, another places an enemy and leaps onto it. The timed tests step to just before an event
 * and then just past it, at 60 frames a second. Ending a skill early is tested too: the slot must
 * go to cooldown and no later effect may follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/OrcLeap.h"
#include "skills/OrcPossession.h"
#include "skills/OrcRegeneration.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"
#include "units/SkinAttributes.h"

namespace {

constexpr const char* kOrc = "Heroes/01Orc";

class OrcSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeOrc(int level = 1, int skin = 0) {
    // The fourth slot stops at level 6 while the others go on: a level of 8 gives {8, 8, 8, 6},
    // and a level of 1 gives 1 throughout.
    const int ultimate = level > 6 ? 6 : level;
    return MakeKitHero(kOrc, {level, level, level, ultimate}, skin);
  }
  // An enemy `distance` ahead, leapt onto; null when the leap did not start.
  AttributesController* LeapOnto(float distance) {
    // The leap is aimed at a point on the ground, so the enemy and the aim point are given the
    // same distance; no opponent is set.
    AttributesController* enemy = PlaceEnemyAt(distance);
    aimPoint_ = {distance, 0, 0};
    Frames(2);
    return Cast(1) ? enemy : nullptr;
  }

  Engine::LogCapture log_;
};

struct HitCase {
  int slot;
  int level;
  int damage;
  float stun;  // 0: no stun
};

class OrcHitTest : public OrcSkillsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(OrcHitTest, HitsByTheStatLineOfItsLevel) {
  const HitCase c = GetParam();
  MakeOrc(c.level);
  const auto [near, far] = CastAtEnemyAhead(c.slot, 3.5f);
  ASSERT_TRUE(near);
  // Covers the hit and the end of either skill, so damage and cooldown can be checked together.
  Seconds(2.5f);
  EXPECT_EQ(HitPoints(near), 300 - c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  // A case with 0 checks no stun at all, because StunOf is then not called.
  if (c.stun > 0) {
    EXPECT_FLOAT_EQ(StunOf(near), c.stun);
  }
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Vicious Swing 25 / 88; Leap 18 with a 0.8 s stun / 60 with 2.2 s.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, OrcHitTest,
                         ::testing::Values(HitCase{0, 1, 25, 0}, HitCase{0, 8, 88, 0}, HitCase{1, 1, 18, 0.8f},
                                           HitCase{1, 8, 60, 2.2f}));

TEST_F(OrcSkillsTest, LeapLandsAfterItsLobTimeShakingTheCameraAndStaysInvincibleUntilReleased) {
  AttributesController* hero = MakeOrc();
  AttributesController* enemy = LeapOnto(6);
  ASSERT_TRUE(enemy);
  auto* leap = script<OrcLeap>(1);
  // Read after the start of the leap and compared again before landing, during the shake and after
  // the end, so both a shake that comes too early and a camera left displaced would fail.
  const float cameraHeight = mainCamera()->transform()->position().y;
  EXPECT_TRUE(hero->isInvincible);
  Frames(57);  // just short of lobTime
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_FALSE(leap->isFinished);
  EXPECT_FLOAT_EQ(mainCamera()->transform()->position().y, cameraHeight);
  // Reaches frame 61, so the landing must fall within these four frames. Level 1 damage is 18,
  // which leaves 282.
  Frames(4);
  EXPECT_TRUE(leap->isFinished);
  EXPECT_EQ(HitPoints(enemy), 282);
  EXPECT_NEAR(hero->transform()->position().x, 6, 1e-3f);
  Frames(3);
  EXPECT_NE(mainCamera()->transform()->position().y, cameraHeight);
  Seconds(0.35f);  // landing + 0.4 s: timeToFinish is 0.5
  EXPECT_TRUE(hero->isInvincible);
  // Brings the total to 97 frames, at least 36 of them after the landing. That is 0.6 s, past the
  // 0.5 s of timeToFinish, so the invincibility must be gone.
  Seconds(0.2f);
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_TRUE(StepUntilSlot(1, SkillSlotState::InCooldown, 1));
  EXPECT_FLOAT_EQ(mainCamera()->transform()->position().y, cameraHeight);
}

TEST_F(OrcSkillsTest, LeapResetBeforeLandingNeverHitsButCoolsDown) {
  AttributesController* hero = MakeOrc();
  AttributesController* enemy = LeapOnto(6);
  ASSERT_TRUE(enemy);
  Frames(30);
  script<OrcLeap>(1)->ResetScript();
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
  EXPECT_FALSE(hero->isInvincible);
  // The reset stops the hero's travel along the ground at once. The height of the lob sits on the
  // Graphics child and is left to run down to 0, so the model does not stay in the air.
  const float stoppedAt = hero->transform()->position().x;
  // Together with the 30 frames before the reset this goes well past the normal landing, so a
  // landing that was not cancelled would hurt the enemy.
  Seconds(1.5f);
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_FLOAT_EQ(hero->transform()->position().x, stoppedAt);
  EXPECT_NEAR(hero->transform()->Find("Graphics")->localPosition().y, 0, 1e-3f);  // the lob ran out
}

class OrcRegenerationTest : public OrcSkillsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OrcRegenerationTest, CoolsDownFromItsStartAndHealsItsLevelsHpPerSecondFromHalfASecond) {
  const auto [level, perSecond] = GetParam();
  AttributesController* hero = MakeOrc(level);
  // Set low after the hero is built, to leave room for the healing.
  hero->hpCurrent = 10;
  Frames(2);
  ASSERT_TRUE(Cast(2));
  // Unlike the other skills tested here, this slot cools down from the cast itself, while the
  // script goes on healing.
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
  // Stops at 0.45 s, before the first heal; four more frames reach 0.52 s and exactly one heal.
  Frames(27);
  EXPECT_EQ(hero->hpCurrent, 10);
  Frames(4);
  EXPECT_EQ(hero->hpCurrent, 10 + perSecond);
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at once, the heal runs on
  Seconds(6);
  EXPECT_FALSE(script<OrcRegeneration>(2)->isUsed);
  // Heals fall at 0.5, 1.5 and so on to 5.5 s, six in all: 10 + 6 x 6 = 46 at level 1. At level 8
  // the sum is 148, limited to the hero's maximum.
  EXPECT_EQ(hero->hpCurrent, std::min(10 + 6 * perSecond, hero->hpMax));
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, OrcRegenerationTest, ::testing::Values(std::pair{1, 6}, std::pair{8, 23}));

TEST_F(OrcSkillsTest, PossessionWearsTheRageMaterialOfItsSkinAndAnyEndRestoresTheModel) {
  AttributesController* hero = MakeOrc(1, 2);
  Frames(2);
  auto* rage = script<OrcPossession>(3);
  Engine::Transform* model = hero->transform()->Find("Graphics");
  // Copied before the cast, since the skill scales this same transform; both ends are compared
  // with it for exact equality.
  const Engine::Vector3 standard = model->localScale();
  SkinAttributes* skin = hero->skins()[2].get();
  Engine::RenderComponent* renderer = skin->renderers().front();
  // Holds the material itself, so the check after the reset asks for the same object and not
  // merely one that looks alike.
  const Engine::MaterialPtr normal = renderer->sharedMaterial();
  ASSERT_EQ(rage->effectTexture.size(), 4u);

  ASSERT_TRUE(Cast(3));
  // Halfway through the 0.5 s of growth, when the model is larger than normal but not yet at full
  // size.
  Seconds(0.25f);
  EXPECT_EQ(renderer->sharedMaterial(), rage->effectTexture[2]);
  EXPECT_GT(model->localScale().x, standard.x);
  EXPECT_EQ(hero->damageBuff, 15);
  rage->ResetScript();  // a stun while growing
  EXPECT_EQ(model->localScale(), standard);
  EXPECT_EQ(renderer->sharedMaterial(), normal);
  // A growth step still running after the reset would enlarge the model again during this second.
  Seconds(1);
  EXPECT_EQ(model->localScale(), standard);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

TEST_F(OrcSkillsTest, PossessionRunsItsFullRageAndTheBuffEndsWithIt) {
  AttributesController* hero = MakeOrc(6);
  Frames(2);
  auto* rage = script<OrcPossession>(3);
  Engine::Transform* model = hero->transform()->Find("Graphics");
  const Engine::Vector3 standard = model->localScale();
  ASSERT_TRUE(Cast(3));
  Seconds(1);
  EXPECT_NEAR(model->localScale().x, standard.x * 1.3f, 1e-4f);
  EXPECT_EQ(hero->damageBuff, 40);
  EXPECT_EQ(hero->armorBuff, 7);
  EXPECT_LT(Engine::Vector3::Distance(rage->FX->transform()->position(), hero->transform()->position()), 1.5f);
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at full size
  // Reaches 11.5 s after the cast, when the shrinking is due to start and the skill is still in
  // use. One more second passes the end at 12 s.
  Seconds(10.5f);  // 0.5 s growing + 11 s + 0.5 s shrinking
  EXPECT_TRUE(rage->isUsed);
  Seconds(1);
  EXPECT_FALSE(rage->isUsed);
  EXPECT_EQ(model->localScale(), standard);
  EXPECT_EQ(hero->damageBuff, 0);
  // The next use finds its placement child back under the skill object.
  Frames(2);
  EXPECT_EQ(rage->skillPosition->transform()->parent(), rage->transform());
}

}  // namespace
