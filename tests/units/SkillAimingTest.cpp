/*
 * Follows a skill from the player's aim to its effect: confirming or failing the aim, working out
 * the range of a rotating area, marking affected units with rings and applying a skin's buffs. The
 * fixture wires one learned skill into slot 0 of a controlled blue hero, and each test then
 * replaces the input hooks it needs in PlayerControlServices and installs them again. The range
 * and skin tests build their objects by hand and keep them inactive until every part is in place.
 */
#include <gtest/gtest.h>

#include "SkillTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "units/IndependentBuffApplier.h"
#include "units/SkillFeedback.h"
#include "units/SkinAttributes.h"
#include "units/UnitServices.h"

namespace UnitsTest {
namespace {

class SkillAimingTest : public SkillFixture {
 protected:
  // The player's hero on blue, controlled, with a learned skill of `type` in slot 0.
  SkillParts PlayerHero(Skill::typePosition type, AttributesController*& hero) {
    // The hero comes back through the reference parameter because the return value is taken by the
    // skill's parts.
    hero = MakeHero("player", "BlueSide");
    hero->isPlayer = true;
    hero->AwakeCharacter();
    hero->SetLayers("BlueSide");
    // The lambda copies the pointer, so it stays valid after this function returns and the
    // reference parameter is gone.
    control = PlayerControlServices{.controlledUnit = [hero] { return hero; }};
    UnitServices::Install(control);
    SkillParts parts = MakeSkill(type);
    SkillController* controller = Controller(hero);
    // Script, object, level and owner must all be set before StartMe, which starts the controller
    // on what it finds in the slots.
    controller->skillScripts[0] = parts.skill;
    controller->skillObjects[0] = parts.skill->gameObject();
    controller->skillLevels[0] = 1;
    parts.skill->hero = hero->gameObject();
    controller->StartMe();
    Frames(1);
    return parts;
  }

  // Kept as a member so that a test can add hooks and install the set again without losing
  // controlledUnit.
  PlayerControlServices control;
};

TEST_F(SkillAimingTest, PlayerGroundAimConfirmsInRangeAndWalksWhenFar) {
  AttributesController* hero = nullptr;
  SkillParts parts = PlayerHero(Skill::typePosition::Local, hero);
  // Empty means the player has not released the aim yet. The hook captures it by reference, so
  // assigning a point later acts as the release.
  std::optional<Engine::Vector3> aim;
  control.playerAimPoint = [&](bool) { return aim; };
  UnitServices::Install(control);
  Controller(hero)->UseSkill(0);
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Anticipation);
  Frames(3);  // no release yet: aiming goes on
  EXPECT_EQ(hero->activeStateName(), "Skill Anticipation");
  // The skill's range lies between 3.9 and 4.5: from 4.5 the hero has to walk closer first, while
  // 3.9 further down casts at once.
  aim = Engine::Vector3{4.5f, 0, 0};
  Frames(1);
  EXPECT_EQ(hero->activeStateName(), "ChaseSkill");
  EXPECT_TRUE(parts.position->isOutOfRange);
  // Cancelling during the chase must free the slot and bring the hero back to Idle; the second
  // half of the test relies on both.
  parts.skill->FailSKill();
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Ready);
  EXPECT_EQ(hero->activeStateName(), "Idle");

  aim = Engine::Vector3{3.9f, 0, 0};
  Controller(hero)->UseSkill(0);
  Frames(1);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  EXPECT_EQ(parts.script->messages.back(), "ActivateSkill 0");
}

// The aim stick's quick tap on a skill aimed at a unit takes the player's attack target as it is,
// far from the stick's point and out of the skill's range; without one, and no enemy near, the
// skill fails.
TEST_F(SkillAimingTest, AQuickTapAimsAUnitSkillAtTheAttackTargetOrFails) {
  AttributesController* hero = nullptr;
  SkillParts parts = PlayerHero(Skill::typePosition::Opponent, hero);
  AttributesController* far = MakeAwakeUnit("far", "Minion", "RedSide");
  far->transform()->SetPosition({9, 0, 0});
  Engine::GameObject* attack = nullptr;
  control.joystickInput = [] { return true; };
  control.quickTapped = [] { return true; };
  control.attackTarget = [&] { return attack; };
  // The stick points at the origin, 9 units away from the enemy, so a target picked by the aim
  // point could not be that unit.
  control.playerAimPoint = [](bool) { return Engine::Vector3{0, 0, 0}; };
  UnitServices::Install(control);
  Controller(hero)->UseSkill(0);
  Frames(1);
  // A failed tap costs nothing: the slot is ready again straight away instead of going into
  // cooldown.
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Ready);
  EXPECT_EQ(hero->activeStateName(), "Idle");

  attack = far->gameObject();
  Controller(hero)->UseSkill(0);
  Frames(1);
  EXPECT_EQ(parts.skill->opponent.get(), far->gameObject());
  EXPECT_EQ(parts.position->parent.get(), far->gameObject());
  // The hero goes directly to Skill and not to ChaseSkill, although the target is out of range.
  // The aim marker is attached to the target as well, so it follows it.
  EXPECT_EQ(hero->activeStateName(), "Skill");
}

TEST_F(SkillAimingTest, RotationRangeIsTheFarEdgeOfTheArea) {
  auto* root = Engine::GameObject::Create("root");
  auto* skillObject = Engine::GameObject::Create("skill", root->transform());
  // Held inactive while it is assembled, so that the skill works out its range with the Aim child
  // and positionType already set.
  skillObject->SetActive(false);
  auto* aim = Engine::GameObject::Create("Aim", skillObject->transform());
  aim->transform()->SetLocalScale({1, 1, 8});
  aim->transform()->SetLocalPosition({0, 0, 2});
  aim->AddComponent<SkillPosition>();
  auto* skill = skillObject->AddComponent<Skill>();
  skill->positionType = Skill::typePosition::Rotation;
  skillObject->SetActive(true);
  // The area is 8 long and centred at z = 2, so it reaches from 2 - 4 = -2 to 2 + 4 = 6. The far
  // edge becomes the range and the near edge the effect position.
  EXPECT_FLOAT_EQ(skill->skillRange, 6.0f);
  EXPECT_FLOAT_EQ(skill->effectPosition.z, -2.0f);
}

TEST_F(SkillAimingTest, FeedbackRingsGoRoundRobinToTheAffectedSide) {
  AttributesController* hero = nullptr;
  SkillParts parts = PlayerHero(Skill::typePosition::Local, hero);
  parts.effect->targetType = SkillEffect::typeTarget::EnemyTeam;
  // The rings must exist before StartFeedback, which collects them into lstRedFeedback.
  for (int i = 0; i < 3; ++i) Engine::GameObject::Create(SkillFeedback::RED_FEEDBACK_NAME, parts.skill->transform());
  auto* marker = Engine::GameObject::Create("Marker", parts.skill->transform());
  Engine::GameObject::Create("Visible", marker->transform());
  auto* feedback = marker->AddComponent<SkillFeedback>();
  feedback->localFeedback = true;
  feedback->StartFeedback();
  // The caster is blue and the effect targets the enemy team, so only the red rings are switched
  // on.
  EXPECT_TRUE(feedback->enableRed);
  EXPECT_FALSE(feedback->enableBlue);
  feedback->ActivateFeedback();
  std::vector<AttributesController*> enemies;
  for (int i = 0; i < 4; ++i) {
    enemies.push_back(MakeAwakeUnit("enemy" + std::to_string(i), "Minion", "RedSide"));
    feedback->OnTriggerEnter(enemies.back()->gameObject()->AddComponent<Engine::SphereCollider>());
  }
  // Three rings serve four enemies in turn, so the fourth enemy gets ring 3 % 3 = 0 and the first
  // one loses it.
  EXPECT_EQ(feedback->lstRedFeedback[0]->parent(), enemies[3]->transform());  // the fourth took the first ring
  EXPECT_EQ(feedback->lstRedFeedback[1]->parent(), enemies[1]->transform());
  feedback->OnTriggerExit(enemies[1]->GetComponent<Engine::SphereCollider>());
  // Leaving the area returns only that enemy's ring to the marker; ring 2 stays on its unit.
  EXPECT_EQ(feedback->lstRedFeedback[1]->parent(), marker->transform());
  EXPECT_EQ(feedback->lstRedFeedback[2]->parent(), enemies[2]->transform());
  feedback->DeactivateFeedback();
  // Deactivating calls back the rings still attached to units, so none is left behind on an enemy.
  for (const auto& ring : feedback->lstRedFeedback) EXPECT_EQ(ring->parent(), marker->transform());
}

TEST_F(SkillAimingTest, SkinBuffSetBuffsItsWearer) {
  auto* hero = MakeAwakeUnit("hero", "Hero", "BlueSide");
  hero->gameObject()->SetLayer(0);  // a buff without a skill matches layer 0
  auto* skinObject = Engine::GameObject::Create("Skin");
  // Inactive until the effect and the buff applier are attached, so that they start with the
  // complete hierarchy.
  skinObject->SetActive(false);
  auto* effects = Engine::GameObject::Create("Effects", skinObject->transform());
  auto* effect = Engine::GameObject::Create("Armor", effects->transform())->AddComponent<SkillEffect>();
  effect->targetType = SkillEffect::typeTarget::AllyTeam;
  effect->buffType = BuffType::ArmorBuff;
  effect->effectManagement = EffectManagement::Permanent;
  effect->effectBuffValue = {3};
  effect->effectDuration = {0};
  skinObject->AddComponent<IndependentBuffApplier>();
  auto* skin = skinObject->AddComponent<SkinAttributes>();
  skinObject->SetActive(true);
  // The wearer is known only from this call; one buff carrying the effect's own ID then lands on
  // the hero.
  skin->InitSkin(hero->gameObject());
  ASSERT_EQ(hero->listBuffAttributes.size(), 1u);
  EXPECT_EQ(hero->listBuffAttributes[0].ID, effect->effectID);
}

}  // namespace
}  // namespace UnitsTest
