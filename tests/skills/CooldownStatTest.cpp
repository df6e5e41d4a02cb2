#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "ai/Brain.h"
#include "ai/TriggerControllers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/SkillScript.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"

namespace {

// The "Skill Cooldowns" stat is the rate a unit's cooldowns run at; the skills change it by the
// share of the unit's own rate that their texts give ("+18" is 18 % faster).
class CooldownStatTest : public SkillScriptFixture {
 protected:
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

// Hive Mind's allies, the Mind-Eater among them, run their cooldowns 18 % faster at its first
// level: the Parasite's 18 s take 18 / (1.18 x the hero's rate) seconds.
TEST_F(CooldownStatTest, UnderHiveMindTheParasitesCooldownRunsEighteenPercentFaster) {
  AttributesController* hero = MakeKitHero("Heroes/05MindEater", 1);
  AttributesController* enemy = PlaceEnemyAt(4);
  Frames(2);
  ASSERT_TRUE(Cast(2));
  Frames(FramesOf(1));
  const float rate = hero->abilityRegeneration;
  ASSERT_NEAR(hero->abilityRegenerationBuff, 0.18f * rate, 1e-4f);
  aimOpponent_ = enemy->gameObject();
  ASSERT_TRUE(Cast(0));
  ASSERT_TRUE(StepUntilSlot(0, SkillSlotState::InCooldown, 6));
  const float length = skill(0)->GetComponent<SkillScript>()->CurrentCooldown();
  ASSERT_EQ(length, 18);
  int frames = 0;
  while (controller()->state(0) == SkillSlotState::InCooldown && frames < FramesOf(30)) {
    Frames(1);
    ++frames;
  }
  const float expected = length / (rate * 1.18f);
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, expected, 3.0f / 60.0f) << "rate " << rate;
}

// Breath of the Sands slows an enemy hero's running cooldown by 12 % at its first level and never
// stops it.
TEST_F(CooldownStatTest, BreathOfTheSandsSlowsAnEnemysCooldownByItsShareAndKeepsItRunning) {
  MakeKitHero("Heroes/04SandQueen", 1);
  AttributesController* enemy = SpawnUnit("Heroes/10DarkElf", "", {6, 0, 0});
  enemy->characterType = CharacterType::Hero;
  enemy->AwakeCharacter();
  enemy->SetLayers("RedSide");
  if (auto* brain = enemy->GetComponent<Brain>()) brain->SetEnabled(false);
  for (auto* volume : enemy->GetComponentsInChildren<TriggerControllers>(true)) volume->SetEnabled(false);
  aimPoint_ = {6, 0, 0};
  Frames(2);
  enemy->SetCooldown(0, 15);
  ASSERT_TRUE(Cast(3));
  Frames(FramesOf(2.5f));  // the storm stands on the enemy
  const float rate = enemy->abilityRegeneration;
  ASSERT_NEAR(enemy->abilityRegenerationBuff, -0.12f * rate, 1e-4f);
  const float before = enemy->cooldownSkills[0];
  Frames(FramesOf(1));
  const float progress = enemy->cooldownSkills[0] - before;
  EXPECT_NEAR(progress, 0.88f * rate, 0.02f);
  EXPECT_GT(progress, 0);
}

}  // namespace
