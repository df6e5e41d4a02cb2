#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "SkillScriptFixture.h"
#include "ai/Brain.h"
#include "ai/TriggerControllers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "skills/PhoenixEnflame.h"
#include "units/AttributesController.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"
#include "units/UnitServices.h"

namespace {

// A skill aimed at a unit, cast by the player's hero through its "Player" graph: the control's
// aim point arrives when the finger or the aim stick lets go.
class PlayerAimTest : public SkillScriptFixture {
 protected:
  void BeforeAwake(AttributesController& hero) override { hero.isPlayer = true; }

  AttributesController* MakePlayerHero(const std::string& heroTemplate) {
    AttributesController* hero = MakeKitHero(heroTemplate, 1);
    PlayerControlServices control;
    control.controlledUnit = [hero] { return hero; };
    control.joystickInput = [this] { return joystick_; };
    control.playerAimPoint = [this](bool) { return std::exchange(aim_, std::nullopt); };
    control.aimingPoint = [this](float, bool) { return aiming_; };
    control.aimTakenUp = [this](bool) { return aiming_.has_value(); };
    UnitServices::Install(control);
    return hero;
  }
  // A red hero of its own kit standing at `at`, still: no brain and no range volumes.
  AttributesController* PlaceRedHero(Engine::Vector3 at) {
    AttributesController* unit = SpawnUnit("Heroes/10DarkElf", "", at);
    unit->characterType = CharacterType::Hero;
    unit->AwakeCharacter();
    unit->SetLayers("RedSide");
    if (auto* brain = unit->GetComponent<Brain>()) brain->SetEnabled(false);
    for (auto* volume : unit->GetComponentsInChildren<TriggerControllers>(true)) volume->SetEnabled(false);
    return unit;
  }
  // Taps the skill's button and lets go with the aim at `at`.
  void CastAt(int slot, Engine::Vector3 at) {
    controller()->UseSkill(slot);
    Frames(2);
    aim_ = at;
    Frames(2);
  }

  bool joystick_ = false;
  std::optional<Engine::Vector3> aim_;
  std::optional<Engine::Vector3> aiming_;  // where the finger or the stick points while aiming
};

struct PickCase {
  const char* what;
  bool joystick;
  bool minion;        // a red minion 0.2 from the aim
  float aimDistance;  // from the hero; the skill reaches 12
  const char* chosen; // "minion", "hero" or nothing
  const char* state;  // the hero's graph after the aim
};

class TargetPickTest : public PlayerAimTest, public ::testing::WithParamInterface<PickCase> {};

// A red hero 0.9 from the aim, outside a finger's pick, inside the stick's; the stick takes a hero
// before a minion and never walks the hero into range: its aim never leaves it.
TEST_P(TargetPickTest, TheSchemeChoosesTheUnitAndWhetherTheHeroWalks) {
  const PickCase c = GetParam();
  MakePlayerHero("Heroes/05MindEater");
  joystick_ = c.joystick;
  const Engine::Vector3 aim{c.aimDistance, 0, 0};
  AttributesController* minion = c.minion ? PlaceEnemy(aim + Engine::Vector3{0.2f, 0, 0}, 50) : nullptr;
  AttributesController* red = PlaceRedHero(aim + Engine::Vector3{0, 0, 0.9f});
  Frames(3);
  CastAt(0, aim);
  const std::string chosen = std::string(c.chosen);
  Engine::GameObject* picked = skill(0)->skillPosition->myOpponent.get();
  Engine::GameObject* expected = chosen == "minion" ? minion->gameObject() : chosen == "hero" ? red->gameObject() : nullptr;
  EXPECT_EQ(picked, expected);
  EXPECT_EQ(hero_->activeStateName(), c.state);
}

INSTANTIATE_TEST_SUITE_P(
    BothSchemes, TargetPickTest,
    ::testing::Values(PickCase{"touch, minion and hero", false, true, 6, "minion", "Skill"},
                      PickCase{"stick, minion and hero", true, true, 6, "hero", "Skill"},
                      PickCase{"touch, hero only", false, false, 6, "", "Idle"},
                      PickCase{"stick, hero only", true, false, 6, "hero", "Skill"},
                      PickCase{"touch, beyond the range", false, true, 14, "minion", "ChaseSkill"},
                      PickCase{"stick, beyond the range", true, true, 14, "hero", "Skill"}),
    [](const ::testing::TestParamInfo<PickCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Rending Dash's aim line shows once the player takes up the aim, not at the button's press, and
// reaches the aimed point, never beyond the skill's range.
TEST_F(PlayerAimTest, TheAimLineShowsOnceTheAimIsTakenUpAndStopsAtTheRange) {
  AttributesController* hero = MakePlayerHero("Heroes/03Soultaker");
  Frames(3);
  controller()->UseSkill(2);
  Frames(2);
  const Skill* dash = skill(2);
  ASSERT_TRUE(dash->feedbackLine && dash->feedbackEffectLine);
  EXPECT_FALSE(dash->feedbackEffectLine->activeSelf());
  const Engine::Transform& line = *dash->feedbackLine;
  const Engine::Vector3 at = hero->transform()->position();
  ASSERT_GT(dash->skillRange, 6);
  aiming_ = at + Engine::Vector3{0, 0, 6};
  Frames(2);
  EXPECT_TRUE(dash->feedbackEffectLine->activeSelf());
  EXPECT_NEAR(line.localScale().z, 6, 0.05f);
  EXPECT_GT(line.forward().z, 0.99f);
  aiming_ = at + Engine::Vector3{dash->skillRange + 10, 0, 0};
  Frames(2);
  EXPECT_NEAR(line.localScale().z, dash->skillRange, 0.05f);
  EXPECT_GT(line.forward().x, 0.99f);
}

// Enflame aimed at a unit that is gone by the time the hero walks into range: nothing to burn, and
// the hero is let go at once with the skill's cooldown.
TEST_F(PlayerAimTest, EnflameWhoseAimedUnitVanishedLetsTheHeroGo) {
  AttributesController* hero = MakePlayerHero("Heroes/06Phoenix");
  AttributesController* summon = PlaceEnemy({16, 0, 0});
  Frames(3);
  CastAt(0, {16, 0, 0});
  ASSERT_EQ(hero->activeStateName(), "ChaseSkill");
  ASSERT_EQ(skill(0)->skillPosition->myOpponent.get(), summon->gameObject());
  Engine::Object::Destroy(summon->gameObject());  // a summon's time ran out
  Frames(2);
  Engine::GameObject* marker = hero->behavior()->GetObject("target");
  ASSERT_NE(marker, nullptr);
  hero->transform()->SetPosition(marker->transform()->position() - Engine::Vector3{6, 0, 0});
  ASSERT_TRUE(FramesUntil([&] { return script<PhoenixEnflame>(0)->isUsed || hero->activeStateName() == "Skill"; }, 30) ||
              controller()->state(0) == SkillSlotState::InCooldown);
  EXPECT_TRUE(FramesUntil([&] { return hero->activeStateName() == "Idle"; }, 60)) << hero->activeStateName();
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

}  // namespace
