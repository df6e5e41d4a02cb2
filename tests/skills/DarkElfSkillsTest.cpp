/*
 * Checks the four skills of one hero against their timelines, harm and side effects in simulated
 * time. A test builds the hero, places units, lets two frames pass and casts a slot; StepTo then
 * moves on to a moment given in seconds from the cast. Many deadlines are checked from both sides,
 * a few hundredths of a second before and after. The parameterised suites run the same steps with
 * the figures of level one and of the top level, while the plain tests cover early ends, lost
 * targets and reuse.
 */
#include <gtest/gtest.h>

#include "TimedCastFixture.h"
#include "ai/Interaction_Chase.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/MeshRenderer.h"
#include "skills/DarkElfHailOfArrows.h"
#include "skills/DarkElfPoisonBolt.h"
#include "skills/DarkElfVoidPortal.h"
#include "skills/DarkElfVoidStep.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillTargets.h"
#include "units/SkinAttributes.h"

namespace {

constexpr const char* kDarkElf = "Heroes/10DarkElf";

class DarkElfSkillsTest : public TimedCastFixture {
 protected:
  AttributesController* MakeDarkElf(int level) { return MakeKitHero(kDarkElf, level); }
  // An enemy with a body under "Graphics" that a portal can sink and hide.
  AttributesController* PlaceEnemyWithBody(Engine::Vector3 at) {
    AttributesController* enemy = PlaceEnemy(at);
    // BodyRenderer and the portal tests find this child by its name, so the name has to match
    // theirs.
    Engine::GameObject* body = Engine::GameObject::Create("Graphics");
    body->transform()->SetParent(enemy->transform(), false);
    body->AddComponent<Engine::MeshRenderer>();
    return enemy;
  }
  // Asks for the renderer by its base type, which the MeshRenderer added above answers to. The
  // unit must have a "Graphics" child.
  static Engine::RenderComponent* BodyRenderer(AttributesController* unit) {
    return unit->transform()->Find("Graphics")->GetComponent<Engine::RenderComponent>();
  }

  // Collects the log for the life of the test, so that a check at the end can demand zero errors
  // and print the text when there are some.
  Engine::LogCapture log_;
};

// damage means something different in each suite: one of two hits for Hail of Arrows, the whole
// harm for Poison Bolt, the gain in damageBuff for Ghost Step.
struct LevelCase {
  int level;
  int damage;
};

class HailOfArrowsTest : public DarkElfSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// Impacts and harm are counted apart: five impacts, but only two hits. At level 1 the enemy goes
// from 300 to 264 to 228, at level 8 to 180 and 60. The far unit stands 5 units from the aim point
// and must keep its 300.
TEST_P(HailOfArrowsTest, HitsTwiceImpactsFiveTimesReleasesAt205AndEndsAt5) {
  const LevelCase c = GetParam();
  AttributesController* elf = MakeDarkElf(c.level);
  AttributesController* enemy = PlaceEnemyAt(4);
  AttributesController* far = PlaceEnemyAt(9);
  aimPoint_ = {4, 0, 0};
  Frames(2);
  ASSERT_TRUE(CastNow(1));
  auto* hail = script<DarkElfHailOfArrows>(1);
  // Impacts at 0.75, 1.07, 1.39, 1.71 and 2.03 s.
  const float impacts[] = {0.75f, 1.07f, 1.39f, 1.71f, 2.03f};
  for (int i = 0; i < 5; ++i) {
    // currentImpact counts the impacts already made, so it equals i just before impact i and i + 1
    // just after. For i = 2 that is 2 at 1.36 s and 3 at 1.42 s.
    StepTo(impacts[i] - 0.03f);
    EXPECT_EQ(hail->currentImpact, i) << impacts[i];
    StepTo(impacts[i] + 0.03f);
    EXPECT_EQ(hail->currentImpact, i + 1) << impacts[i];
    if (i == 2) {
      EXPECT_EQ(HitPoints(enemy), 300 - c.damage);  // the first hit at 1.1 s
    }
  }
  EXPECT_EQ(elf->activeStateName(), "Skill");
  StepTo(2.1f);
  EXPECT_EQ(HitPoints(enemy), 300 - 2 * c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  EXPECT_NE(elf->activeStateName(), "Skill");
  StepTo(4.95f);
  EXPECT_EQ(controller()->state(1), SkillSlotState::Using);
  StepTo(5.05f);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, HailOfArrowsTest, ::testing::Values(LevelCase{1, 36}, LevelCase{8, 120}));

TEST_F(DarkElfSkillsTest, HailOfArrowsSharesSixEnemyEffectsAndShowsItsImpactsAgainNextUse) {
  MakeDarkElf(1);
  // Seven enemies, one more than there are effects, in a tight group: x runs from 4.0 to 4.4 and z
  // from -0.6 to 0.6.
  for (int i = 0; i < 7; ++i) PlaceEnemy({4.0f + 0.2f * static_cast<float>(i % 3), 0, -0.6f + 0.2f * static_cast<float>(i)});
  aimPoint_ = {4, 0, 0};
  Frames(2);
  ASSERT_TRUE(CastNow(1));
  auto* hail = script<DarkElfHailOfArrows>(1);
  StepTo(2.1f);
  const auto& enemies = hail->skillTargets->GetEnemyTargets();
  ASSERT_EQ(enemies.size(), 7u);
  ASSERT_EQ(hail->enemyEffects.size(), 6u);
  // Effects are handed out in turn, so the seventh enemy wraps round to effect 6 % 6 = 0. Effect 0
  // therefore ends up on enemies[6], while effect 5 stays on enemies[5].
  EXPECT_EQ(hail->enemyEffects[0]->transform()->parent(), enemies[6]->transform());
  EXPECT_EQ(hail->enemyEffects[5]->transform()->parent(), enemies[5]->transform());
  StepTo(5.1f);
  ASSERT_FALSE(hail->isUsed);
  // A second use lights its falling arrows from the first again.
  hail->ActivateSkill(1);
  elapsed_ = 0;
  StepTo(0.8f);
  EXPECT_EQ(hail->currentImpact, 1);
  StepTo(2.1f);
  EXPECT_EQ(hail->currentImpact, 5);
}

class PoisonBoltTest : public DarkElfSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// Ally, enemy and second enemy stand in line at 2, 4 and 6 on the way to the aim at 8. The bolt
// has to pass the ally and be spent on the unit at 4. That leaves it 267 hit points at level 1 and
// 190 at level 8.
TEST_P(PoisonBoltTest, StopsAtTheFirstEnemyPastItsOwnSideAndPoisonsItForItsTime) {
  const LevelCase c = GetParam();
  AttributesController* elf = MakeDarkElf(c.level);
  AttributesController* ally = PlaceAlly({2, 0, 0});
  AttributesController* enemy = PlaceEnemyAt(4);
  AttributesController* behind = PlaceEnemyAt(6);
  aimPoint_ = {8, 0, 0};
  Frames(2);
  ASSERT_TRUE(CastNow(0));
  StepTo(0.55f);
  EXPECT_NE(elf->activeStateName(), "Skill");
  // The flight time is not fixed here, so the frame in which hit points first drop becomes the
  // zero for the waits below, with 120 frames as the limit. The slot must change between 5.9 and
  // 6.1 s after that drop.
  ASSERT_TRUE(FramesUntil([&] { return HitPoints(enemy) < 300; }, 120));
  // The poison's six seconds; the skill ends a second after them.
  Seconds(5.9f);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_EQ(HitPoints(ally), 300);
  EXPECT_EQ(HitPoints(behind), 300);
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Seconds(0.2f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, PoisonBoltTest, ::testing::Values(LevelCase{1, 33}, LevelCase{8, 110}));

TEST_F(DarkElfSkillsTest, APoisonBoltThatMeetsNobodyEndsAtThreeSeconds) {
  MakeDarkElf(1);
  aimPoint_ = {8, 0, 0};
  Frames(2);
  ASSERT_TRUE(CastNow(0));
  StepTo(2.95f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  StepTo(3.05f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

class GhostStepTest : public DarkElfSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GhostStepTest, VanishesFliesToThePointAndIsBuffedForFiveSeconds) {
  const LevelCase c = GetParam();
  AttributesController* elf = MakeDarkElf(c.level);
  aimPoint_ = {6, 0, 2};
  Frames(2);
  // The buff is measured as a difference, so a bonus the hero already had does not disturb it. At
  // the end the field must be back at exactly this value.
  const int damageBefore = elf->damageBuff;
  ASSERT_TRUE(CastNow(2));
  EXPECT_TRUE(elf->isInvincible);
  Engine::RenderComponent* skin = elf->skins()[elf->skinIndex()]->skinRenders.front().get();
  StepTo(1.05f);
  EXPECT_FALSE(skin->enabled());
  StepTo(1.3f);
  EXPECT_LT(Engine::Vector3::Distance(elf->transform()->position(), {6, 0, 2}), 0.05f);
  EXPECT_FALSE(elf->isInvincible);
  EXPECT_NE(elf->activeStateName(), "Skill");
  EXPECT_EQ(elf->damageBuff - damageBefore, c.damage);
  // The hero chases its own marker, which stands on it: it stops walking.
  ASSERT_TRUE(elf->target);
  EXPECT_EQ(elf->GetComponent<Interaction_Chase>()->m_chaseObject.get(), elf->target.get());
  EXPECT_LT(Engine::Vector3::Distance(elf->target->transform()->position(), {6, 0, 2}), 0.05f);
  StepTo(1.45f);
  EXPECT_TRUE(skin->enabled());
  StepTo(1.25f + 4.95f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::Using);
  StepTo(1.25f + 5.05f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
  EXPECT_EQ(elf->damageBuff, damageBefore);
}

// damage: the attack line.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, GhostStepTest, ::testing::Values(LevelCase{1, 6}, LevelCase{8, 20}));

// As a town gate the step goes to the SpawnPoint object and drops its height: a spawn at y = 2
// gives an arrival at y = 0. The invincibility is set before the cast, so the landing must not
// clear it as it does in the test above.
TEST_F(DarkElfSkillsTest, GhostStepKeepsAnInvincibilityItDidNotGiveAndGoesHomeAsATownGate) {
  AttributesController* elf = MakeDarkElf(1);
  Engine::GameObject* spawn = Engine::GameObject::Create("SpawnPoint");
  spawn->transform()->SetPosition({-5, 2, 3});
  elf->behavior()->SetObject("SpawnPoint", spawn);
  script<DarkElfVoidStep>(2)->isTowngate = true;
  elf->isInvincible = true;
  Frames(2);
  ASSERT_TRUE(CastNow(2));
  StepTo(1.3f);
  EXPECT_LT(Engine::Vector3::Distance(elf->transform()->position(), {-5, 0, 3}), 0.05f);
  EXPECT_TRUE(elf->isInvincible);
}

// level is not the hero's own level: 6 builds a hero of level 8, and 1 a hero of level 1. damage
// is the sum over the whole banishment.
struct PortalCase {
  int level;
  int damage;
};

class VoidPortalTest : public DarkElfSkillsTest, public ::testing::WithParamInterface<PortalCase> {};

// The portal's harm has to get through the invincibility that it gives: hit points have dropped by
// 0.55 s, and the full sum is in by 5.05 s, 300 - 55 = 245 at level 1. The body is 3 units down
// and hidden by 1.7 s. It shows again at 5 s, and by 6 s it is back at height 0.
TEST_P(VoidPortalTest, BanishesTheUnitUntilFiveSecondsWhileItsDamageWorksAndEndsAt75) {
  const PortalCase c = GetParam();
  AttributesController* elf = MakeDarkElf(c.level == 6 ? 8 : 1);
  AttributesController* enemy = PlaceEnemyWithBody({4, 0, 0});
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(CastNow(3));
  StepTo(0.45f);
  EXPECT_FALSE(enemy->isInvisible);
  StepTo(0.55f);
  EXPECT_TRUE(enemy->isInvisible);
  EXPECT_TRUE(enemy->isInvincible);
  EXPECT_LT(HitPoints(enemy), 300);
  StepTo(1.05f);
  EXPECT_NE(elf->activeStateName(), "Skill");
  StepTo(1.7f);
  Engine::Transform* body = enemy->transform()->Find("Graphics");
  EXPECT_NEAR(body->localPosition().y, -3, 0.01f);
  EXPECT_FALSE(BodyRenderer(enemy)->enabled());
  StepTo(4.95f);
  EXPECT_TRUE(enemy->isInvincible);
  StepTo(5.05f);
  EXPECT_FALSE(enemy->isInvisible);
  EXPECT_FALSE(enemy->isInvincible);
  EXPECT_TRUE(BodyRenderer(enemy)->enabled());
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  StepTo(6.0f);
  EXPECT_NEAR(body->localPosition().y, 0, 0.01f);
  StepTo(7.45f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  StepTo(7.55f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, VoidPortalTest, ::testing::Values(PortalCase{1, 55}, PortalCase{6, 155}));

TEST_F(DarkElfSkillsTest, AVoidPortalEndedEarlyGivesTheUnitBackAsItWas) {
  MakeDarkElf(1);
  AttributesController* enemy = PlaceEnemyWithBody({4, 0, 0});
  enemy->isInvincible = true;  // given by some other skill
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(CastNow(3));
  StepTo(2.0f);
  // By now the body is sunk and hidden. The reset must undo that within the call, because no frame
  // runs before the checks. Only the invincible flag stays up, since it was there before the
  // portal.
  script<DarkElfVoidPortal>(3)->ResetScript();
  EXPECT_NEAR(enemy->transform()->Find("Graphics")->localPosition().y, 0, 0.01f);
  EXPECT_TRUE(BodyRenderer(enemy)->enabled());
  EXPECT_FALSE(enemy->isInvisible);
  EXPECT_TRUE(enemy->isInvincible);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

TEST_F(DarkElfSkillsTest, AVoidPortalWhoseUnitIsGoneEndsAtOnceWithItsCooldown) {
  MakeDarkElf(1);
  AttributesController* enemy = PlaceEnemyWithBody({4, 0, 0});
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(CastNow(3));
  StepTo(0.3f);
  // The unit goes before its banishment at 0.5 s, so the portal has to end by 0.6 s instead of 7.5
  // s. The enemy pointer must not be used from here on.
  Engine::Object::Destroy(enemy->gameObject());
  StepTo(0.6f);
  EXPECT_FALSE(script<DarkElfVoidPortal>(3)->isUsed);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

}  // namespace
