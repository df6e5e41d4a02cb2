/*
 * Casts skills on real game objects under a running frame loop and checks the slot states, graph
 * states, buffs and health that result. Most cases begin with CastableHero, which puts one skill
 * into slot 0 of a computer hero. A cast then runs from UseSkill through the slot gate and the aim
 * into the hero's graph, whose "Skill" state calls back into the skill object. The script there
 * only records messages, so tests apply effects by hand and read the messages as proof of what was
 * called. Values worked out in a step are checked after Frames, never straight after the write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SkillTestSupport.h"
#include "platform/engine/Layers.h"
#include "platform/nav/PathAgent.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitRules.h"
#include "units/UnitServices.h"

namespace UnitsTest {
namespace {

class SkillFrameworkTest : public SkillFixture {
 protected:
  // A computer hero on blue with a learned skill of `type` in slot 0, set up as the bootstrap does.
  SkillParts CastableHero(Skill::typePosition type, AttributesController*& hero,
                          const std::function<void(SkillEffect&)>& configure = {}) {
    // The hero is awake and on its layer before the skill is attached, and StartMe comes after the
    // slot arrays and the skill's hero are filled, so the controller starts with a complete slot
    // 0. Level 1 makes the skill count as learned.
    hero = MakeHero("hero", "BlueSide");
    hero->AwakeCharacter();
    hero->SetLayers("BlueSide");
    SkillParts parts = MakeSkill(type, configure);
    SkillController* controller = Controller(hero);
    controller->skillScripts[0] = parts.skill;
    controller->skillObjects[0] = parts.skill->gameObject();
    controller->skillLevels[0] = 1;
    parts.skill->hero = hero->gameObject();
    controller->StartMe();
    Frames(1);
    return parts;
  }
};

TEST_F(SkillFrameworkTest, LearningRuleFollowsHeroLevel) {
  // Slots 0 to 2 need hero level 2 * learned + 1 and stop at 8: one level learned needs hero level
  // 3, seven need 15. Slot 3 needs 5 * (learned + 1) and stops at 6: the first level needs hero
  // level 5, the sixth needs 30. The rows sit on both sides of these borders.
  struct Case {
    int slot, learned, heroLevel;
    bool allowed;
  } cases[] = {{0, 0, 1, true},  {0, 1, 2, false}, {0, 1, 3, true},  {2, 7, 15, true}, {1, 8, 40, false},
               {3, 0, 4, false}, {3, 0, 5, true},  {3, 5, 29, false}, {3, 5, 30, true}, {3, 6, 40, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SkillLearning::RuleAllows(c.slot, c.learned, c.heroLevel), c.allowed)
        << "slot " << c.slot << " level " << c.learned << " hero " << c.heroLevel;
  }
}

TEST_F(SkillFrameworkTest, LevelUpSpendsPointsAndAnnouncesOnlyWhilePointsRemain) {
  auto* hero = MakeHero("hero", "BlueSide");
  hero->isPlayer = true;
  SkillController* controller = Controller(hero);
  std::vector<std::string> banners;
  // The callback holds banners by reference, so the vector has to live as long as anything in this
  // test can show a message.
  UnitServices::Install(HudServices{.showMessage = [&](const std::string& text) { banners.push_back(text); }});
  hero->levelCurrent = 5;
  // Hero level 5 would allow slot 0, so the refusal here comes from the missing points alone, and
  // LevelUpSkill must then leave the level untouched.
  hero->skillPoints = 0;
  EXPECT_FALSE(controller->CheckLevelUp(0));
  controller->LevelUpSkill(0);
  EXPECT_EQ(controller->level(0), 0);

  // Slot 3 takes the first of two points, which hero level 5 just permits. One point is left, and
  // that is the number the banner starts with.
  hero->skillPoints = 2;
  controller->LevelUpSkill(3);
  EXPECT_EQ(controller->level(3), 1);
  // With one level learned, the next one in slot 3 needs hero level 5 * (1 + 1) = 10, in step with
  // the learning rule.
  EXPECT_EQ(hero->nextUltimateSkill, 10);
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].substr(0, 1), "1");
  controller->LevelUpSkill(0);
  EXPECT_EQ(banners.size(), 1u);  // the last point shows nothing
  EXPECT_EQ(hero->skillPoints, 0);
}

TEST_F(SkillFrameworkTest, GateRefusesUnlearnedCoolingAndBusySlots) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  SkillController* controller = Controller(hero);
  // The setup leaves exactly one message in the script. A second one would mean that a refused
  // press had still activated or reset the skill, so the count is checked together with the flag.
  auto refused = [&] { return !parts.skill->didStartAnticipation && parts.script->messages.size() == 1; };

  // Level 0 stands for a skill not yet learned; the slot is otherwise ready, so nothing else can
  // cause the refusal.
  controller->skillLevels[0] = 0;
  controller->UseSkill(0);
  EXPECT_TRUE(refused());
  controller->skillLevels[0] = 1;
  // A press during cooldown must also leave the slot state alone, or the cooldown would be lost.
  controller->SetState(0, SkillSlotState::InCooldown);
  controller->UseSkill(0);
  EXPECT_TRUE(refused());
  EXPECT_EQ(controller->state(0), SkillSlotState::InCooldown);
  controller->SetState(0, SkillSlotState::Ready);
  // The slot is ready and learned again, so only the hero's graph state can refuse now. Entering
  // "Skill" calls ActivateSkill on "currentSkill", but no cast has gone through yet, so the
  // message count stays at one.
  for (const char* state : {"Stun", "Skill"}) {
    hero->behavior()->SetState(state);
    controller->UseSkill(0);
    EXPECT_TRUE(refused()) << state;
    EXPECT_EQ(controller->state(0), SkillSlotState::Ready) << state;
  }
}

TEST_F(SkillFrameworkTest, ComputerCastRunsThroughTheGraphToActivation) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  // No frame runs between the press and the checks: for this skill type a computer's cast passes
  // from "Idle" through "Skill Anticipation" to "Skill" inside the one call. The slot still reads
  // Anticipation at that point, so slot state and graph state must not be taken for the same
  // thing.
  Controller(hero)->UseSkill(0);
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Anticipation);
  EXPECT_TRUE(parts.skill->didStartAnticipation && parts.skill->didFinishAnticipation);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  // The "Skill" state calls ActivateSkill on the object in this variable as it is entered, so the
  // variable has to be set before the graph gets there. The 0 in the message is the graph's
  // "indexSkill".
  EXPECT_EQ(hero->behavior()->GetObject("currentSkill"), parts.skill->gameObject());
  EXPECT_EQ(parts.script->messages.back(), "ActivateSkill 0");
  // A second press before the reset keeps the first cast.
  parts.skill->UseSkill({hero->gameObject(), 2});
  // Had the second press been accepted, the index would now be 2.
  EXPECT_EQ(parts.skill->indexSkill, 0);
}

TEST_F(SkillFrameworkTest, StalledComputerCastIsResetAndReleasedOnTheNextFrame) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  hero->behavior()->SetState("Idle");
  // Nothing in this test sends "OnFinishedSkill", so the cast hangs until the skill's own time
  // limit of about a second ends it.
  Controller(hero)->UseSkill(0);
  Frames(55);  // under a second: still anticipating
  EXPECT_TRUE(parts.skill->didStartAnticipation);
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Anticipation);
  // 55 frames stay below the limit and 65 pass it. The reset clears the flag first; the slot and
  // the graph are checked one frame later, because the release follows the reset.
  Frames(10);
  EXPECT_FALSE(parts.skill->didStartAnticipation);
  Frames(1);
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Ready);
  EXPECT_EQ(hero->activeStateName(), "Idle");  // "InvalidOpponent" left the skill states
}

TEST_F(SkillFrameworkTest, FailOnANeverCastSkillChangesNothingAndCooldownSurvivesAFail) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  // With no cast to end, a fail must not push the hero out of "Idle".
  parts.skill->FailSKill();
  EXPECT_EQ(hero->activeStateName(), "Idle");
  Controller(hero)->UseSkill(0);
  // The cooldown is set while the cast is still open. The fail then has to clear the anticipation
  // flag yet keep the cooldown, otherwise failing would make the slot ready early.
  Controller(hero)->SetState(0, SkillSlotState::InCooldown);
  parts.skill->FailSKill();
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::InCooldown);
  EXPECT_FALSE(parts.skill->didStartAnticipation);
}

// The speed and the graph's damage are worked out again only when what they are made of changes;
// after each change the game makes, the next step must show it.
TEST_F(SkillFrameworkTest, StepStatsFollowCastBuffsTheirExpiryLevelsAndBaseValues) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero, [](SkillEffect& e) {
    e.targetType = SkillEffect::typeTarget::CasterOnly;
    e.buffType = BuffType::MovementBuff;
    e.calculationType = BuffCalculationType::RawBonus;
    e.effectManagement = EffectManagement::Duration;
    e.effectBuffValue = {50};
    e.effectDuration = {0.5f};
  });
  // Both agents exist from here on, but the hero does not know them until the first case hands
  // them over, so that case proves the speed reaches agents that arrive late.
  auto* steering = hero->gameObject()->AddComponent<SteeringAgentComponent>();
  auto* agent = hero->gameObject()->AddComponent<Engine::PathAgent>();
  hero->movement = 140;
  hero->damage = 20.5f;
  hero->movementIncreasePerLevel = 7;
  hero->damageIncreasePerLevel = 3;
  hero->perLevelSet = true;
  // The expected values are worked out from the hero's present fields, so a stale result in the
  // agents or the graph shows up as a difference. Movement is capped and divided by 70: 140 gives
  // 2, unless the cap is lower. Damage is rounded down before the whole-number buff is added, so
  // 20.5 counts as 20.
  auto expectStatsNow = [&](const char* after) {
    SCOPED_TRACE(after);
    const float speed = UnitRules::CappedMovement(hero->movement + hero->movementBuff, hero->movementCap) / 70.0f;
    EXPECT_FLOAT_EQ(steering->m_maxSpeed, speed);
    EXPECT_FLOAT_EQ(agent->speed, speed);
    EXPECT_EQ(hero->behavior()->GetInt("damage"), static_cast<int>(std::floor(hero->damage)) + hero->damageBuff);
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    int frames;
  };
  // The cases build on one another and must keep their order: the buff cast in the second is still
  // running when the third begins, and 40 frames take it past its half second.
  const Case cases[] = {
      {"agents handed over", [&] {
         hero->steeringAgent = steering;
         hero->pathAgent = agent;
       }, 1},
      {"buff cast", [&] {
         Controller(hero)->UseSkill(0);
         // The recording script does nothing on activation, so the buff is applied by hand. It
         // lands on the hero because the effect targets the caster only.
         parts.skill->ApplyEffectBuff();
         EXPECT_FLOAT_EQ(hero->movementBuff, 50);
       }, 1},
      {"buff expired", [] {}, 40},
      {"level up", [&] { hero->IncreaseLevel(); }, 1},
      {"base values written", [&] {
         // These are plain field writes with no method call to announce them, so the next step has
         // to notice the new values itself. 7.9 counts as 7.
         hero->movement = 90;
         hero->damage = 7.9f;
       }, 1},
  };
  for (const Case& c : cases) {
    c.apply();
    Frames(c.frames);
    expectStatsNow(c.change);
  }
  // An expired buff must leave the list as well, not just stop counting towards the speed.
  EXPECT_TRUE(hero->listBuffAttributes.empty());
}

// An opponent's unit is kept between steps, yet one destroyed and replaced is read afresh, also
// while the old one is only on its way out: the new one's death ends the fight.
TEST_F(SkillFrameworkTest, AReplacedOpponentUnitIsReadAfresh) {
  for (const bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
    auto* hero = MakeAwakeUnit("hero", "Minion", "BlueSide");
    auto* foe = MakeAwakeUnit("foe", "Minion", "RedSide");
    Engine::GameObject* foeObject = foe->gameObject();
    // The hero's target is the game object, not the unit component on it, so the target survives
    // when that component is swapped. The frame that follows lets the hero read the old unit once.
    hero->targetOpponent = foeObject;
    Frames(1);
    EXPECT_EQ(hero->targetOpponent.get(), foeObject);
    EXPECT_EQ(AttributesController::Of(foeObject), foe);
    // DestroyImmediate takes the old unit away before the new one is added. Destroy leaves it
    // until the end of the frame, so for a while the object carries two.
    if (immediate) Engine::Object::DestroyImmediate(foe);
    else Engine::Object::Destroy(foe);
    auto* replacement = foeObject->AddComponent<AttributesController>();
    replacement->hpCurrent = 0;
    // While both may be present, Of has to give the same unit as a plain component lookup,
    // whichever that is. After the frames it must be the replacement, whose zero health makes the
    // hero drop its target.
    EXPECT_EQ(AttributesController::Of(foeObject), foeObject->GetComponent<AttributesController>());
    Frames(2);
    EXPECT_EQ(AttributesController::Of(foeObject), replacement);
    EXPECT_EQ(hero->targetOpponent.get(), nullptr);
  }
}

TEST_F(SkillFrameworkTest, InstantEffectRoundsHalvesToEvenAndRespectsLevelsAndStructures) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero, [](SkillEffect& e) {
    e.targetType = SkillEffect::typeTarget::EnemyTeam;
    e.effectHealthValue = {-10.5f, -11.5f};
  });
  auto* minion = MakeAwakeUnit("minion", "Minion", "RedSide");
  auto* tower = MakeAwakeUnit("tower", "Tower", "RedSide");
  auto* nexus = MakeAwakeUnit("nexus", "Nexus", "RedSide");
  const int towerHp = tower->hpCurrent, nexusHp = nexus->hpCurrent;
  // The level index picks the health value, and halves round to the even number: -10.5 takes 10
  // and -11.5 takes 12. Index 7 lies beyond the two values given and takes nothing.
  struct Case {
    int level, expectedLoss;
  } cases[] = {{0, 10}, {1, 12}, {7, 0}};
  for (const Case& c : cases) {
    parts.skill->indexLevel = c.level;
    // The list is filled by hand, so no physics step is needed, and tower and nexus stand beside
    // the minion in every pass to show that structures lose nothing.
    parts.skill->redTeam->assign({minion->gameObject(), tower->gameObject(), nexus->gameObject()});
    const int before = minion->hpCurrent;
    parts.skill->ApplyEffectCurrent();
    EXPECT_EQ(before - minion->hpCurrent, c.expectedLoss) << "level index " << c.level;
  }
  EXPECT_EQ(tower->hpCurrent, towerHp);
  EXPECT_EQ(nexus->hpCurrent, nexusHp);
}

TEST_F(SkillFrameworkTest, CasterFiltersKeepTheCasterInOrOut) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero, [](SkillEffect& e) {
    e.targetType = SkillEffect::typeTarget::AllyTeam;
    e.ignoreCaster = true;
    e.effectHealthValue = {-5};
  });
  auto* ally = MakeAwakeUnit("ally", "Minion", "BlueSide");
  // Caster and ally are both in the list, so the untouched hero proves that ignoreCaster filters
  // it out, not that it was never a candidate.
  parts.skill->blueTeam->assign({hero->gameObject(), ally->gameObject()});
  const int heroHp = hero->hpCurrent, allyHp = ally->hpCurrent;
  parts.skill->ApplyEffectCurrent();
  EXPECT_EQ(hero->hpCurrent, heroHp);
  EXPECT_EQ(ally->hpCurrent, allyHp - 5);
  // The effect's fields are read at each application, so the same effect can be changed between
  // two calls. The ally is still in the list, and its loss staying at 5 shows that CasterOnly
  // passes it over.
  parts.effect->ignoreCaster = false;
  parts.effect->targetType = SkillEffect::typeTarget::CasterOnly;
  parts.skill->ApplyEffectCurrent();
  EXPECT_EQ(hero->hpCurrent, heroHp - 5);
  EXPECT_EQ(ally->hpCurrent, allyHp - 5);
}

TEST_F(SkillFrameworkTest, EffectIdsAreUniqueAndGrow) {
  // Asking for the next index does not use it up: the first effect made afterwards gets this very
  // number. Each MakeSkill creates one effect, hence the step of exactly one.
  const int first = SkillEffect::nextEffectIndex();
  SkillParts a = MakeSkill(Skill::typePosition::Local);
  SkillParts b = MakeSkill(Skill::typePosition::Local);
  EXPECT_EQ(a.effect->effectID, first);
  EXPECT_EQ(b.effect->effectID, first + 1);
}

// An area with no cast to gather for rests; the cast confirmed later, as an activation confirms
// it, still starts its lists afresh on the next frame and runs its timer out.
TEST_F(SkillFrameworkTest, AnAreaThatRestedGathersAfreshForALaterCast) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  AttributesController* stale = MakeAwakeUnit("stale", "Minion", "RedSide");
  Frames(30);
  // A leftover is placed in the area's list by hand. If the confirmed cast did not clear the list,
  // this unit would be hit by a skill it never stood in.
  parts.targets->redTeam->emplace_back(stale->gameObject());
  parts.targets->SetCanUseSkill(true);
  Frames(1);
  EXPECT_TRUE(parts.targets->redTeam->empty());
  // The confirmation is used up in the frame that clears the lists and starts the timer, so one
  // confirmation starts one gathering.
  EXPECT_FALSE(parts.targets->canUseSkill);
  EXPECT_TRUE(parts.targets->doTimer);
  Frames(35);  // past the half second
  EXPECT_FALSE(parts.targets->doTimer);
}

TEST_F(SkillFrameworkTest, StayAreaBuffsOnEnterAndDropsTheBuffOnLeave) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroStay, hero, [](SkillEffect& e) {
    e.targetType = SkillEffect::typeTarget::AllyTeam;
    e.buffType = BuffType::ArmorBuff;
    e.effectManagement = EffectManagement::Aura;
    e.effectBuffValue = {7};
    e.effectDuration = {10};
  });
  // Skill and area each keep their own type, so both have to be switched to Stay.
  parts.skill->skillType = Skill::typeSkill::Stay;
  parts.targets->skillType = Skill::typeSkill::Stay;
  auto* ally = MakeAwakeUnit("ally", "Minion", "BlueSide");
  auto* collider = ally->gameObject()->AddComponent<Engine::SphereCollider>();
  // An aura entry can still be in the list after the unit has left, marked as outranged, so the
  // mark has to be checked along with the ID.
  auto holds = [&] {
    return std::any_of(ally->listBuffAttributes.begin(), ally->listBuffAttributes.end(), [&](const BuffAttributes& b) {
      return b.ID == parts.effect->effectID && !b.outrangedAura;
    });
  };
  // The trigger calls are made directly, with no frame between them, so each check sees the effect
  // of one call. The area has to be confirmed first.
  parts.targets->SetCanUseSkill(true);
  parts.targets->OnTriggerEnter(collider);
  EXPECT_TRUE(holds());
  EXPECT_EQ(parts.script->messages.back(), "SetTarget");
  // A stay after an enter must not add the same unit again, or it would be affected twice.
  parts.targets->OnTriggerStay(collider);
  EXPECT_EQ(parts.skill->blueTeam->size(), 1u);
  parts.targets->OnTriggerExit(collider);
  EXPECT_FALSE(holds());
  EXPECT_TRUE(parts.skill->blueTeam->empty());
  EXPECT_EQ(parts.script->messages.back(), "UnsetTarget");
  // Coming back must give a lasting buff: two frames are run so that a removal still pending from
  // the exit would show.
  parts.targets->OnTriggerEnter(collider);
  Frames(2);
  EXPECT_TRUE(holds());
}

// An area's stays, as the physics delivers them, gather the valid units of each side into that
// side's list and nothing on any other layer; a unit that takes a side's layer while inside is
// gathered at a later step.
TEST_F(SkillFrameworkTest, AreaStaysGatherTheUnitsOfBothSidesOnly) {
  auto* area = Engine::GameObject::Create("Area");
  // The area lies far from the origin, where new objects appear, and the units are put 1 away from
  // its centre, well within the radius of 5. Each unit is moved before it gets its collider, so it
  // has no volume at the origin.
  area->transform()->SetPosition({300, 0, 0});
  auto* volume = area->AddComponent<Engine::SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 5;
  area->AddComponent<Engine::Rigidbody>()->isKinematic = true;
  auto* targets = area->AddComponent<SkillTargets>();
  const auto inside = [&](const std::string& name, const std::string& tag, const std::string& layer) {
    AttributesController* unit = MakeAwakeUnit(name, tag, layer);
    unit->transform()->SetPosition({301, 0, 0});
    unit->gameObject()->AddComponent<Engine::SphereCollider>()->radius = 0.5f;
    return unit->gameObject();
  };
  inside("blue", "Minion", "BlueSide");
  inside("red", "Minion", "RedSide");
  Engine::GameObject* tower = inside("tower", "Tower", "BlueStructures");
  Frames(5);
  // A unit destroyed in the meantime is shown as "(gone)" rather than skipped, so a dead entry
  // makes the comparison fail.
  const auto names = [](const SkillTargets::UnitList& list) {
    std::vector<std::string> out;
    for (const auto& unit : list) out.push_back(unit ? unit->name() : "(gone)");
    return out;
  };
  // Five frames bring repeated stays, yet each list holds its unit once. The tower is blue too,
  // but its structure layer keeps it out.
  EXPECT_EQ(names(*targets->blueTeam), std::vector<std::string>{"blue"});
  EXPECT_EQ(names(*targets->redTeam), std::vector<std::string>{"red"});
  ASSERT_NE(tower, nullptr);
  // The layer decides, not the tag: the tower changes layer without leaving the area and is
  // appended behind the unit already gathered.
  tower->SetLayer(Engine::LayerMask::NameToLayer("RedSide"));
  Frames(5);
  EXPECT_EQ(names(*targets->redTeam), (std::vector<std::string>{"red", "tower"}));
  EXPECT_EQ(names(*targets->blueTeam), std::vector<std::string>{"blue"});
}

TEST_F(SkillFrameworkTest, StunInterruptsACastingUnit) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::HeroLocal, hero);
  Controller(hero)->UseSkill(0);
  ASSERT_EQ(hero->activeStateName(), "Skill");
  // This second skill belongs to no hero. Its effect is called directly on the casting hero, which
  // isolates the interruption from aiming and gathering.
  SkillParts stunner = MakeSkill(Skill::typePosition::HeroLocal, [](SkillEffect& e) { e.stunDuration = {2.5f}; });
  stunner.effect->StunEffect(hero);
  // The interrupted script is told to reset, and the graph can leave "Skill" because "ToStun" is a
  // global transition. The length goes into "stunTime".
  EXPECT_EQ(parts.script->messages.back(), "ResetScript");
  EXPECT_EQ(hero->activeStateName(), "Stun");
  EXPECT_FLOAT_EQ(hero->behavior()->GetFloat("stunTime"), 2.5f);
}

TEST_F(SkillFrameworkTest, SetPositionsPlacesTheAreaByType) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::Local, hero);
  hero->transform()->SetPosition({1, 0, 1});
  parts.position->hero = hero->gameObject();
  // Hero and aimed point differ, so each position shows which of them was used: Local takes the
  // aimed point, HeroLocal the hero's place.
  parts.position->tmpLocation = {4, 0, 5};
  parts.position->SetPositions();
  EXPECT_EQ(parts.skill->transform()->position(), (Engine::Vector3{4, 0, 5}));
  parts.position->positionType = Skill::typePosition::HeroLocal;
  parts.position->SetPositions();
  EXPECT_EQ(parts.skill->transform()->position(), (Engine::Vector3{1, 0, 1}));
  parts.position->positionType = Skill::typePosition::WaveRotation;
  // The wave's duration is set before it starts. 40 frames outlast the half second, so the area
  // must have stopped, more than 1 away from the hero.
  parts.skill->waveDuration = 0.5f;
  parts.position->SetPositions();
  parts.position->StartWave();
  Frames(40);
  EXPECT_FALSE(parts.position->isWaveMoving);  // stopped after its duration
  EXPECT_GT(Engine::Vector3::Distance(parts.skill->transform()->position(), {1, 0, 1}), 1.0f);
}

TEST_F(SkillFrameworkTest, ComputerGroundAimConfirmsAtTheBrainPointWithoutHeight) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::Local, hero);
  // The point has a height of 7 on purpose; the aimed location must come out as (3, 0, 2), on the
  // ground.
  UnitServices::Install(ComputerHeroServices{.brainTargetPos = [](AttributesController&) { return Engine::Vector3{3, 7, 2}; }});
  Controller(hero)->UseSkill(0);
  Frames(1);
  EXPECT_EQ(parts.position->tmpLocation, (Engine::Vector3{3, 0, 2}));
  EXPECT_EQ(hero->activeStateName(), "Skill");
  EXPECT_EQ(parts.script->messages.back(), "ActivateSkill 0");
}

TEST_F(SkillFrameworkTest, ComputerOpponentAimFailsWithoutAValidSideUnit) {
  AttributesController* hero = nullptr;
  SkillParts parts = CastableHero(Skill::typePosition::Opponent, hero);
  // The layer "Default" belongs to neither side, so the tower is no valid target although the
  // graph names it as opponent.
  auto* tower = MakeAwakeUnit("tower", "Tower", "Default");
  hero->behavior()->SetObject("Opponent", tower->gameObject());
  Controller(hero)->UseSkill(0);
  Frames(1);
  // The failed aim has to give the slot back as Ready, or the second cast below would be refused
  // by the gate.
  EXPECT_FALSE(parts.skill->didStartAnticipation);
  EXPECT_EQ(Controller(hero)->state(0), SkillSlotState::Ready);
  auto* enemy = MakeAwakeUnit("enemy", "Minion", "RedSide");
  hero->behavior()->SetObject("Opponent", enemy->gameObject());
  Controller(hero)->UseSkill(0);
  Frames(1);
  EXPECT_EQ(parts.position->parent.get(), enemy->gameObject());
  EXPECT_EQ(hero->activeStateName(), "Skill");
}

TEST_F(SkillFrameworkTest, DerivedNamesAndRanges) {
  SkillParts parts = MakeSkill(Skill::typePosition::Local);
  // Numbers are padded to two digits, so 7 becomes 07, while 120 keeps its three.
  parts.skill->ItemAutoID = 7;
  EXPECT_EQ(parts.skill->widgetSpriteName(), "itemIcon_07");
  EXPECT_EQ(parts.skill->widgetGreySpriteName(), "itemIcon_07_grey");
  parts.skill->ItemAutoID = 120;
  EXPECT_EQ(parts.skill->widgetSpriteName(), "itemIcon_120");
  EXPECT_FLOAT_EQ(parts.skill->skillRange, 4.0f);
}

}  // namespace
}  // namespace UnitsTest
