/*
 * Casts the area skill through SkillController and follows its slot from Using through InCooldown
 * to Ready, then interrupts a second cast. Frame counts serve as the clock, at 60 to the second.
 * Between casts the skill object is parked at x = 5000; a cast moves it to the hero.
 */
#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "skills/AOEDamage.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"

namespace {

// The generic area-damage skill on a computer hero.
class AOEDamageTest : public SkillScriptFixture {
 protected:
  // This name hides the base's function, so the base call has to be qualified.
  AttributesController* MakeHero(int level) { return SkillScriptFixture::MakeHero("Skills/AOEDamage", level); }

  // As a member it captures from before the hero is made, so the final error count covers loading
  // too.
  Engine::LogCapture log_;
};

TEST_F(AOEDamageTest, ComputerHeroHitsTheMinionsAroundItAndTheSlotCoolsDownToReady) {
  AttributesController* hero = MakeHero(3);
  auto* controller = hero->GetComponent<SkillController>();
  ASSERT_TRUE(controller->skillScripts[0]);
  Skill* skill = controller->skillScripts[0].get();
  // The index counts from 0: level 3 gives 2.
  EXPECT_EQ(skill->indexLevel, 2);
  EXPECT_EQ(skill->hero.get(), hero->gameObject());
  EXPECT_EQ(skill->transform()->position(), (Engine::Vector3{5000, 0, 0}));
  EXPECT_EQ(skill->transform()->parent()->parent(), nullptr);  // not a child of the hero
  auto* near1 = PlaceEnemyAt(1);
  // The enemies at 1 and 1.5 are in reach and drop from 300 to 220; the one at 9 is not.
  auto* near2 = PlaceEnemy({0, 0, -1.5f});
  auto* far = PlaceEnemyAt(9);
  Frames(2);

  controller->UseSkill(0);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  EXPECT_EQ(controller->state(0), SkillSlotState::Using);
  EXPECT_EQ(skill->transform()->position(), hero->transform()->position());
  Frames(60);  // 1 s: not yet hit
  EXPECT_EQ(HitPoints(near1), 300);
  Frames(40);
  EXPECT_EQ(HitPoints(near1), 220);
  EXPECT_EQ(HitPoints(near2), 220);
  EXPECT_EQ(HitPoints(far), 300);
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(skill->transform()->position(), (Engine::Vector3{5000, 0, 0}));
  Frames(2);
  EXPECT_EQ(hero->activeStateName() == "Skill", false);
  EXPECT_FALSE(skill->didStartAnticipation);
  Frames(9 * 60);
  EXPECT_EQ(controller->state(0), SkillSlotState::Ready);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

TEST_F(AOEDamageTest, ActivationForAnotherSlotOrWhileRunningIsIgnoredAndIdleResetFails) {
  AttributesController* hero = MakeHero(1);
  auto* controller = hero->GetComponent<SkillController>();
  auto* script = controller->skillScripts[0]->GetComponent<AOEDamage>();
  auto* near = PlaceEnemyAt(1);
  Frames(1);
  controller->UseSkill(0);
  ASSERT_TRUE(script->isUsed);
  // Slot 1 is not this script's and slot 0 is already in use, so neither call disturbs the running
  // cast.
  script->ActivateSkill(1);
  script->ActivateSkill(0);
  EXPECT_EQ(controller->state(0), SkillSlotState::Using);
  // An outside reset during the waits starts the cooldown at once and ends the waits: a stun or
  // death mid-cast deals no late hit.
  script->ResetScript();
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
  EXPECT_FALSE(script->isUsed);
  // In the test above the hit has landed 100 frames after the cast, so full health here means it
  // was cancelled, not merely late.
  Frames(100);
  EXPECT_EQ(HitPoints(near), 300);
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
}

}  // namespace
