/*
 * Drives a unit through levelling, stat refreshes and skill slot rules, and checks the numbers
 * that come out. Tests that need an extra component, such as the fake skill slots or the steering
 * agent, build the unit with MakeUnit, add the component and only then call AwakeCharacter; the
 * others take a unit that is already awake. Time moves only when a test asks for it through Frames
 * or Seconds. Constants::CARDS_SYSTEM is global, so the test that switches it off has to switch it
 * on again.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "config/Constants.h"
#include "platform/nav/PathAgent.h"
#include "units/SteeringAgentComponent.h"

namespace UnitsTest {
namespace {

TEST(ExperienceThreshold, FollowsTheCurveWithHalvesToEven) {
  const std::pair<int, float> cases[] = {{1, 100}, {2, 300}, {3, 580}, {4, 920}, {5, 1310}, {10, 3980}, {40, 36580}};
  for (const auto& [level, expected] : cases) {
    EXPECT_EQ(AttributesController::ExperienceThreshold(level, 1.6f), expected) << "level " << level;
  }
}

class LevelsTest : public UnitsFixture {};

// Each level gained gives one skill point: going from 1 to 40 leaves 39, even though 50 was asked
// for.
TEST_F(LevelsTest, SetLevelStopsAtTheLimitAndNeverLowers) {
  auto* unit = MakeAwakeUnit("hero", "Hero", "BlueSide");
  unit->heroSlot = 1;
  unit->SetLevel(50);
  EXPECT_EQ(unit->levelCurrent, 40);
  EXPECT_EQ(unit->skillPoints, 39);
  unit->IncreaseLevel();
  EXPECT_EQ(unit->levelCurrent, 40);  // a blue hero stops at 40

  auto* red = MakeAwakeUnit("red", "Hero", "RedSide");
  red->heroSlot = -1;
  red->SetLevel(10);
  // Asking for a lower level is a no-op, not an error; the unit stays at 10.
  red->SetLevel(1);
  EXPECT_EQ(red->levelCurrent, 10);
  red->SetLevel(40);
  red->IncreaseLevel();
  EXPECT_EQ(red->levelCurrent, 41);  // timed level-ups may take a red hero past it
}

// Two level-ups add 2 x 20 to both the maximum and the current health, so 100 becomes 140 and the
// unit is not refilled. Damage grows from 10 by 2 x 1.5 to 13, and 580 is the curve's threshold
// for level 3.
TEST_F(LevelsTest, LevelUpAddsGrowthHealsByItAndRaisesTheEvent) {
  auto* unit = MakeAwakeUnit("minion", "Minion", "BlueSide");
  unit->hpMaxIncreasePerLevel = 20;
  unit->damageIncreasePerLevel = 1.5f;
  unit->hpCurrent = 100;
  std::vector<int> levels;
  unit->onLevelUp.Add([&](int level) { levels.push_back(level); });
  unit->IncreaseLevel();
  unit->IncreaseLevel();
  EXPECT_EQ(unit->hpMax, 540);
  EXPECT_EQ(unit->hpCurrent, 140);
  EXPECT_FLOAT_EQ(unit->damage, 13);
  EXPECT_EQ(unit->xpNextLevel, 580);
  EXPECT_EQ(levels, (std::vector<int>{2, 3}));
  // The graph holds its own integer copy of the damage, which RefreshDamage writes.
  unit->RefreshDamage();
  EXPECT_EQ(unit->behavior()->GetInt("damage"), 13);
}

TEST_F(LevelsTest, ExperienceIsIgnoredInCardModeAndCappedAtTheLastLevel) {
  auto* unit = MakeAwakeUnit("hero", "Hero", "RedSide");
  Constants::CARDS_SYSTEM = true;
  unit->SetCurrentXP(500);
  EXPECT_EQ(unit->xpCurrent, 0);
  Constants::CARDS_SYSTEM = false;
  unit->SetLevel(40);
  unit->SetCurrentXP(40000);
  // One below the level 40 threshold of 36580, so the bar at the last level cannot fill.
  EXPECT_EQ(unit->xpCurrent, 36579);
  Constants::CARDS_SYSTEM = true;
}

// Speed is movement / 70 up to 2.5, and only half of what lies above that counts: 245 / 70 = 3.5,
// which gives 2.5 + 1.0 / 2 = 3. Zero and negative movement both stop the unit. The steering and
// the path agent must get the same value.
TEST_F(LevelsTest, MovementAboveTheCapCountsHalf) {
  auto* unit = MakeUnit("unit", "Minion", "BlueSide");
  auto* agent = unit->gameObject()->AddComponent<Engine::PathAgent>();
  auto* steering = unit->gameObject()->AddComponent<SteeringAgentComponent>();
  unit->AwakeCharacter();
  const std::pair<float, float> cases[] = {{140, 2}, {175, 2.5f}, {245, 3}, {0, 0}, {-10, 0}};
  for (const auto& [movement, speed] : cases) {
    unit->movement = movement;
    unit->RefreshMovement();
    EXPECT_FLOAT_EQ(steering->m_maxSpeed, speed) << "movement " << movement;
    EXPECT_FLOAT_EQ(agent->speed, speed) << "movement " << movement;
  }
}

TEST_F(LevelsTest, AddHeroAttributesClampsTheStageBonus) {
  auto* unit = MakeAwakeUnit("hero", "Hero", "RedSide");
  unit->damage = 20;
  unit->movement = 120;
  unit->AddHeroAttributes({-1000, 100, 50, -100, 0.5f, 1});
  // Even with -1000 among the bonuses the maximum stays positive, and the current health comes
  // down to meet it.
  EXPECT_EQ(unit->hpMax, 70);
  EXPECT_EQ(unit->hpCurrent, 70);
  EXPECT_EQ(unit->damage, 52);
  EXPECT_EQ(unit->armor, 22);
  EXPECT_EQ(unit->movement, 75);
}

TEST_F(LevelsTest, CooldownRunsAtTheRegenerationRate) {
  auto* unit = MakeUnit("hero", "Hero", "RedSide");
  auto* slots = unit->gameObject()->AddComponent<FakeSkillSlots>();
  unit->AwakeCharacter();
  unit->abilityRegeneration = 1.5f;
  // Slot -1 matches no slot, so the call must leave them all ready.
  unit->SetCooldown(-1, 5);
  for (auto state : slots->states) EXPECT_EQ(state, SkillSlotState::Ready);
  // A 6 second cooldown at rate 1.5 lasts 6 / 1.5 = 4 seconds; the checks at 3.9 and 4.1 seconds
  // bracket that moment.
  unit->SetCooldown(2, 6);
  EXPECT_EQ(slots->states[2], SkillSlotState::InCooldown);
  Seconds(3.9f);
  EXPECT_EQ(slots->states[2], SkillSlotState::InCooldown);
  Seconds(0.2f);
  EXPECT_EQ(slots->states[2], SkillSlotState::Ready);
}

TEST_F(LevelsTest, RedHeroSpendsSkillPointsWhileAttemptsStayBelowThePointsLeft) {
  auto* unit = MakeUnit("hero", "Hero", "RedSide");
  auto* slots = unit->gameObject()->AddComponent<FakeSkillSlots>();
  slots->owner = unit;
  for (bool& can : slots->canLevel) can = true;
  unit->skillPoints = 4;
  unit->AwakeCharacter();
  // Attempts count up while points go down: 0 < 4 spends one, 1 < 3 spends another, and 2 < 2
  // stops, leaving 2 points.
  EXPECT_EQ(unit->skillPoints, 2);
  EXPECT_EQ(slots->levels[3], 3);  // the ultimate first, every time it may
}

TEST_F(LevelsTest, ComputerHeroMayCastUnlessASlotIsBusy) {
  auto* unit = MakeUnit("hero", "Hero", "RedSide");
  auto* slots = unit->gameObject()->AddComponent<FakeSkillSlots>();
  unit->AwakeCharacter();
  Frames(1);
  slots->states[1] = SkillSlotState::InCooldown;
  EXPECT_TRUE(unit->GetCanUseSkill(1));
  EXPECT_TRUE(unit->GetCanUseSkill(7));
  // One slot in use refuses the whole hero, so asking about slot 3 fails because of slot 0. A
  // cooldown, even on the slot asked about, does not refuse.
  slots->states[0] = SkillSlotState::Using;
  EXPECT_FALSE(unit->GetCanUseSkill(3));
}

TEST_F(LevelsTest, SkillButtonsStayGreyInTheDyingStateUnderEitherName) {
  for (const std::string state : {"ZeroHP", "Zero HP"}) {
    auto* unit = MakeUnit("hero", "Hero", "RedSide");
    auto* slots = unit->gameObject()->AddComponent<FakeSkillSlots>();
    unit->AwakeCharacter();
    Frames(3);
    EXPECT_FALSE(slots->gray[0]);
    // A graph that names the state with a space still greys the buttons.
    std::string error;
    // The replacement graph has a single state, so loading it puts the unit there without any
    // event being sent.
    auto definition = Engine::GraphLoader::ParseText(
        R"({"states": [{"name": ")" + state + R"("}], "variables": [{"name": "isValid", "type": "bool"}]})", "t", error);
    ASSERT_TRUE(definition) << error;
    unit->behavior()->Load(definition);
    Frames(3);
    EXPECT_TRUE(slots->gray[0]) << state;
    Engine::Object::Destroy(unit->gameObject());
    // Gives the destruction a frame to complete before the next pass builds another hero.
    Frames(1);
  }
}

}  // namespace
}  // namespace UnitsTest
