#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "skills/GenericMeleeAttackEffect.h"
#include "units/AttributesController.h"

namespace {

// The Orc's melee hit effect: a 0.35 s flash on the opponent.
class GenericMeleeAttackEffectTest : public SkillScriptFixture {};

TEST_F(GenericMeleeAttackEffectTest, ASecondActivateRestartsThePlayAndHidesOneClipLengthLater) {
  AttributesController* hero = MakeKitHero("Heroes/01Orc", 1);
  ASSERT_EQ(hero->MeleeAttackEffects.size(), 1u);
  auto* effect = hero->MeleeAttackEffects[0]->GetComponent<GenericMeleeAttackEffect>();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->transform()->parent(), nullptr);  // it moves on its own, from opponent to opponent
  EXPECT_FLOAT_EQ(effect->m_animationLength, 0.35f);
  EXPECT_FALSE(effect->m_graphics->activeSelf());
  effect->Activate();
  EXPECT_TRUE(effect->m_graphics->activeSelf());
  Frames(12);
  effect->Activate();
  Frames(19);  // 0.32 s after the second: the first play's end has passed
  EXPECT_TRUE(effect->m_graphics->activeSelf());
  Frames(4);
  EXPECT_FALSE(effect->m_graphics->activeSelf());
}

}  // namespace
