/*
 * Casts the skills of one hero, and one of them again from a second hero's slot, in a simulated
 * match and checks hits, buffs, attached effects and clean-up. Several skills hang pooled or
 * single effect objects on units and must take them back at the end, so the tests compare parents
 * during and after use. Two skills also share one brain renderer on the hero, and the one that
 * took it last decides its material and when it is hidden. A test builds the hero, places units,
 * runs two frames and then casts; moments are checked from both sides with short waits.
 */
#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/MindEaterBlackHole.h"
#include "skills/MindEaterDevourMind.h"
#include "skills/MindEaterHiveMind.h"
#include "skills/MindEaterParasite.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kMindEater = "Heroes/05MindEater";

class MindEaterSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeMindEater(int level = 1, const char* hero = kMindEater) {
    return MakeKitHero(hero, level);
  }
  // An enemy minion with a kinematic body, as the Black Hole finds units in a match.
  AttributesController* PlaceBodyEnemy(Engine::Vector3 at) {
    AttributesController* unit = PlaceEnemy(at);
    unit->gameObject()->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    unit->Awake();  // takes the new body as its own
    return unit;
  }
  // Follows a fixed path below the current hero and dereferences what it finds, so call it only
  // after building a hero that has this node. It looks the renderer up anew on each call and keeps
  // no pointer.
  Engine::RenderComponent* Brain() const {
    return hero_->transform()->Find("Graphics/root/brain")->GetComponent<Engine::RenderComponent>();
  }

  Engine::LogCapture log_;
};

struct HitCase {
  int slot;
  int level;
  int damage;
  float stun;
};

class MindEaterHitTest : public MindEaterSkillsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MindEaterHitTest, HitsByTheStatLineOfItsLevel) {
  const HitCase c = GetParam();
  MakeMindEater(c.level);
  AttributesController* near = PlaceEnemyAt(4);
  // Stands 8 units behind the near enemy and must keep its full 300 hit points, which shows that
  // the hit stays local.
  AttributesController* far = PlaceEnemyAt(12);
  aimOpponent_ = near->gameObject();
  Frames(2);
  ASSERT_TRUE(Cast(c.slot));
  // Long enough for either skill to have landed. The stun is read only now and is still expected
  // at its full length, such as 0.8, so the check relies on StunOf giving the length applied, not
  // the time left.
  Seconds(4);
  EXPECT_EQ(HitPoints(near), 300 - c.damage);
  EXPECT_EQ(HitPoints(far), 300);
  EXPECT_FLOAT_EQ(StunOf(near), c.stun);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Parasite 21 with a 0.8 s stun / 70 with 2.2 s; Black Hole 20 with 1.6 s / 69 with 3 s.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, MindEaterHitTest,
                         ::testing::Values(HitCase{0, 1, 21, 0.8f}, HitCase{0, 8, 70, 2.2f}, HitCase{1, 1, 20, 1.6f},
                                           HitCase{1, 8, 69, 3.0f}));

TEST_F(MindEaterSkillsTest, ParasiteRidesTheHeadOfItsTargetUntilOneSecondAfterTheStun) {
  MakeMindEater();
  AttributesController* enemy = PlaceEnemyAt(5);
  aimOpponent_ = enemy->gameObject();
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* parasite = script<MindEaterParasite>(0);
  EXPECT_FLOAT_EQ(parasite->effectDuration, 0.8f);
  // applyDamage marks the landing, and the later waits count from there because the flight time
  // depends on the distance. The cap of 180 frames is 3 s.
  ASSERT_TRUE(FramesUntil([&] { return parasite->applyDamage; }, 180));
  EXPECT_EQ(parasite->parasiteHead->parent(), enemy->transform());  // a minion without a head pivot
  EXPECT_TRUE(parasite->parasiteRenderer->enabled());
  EXPECT_NE(hero_->activeStateName(), "Skill");  // released at the throw
  // The ride lasts the stun plus one second, 0.8 + 1 = 1.8 s. At 1.75 s the skill must still run,
  // and 0.1 s later, at 1.85 s, it must have ended.
  Seconds(1.75f);
  EXPECT_TRUE(parasite->isUsed);
  Seconds(0.1f);
  EXPECT_FALSE(parasite->isUsed);
  // The head has to return to its own parent, or it would stay attached to the enemy after the
  // skill is over.
  EXPECT_EQ(parasite->parasiteHead->parent(), parasite->parasiteParent.get());
  EXPECT_FALSE(parasite->parasiteRenderer->enabled());
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

TEST_F(MindEaterSkillsTest, ParasiteWithoutAnAimedUnitEndsAtOnceWithItsCooldown) {
  MakeMindEater();
  Frames(2);
  auto* parasite = script<MindEaterParasite>(0);
  skill(0)->indexSkill = 0;
  // Clears the aimed unit directly, because the script is activated here without the aiming that
  // goes with a cast.
  parasite->skillPosition->myOpponent = nullptr;
  parasite->ActivateSkill(0);
  EXPECT_FALSE(parasite->isUsed);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

TEST_F(MindEaterSkillsTest, BlackHolePullsTheAreasEnemiesTowardTheHeroAndGivesTheirBodiesBack) {
  MakeMindEater();
  AttributesController* pulled = PlaceBodyEnemy({5, 0, 0.5f});
  AttributesController* guarded = PlaceBodyEnemy({5, 0, -0.5f});
  // Both enemies stand in the area, mirrored half a unit either side of the aim point, so
  // invincibility is what tells them apart.
  guarded->isInvincible = true;
  aimPoint_ = {5, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  auto* hole = script<MindEaterBlackHole>(1);
  Seconds(0.5f);
  EXPECT_TRUE(hole->suckingEnemies);
  // A pulled body is switched from kinematic to dynamic for the time of the pull. The invincible
  // one keeps its kinematic state and its place.
  EXPECT_FALSE(pulled->rigidbody()->isKinematic);
  EXPECT_LT(pulled->transform()->position().x, 5);
  EXPECT_TRUE(guarded->rigidbody()->isKinematic);
  EXPECT_FLOAT_EQ(guarded->transform()->position().x, 5);

  // Unit vector from the hero x 2.2 x -100 x the smoothed frame time; nothing on the hero itself.
  const Engine::Vector3 at = hero_->transform()->position() + Engine::Vector3{3, 0, 4};
  const Engine::Vector3 pull = hole->PullOn(at);
  // No frame runs between PullOn and this read, so both use the same smoothed time. The offset (3,
  // 0, 4) has length 5 and unit vector (0.6, 0, 0.8); at a step of 1/60 s the pull would be -2.2
  // on x and about -2.93 on z, toward the hero.
  const float step = Engine::Time::smoothDeltaTime();
  EXPECT_NEAR(pull.x, 0.6f * 2.2f * -100 * step, 1e-4f);
  EXPECT_NEAR(pull.z, 0.8f * 2.2f * -100 * step, 1e-4f);
  // An offset of 0.000005 must give exactly zero. Normalising it to length one would pull at full
  // strength in a direction with no meaning.
  EXPECT_EQ(hole->PullOn(hero_->transform()->position() + Engine::Vector3{0.000005f, 0, 0}), Engine::Vector3());

  ASSERT_TRUE(StepUntilSlot(1, SkillSlotState::InCooldown, 4));
  // The end has to undo the switch to a dynamic body and clear the velocity, or the unit would
  // keep the motion of the pull.
  EXPECT_TRUE(pulled->rigidbody()->isKinematic);
  EXPECT_EQ(pulled->rigidbody()->velocity, Engine::Vector3());
  EXPECT_FALSE(hero_->rigidbody()->isKinematic);
  EXPECT_FALSE(Brain()->enabled());
}

TEST_F(MindEaterSkillsTest, HiveMindBuffsAlliesInsideWithAnEyeEachAndEndsAfterItsDuration) {
  AttributesController* hero = MakeMindEater(8);
  Frames(2);
  ASSERT_TRUE(Cast(2));
  auto* hive = script<MindEaterHiveMind>(2);
  Seconds(1);
  EXPECT_EQ(hero->damageBuff, 10);
  EXPECT_EQ(hive->mindEyes[0]->parent(), hero->PivotTop.get());  // the hero itself is an ally
  EXPECT_EQ(hive->eyeIndex, 1);
  EXPECT_NE(hero->activeStateName(), "Skill");
  // Adds up to 10.4 s after the cast, with the skill still running; the next 0.2 s passes its end.
  Seconds(9.4f);
  EXPECT_TRUE(hive->isUsed);
  Seconds(0.2f);
  EXPECT_FALSE(hive->isUsed);
  // The eye goes back under the skill, while the index stays at 1, so a second use starts with the
  // next eye instead of the first.
  EXPECT_EQ(hive->mindEyes[0]->parent(), hive->transform());
  EXPECT_EQ(hive->eyeIndex, 1);  // kept for the next use
}

TEST_F(MindEaterSkillsTest, DevourMindMarksEachEnemyEnteringAndTheThirteenthTakesTheFirstMark) {
  MakeMindEater(1);
  std::vector<AttributesController*> enemies;
  // Twelve enemies, as many as there are marks, spread from x = 1.2 to 2.85 and over three rows in
  // z.
  for (int i = 0; i < 12; ++i) enemies.push_back(PlaceEnemy({1.2f + 0.15f * i, 0, 0.3f * (i % 3)}));
  Frames(2);
  ASSERT_TRUE(Cast(3));
  auto* devour = script<MindEaterDevourMind>(3);
  ASSERT_EQ(devour->devourStun.size(), 12u);
  Seconds(0.5f);
  // The index may stand at 12, one past the last mark. It wraps when the next mark is taken: the
  // thirteenth enemy gets mark 0 and the index becomes 1.
  EXPECT_EQ(devour->stunIndex, 12);
  EXPECT_EQ(enemies[0]->movementBuff, -25);
  EXPECT_EQ(enemies[0]->armorBuff, -3);
  EXPECT_EQ(enemies[0]->damageBuff, -6);
  AttributesController* thirteenth = PlaceEnemy({1, 0, -1});
  Frames(3);
  EXPECT_EQ(devour->devourStun[0]->parent(), thirteenth->transform());  // a minion without a top pivot
  EXPECT_EQ(devour->stunIndex, 1);
}

TEST_F(MindEaterSkillsTest, TheBrainStaysWithTheSkillThatTookItLast) {
  MakeMindEater(1);
  Frames(2);
  ASSERT_TRUE(Cast(3));  // Devour Mind: 12 s
  Seconds(1);
  ASSERT_TRUE(Cast(2));  // Hive Mind takes the brain
  auto* hive = script<MindEaterHiveMind>(2);
  EXPECT_NE(Brain()->sharedMaterial()->name().find("hivemind"), std::string::npos);
  ASSERT_GT(hive->brainDisplay.animDuration, 0);
  EXPECT_FLOAT_EQ(hive->brainDisplay.animDuration, 3.0f);
  // Stops 0.1 s before the hiding time. The 3 s count from the cast of Hive Mind, not from that of
  // Devour Mind a second earlier.
  Seconds(hive->brainDisplay.animDuration - 0.1f);
  EXPECT_TRUE(Brain()->enabled());
  Seconds(0.2f);
  EXPECT_FALSE(Brain()->enabled());  // hidden at Hive Mind's animDuration

  // The other order: Devour Mind's end leaves a brain Hive Mind holds.
  ASSERT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 12));
  // Devour Mind has ended by now. If its end touched a brain it no longer holds, the material
  // would have changed.
  EXPECT_NE(Brain()->sharedMaterial()->name().find("hivemind"), std::string::npos);
}

TEST_F(MindEaterSkillsTest, AliceCastsDevourMindFromHerFourthSlot) {
  ASSERT_TRUE(MakeKitHero("Heroes/15Alice", 6));  // her own fourth slot
  AttributesController* enemy = PlaceEnemyAt(2);
  Frames(2);
  ASSERT_TRUE(Cast(3));
  Seconds(1);
  // Larger than the level 1 values of -25, -3 and -6 in the marking test, so the level of her own
  // slot has to reach the shared script.
  EXPECT_EQ(enemy->movementBuff, -50);
  EXPECT_EQ(enemy->armorBuff, -10);
  EXPECT_EQ(enemy->damageBuff, -21);
  EXPECT_TRUE(script<MindEaterDevourMind>(3)->isUsed);
}

}  // namespace
