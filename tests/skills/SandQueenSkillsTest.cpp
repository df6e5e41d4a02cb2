/*
 * Exercises four skill scripts cast by one hero, two of them also by a second hero that carries
 * the same script in another slot. Times are mostly turned into whole frames at 60 a second and
 * counted from the return of Cast, so that checks can sit a few frames either side of an expected
 * event. Aim is set before the cast, and enemies, the caster's health and the script's fields are
 * read between steps. Separate tests cover a missing target, a victim that is itself casting,
 * repeated effects and a storm stopped early.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/OrcViciousSwing.h"
#include "skills/SQCurse.h"
#include "skills/SQStorm.h"
#include "skills/SQSummoning.h"
#include "skills/SQueenClaimLife.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kSandQueen = "Heroes/04SandQueen";
constexpr const char* kAlice = "Heroes/15Alice";

class SandQueenSkillsTest : public SkillScriptFixture {
 protected:
  // Starting at 100 of 1000 leaves room for heals to show in full: the largest total expected is
  // 100 + 4 x 20 = 180. Both values are set after MakeKitHero has awakened the hero.
  AttributesController* MakeQueen(int level, const char* hero = kSandQueen) {
    AttributesController* queen = MakeKitHero(hero, level);
    if (queen) {
      queen->hpMax = 1000;
      queen->hpCurrent = 100;
    }
    return queen;
  }
  // Adds a half before the cut to an integer, so the result is the nearest frame: 0.33 s is 19.8
  // frames and gives 20. This also absorbs a float product that falls just under a whole number.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // Sets the aimed unit and the aimed point together. Call it before Cast, which hands the unit to
  // the hero's graph.
  AttributesController* AimAt(Engine::Vector3 at) {
    AttributesController* enemy = PlaceEnemy(at);
    aimOpponent_ = enemy->gameObject();
    aimPoint_ = at;
    return enemy;
  }
  // Frames from now until `seconds` after the cast began `elapsed` frames ago.
  static int Until(float seconds, int elapsed) { return FramesOf(seconds) - elapsed; }

  Engine::LogCapture log_;
};

struct ClaimCase {
  const char* hero;
  int slot;
  int level;
  int damage;
  int heal;
};

class ClaimLifeTest : public SandQueenSkillsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimLifeTest, HitsTheEnemiesPresentAsItOpensAndHealsOncePlusOncePerEnemy) {
  const ClaimCase c = GetParam();
  AttributesController* queen = MakeQueen(c.level, c.hero);
  const std::vector<AttributesController*> caught{PlaceEnemy({1.5f, 0, 0}), PlaceEnemy({0, 0, 1.5f}),
                                                  PlaceEnemy({-1.2f, 0, -1})};
  // Waits far off until the area has opened and is then moved in, to show that arriving later
  // brings neither damage nor an extra heal.
  AttributesController* late = PlaceEnemy({20, 0, 0});
  Frames(2);
  ASSERT_TRUE(Cast(c.slot));
  Frames(FramesOf(0.4f));  // the area opened at 0.33 s
  late->transform()->SetPosition({1, 0, -1});
  Frames(FramesOf(0.3f));
  for (auto* enemy : caught) EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_EQ(HitPoints(late), 300);
  // Four shares: one for the cast and three for the enemies caught. At level 1 that is 100 + 4 x 6
  // = 124; a share for the late enemy would make it 130.
  EXPECT_EQ(queen->hpCurrent, 100 + 4 * c.heal);
  EXPECT_NE(queen->activeStateName(), "Skill");
  ASSERT_TRUE(StepUntilSlot(c.slot, SkillSlotState::InCooldown, 2));
  // Repeated once the slot is cooling down, so that a second hit before the end would be noticed.
  for (auto* enemy : caught) EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  auto* claim = script<SQueenClaimLife>(c.slot);
  for (const auto& mark : claim->FXTargets) EXPECT_EQ(mark->transform()->parent(), claim->transform());
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Damage 15 / 50, the hero's heal per enemy 6 / 20; Alice carries it in her second slot.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, ClaimLifeTest,
                         ::testing::Values(ClaimCase{kSandQueen, 0, 1, 15, 6}, ClaimCase{kSandQueen, 0, 8, 50, 20},
                                           ClaimCase{kAlice, 1, 1, 15, 6}, ClaimCase{kAlice, 1, 8, 50, 20}));

struct CurseCase {
  const char* hero;
  int slot;
  int level;
  int armor;
  int perSecond;
  // Worked out as 1.3 + duration + 0.45, which is 1.3 + 7 + 0.45 = 8.75 at level 1 and 1.3 + 10.5
  // + 0.45 = 12.25 at level 8.
  float end;  // seconds after activation
};

class CurseTest : public SandQueenSkillsTest, public ::testing::WithParamInterface<CurseCase> {};

TEST_P(CurseTest, MarksTheTargetThenLowersItsArmourAndDamagesItUntilTheCurseEnds) {
  const CurseCase c = GetParam();
  AttributesController* queen = MakeQueen(c.level, c.hero);
  AttributesController* enemy = AimAt({5, 0, 0});
  Frames(2);
  ASSERT_TRUE(Cast(c.slot));
  auto* curse = script<SQCurse>(c.slot);
  Frames(FramesOf(0.9f));
  EXPECT_EQ(curse->FXTargets->transform()->parent(), enemy->transform());  // the mark at 0.8 s
  // Mark and curse are separate steps: at 0.9 s the mark hangs on the enemy but its armour is
  // still untouched.
  EXPECT_EQ(enemy->armorBuff, 0);
  EXPECT_EQ(queen->activeStateName(), "Skill");
  Frames(FramesOf(0.5f));  // released at 1.25 s, the curse holds at 1.3 s
  EXPECT_NE(queen->activeStateName(), "Skill");
  EXPECT_EQ(enemy->armorBuff, c.armor);
  // By 1.4 s a single tick has come, so at level 1 the enemy has 300 - 6 = 294.
  EXPECT_EQ(HitPoints(enemy), 300 - c.perSecond);
  // For an end at 8.75 s this is 525 - 84 - 3 = 438 frames, which stops at frame 522. The six
  // frames after it reach 528, so the end must fall within three frames of 525.
  Frames(Until(c.end, FramesOf(1.4f)) - 3);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::Using);
  Frames(6);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::InCooldown);
  EXPECT_EQ(curse->FXTargets->transform()->parent(), curse->transform());
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Armour -1 / -5 and 6 / 15 a second for 7 / 10.5 s; the end 0.45 s after the fade at 1.3 s + duration.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, CurseTest,
                         ::testing::Values(CurseCase{kSandQueen, 1, 1, -1, 6, 8.75f},
                                           CurseCase{kSandQueen, 1, 8, -5, 15, 12.25f},
                                           CurseCase{kAlice, 0, 1, -1, 6, 8.75f}, CurseCase{kAlice, 0, 8, -5, 15, 12.25f}));

TEST_F(SandQueenSkillsTest, CurseAndSummonWithoutAnAimedUnitEndAtOnceWithTheirCooldown) {
  MakeQueen(1);
  Frames(2);
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    SkillScript* cast = script<SkillScript>(slot);
    // The index is set by hand because this test calls ActivateSkill itself and does not go
    // through UseSkill.
    skill(slot)->indexSkill = slot;
    cast->skillPosition->myOpponent = nullptr;
    cast->ActivateSkill(slot);
    // No frame is stepped after the activation, so the script has to end inside that call.
    EXPECT_FALSE(cast->isUsed);
    EXPECT_EQ(controller()->state(slot), SkillSlotState::InCooldown);
  }
}

struct SummonCase {
  int level;
  int damage;  // each of the two hits
};

class SummonTest : public SandQueenSkillsTest, public ::testing::WithParamInterface<SummonCase> {};

TEST_P(SummonTest, StunsForAFixedTimePullsTheVictimToItsPointAndHitsTwice) {
  const SummonCase c = GetParam();
  AttributesController* queen = MakeQueen(c.level);
  AttributesController* enemy = AimAt({6, 0, 0});
  Frames(2);
  ASSERT_TRUE(Cast(2));
  // Stops at frame 43. The first hit is due at frame 45, so the enemy is still whole here and has
  // been hit four frames later, at 47.
  Frames(Until(0.75f, 0) - 2);
  EXPECT_EQ(HitPoints(enemy), 300);
  Frames(4);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FLOAT_EQ(StunOf(enemy), SQSummoning::kStunTime);
  // Play stands at frame 47, so this steps 105 - 47 + 2 = 60 frames to 107. The pull, due at frame
  // 105, is over, and the second hit, due at 108, has not come yet.
  Frames(Until(1.75f, Until(0.75f, 0) + 2) + 2);
  const Engine::Vector3 pullTo = queen->transform()->Find("skillTarget")->position();
  EXPECT_LT(Engine::Vector3::Distance(enemy->transform()->position(), pullTo), 0.01f);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  // From frame 107 this is 108 - 107 + 2 = 3 frames, which ends just past the second hit.
  Frames(Until(1.8f, Until(1.75f, 0) + 2) + 2);
  EXPECT_EQ(HitPoints(enemy), 300 - 2 * c.damage);
  EXPECT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 0.15f));
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, SummonTest, ::testing::Values(SummonCase{1, 36}, SummonCase{8, 128}));

TEST_F(SandQueenSkillsTest, SummonResetsTheVictimsOwnCastBeforeItsStun) {
  MakeQueen(1);
  // The victim is a full hero, since it needs a skill controller of its own to have a cast that
  // can be reset. Its levels and type are set before AwakeCharacter, as the fixture does for its
  // own hero.
  AttributesController* orc = SpawnUnit("Heroes/01Orc", "", {5, 0, 0});
  ASSERT_TRUE(orc);
  orc->characterType = CharacterType::Hero;
  orc->GetComponent<SkillController>()->skillLevels = {1, 1, 1, 1};
  orc->AwakeCharacter();
  orc->SetLayers("RedSide");
  aimOpponent_ = orc->gameObject();
  aimPoint_ = {5, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(2));
  // The Orc swings, and is still in its cast when the pull comes.
  auto* orcSkills = orc->GetComponent<SkillController>();
  orcSkills->UseSkill(0);
  // At most 30 frames, or 0.5 s, may pass here, which keeps the start of the swing ahead of the
  // hit at 0.75 s.
  ASSERT_TRUE(FramesUntil([&] { return orcSkills->state(0) == SkillSlotState::Using; }, 30));
  auto* swing = orcSkills->skillScripts[0]->GetComponent<OrcViciousSwing>();
  ASSERT_TRUE(swing->isUsed);
  ASSERT_EQ(orc->activeStateName(), "Skill");
  // These 48 frames are enough however short the wait above was, because the hit is due 45 frames
  // after the queen's cast.
  Frames(FramesOf(0.8f));
  EXPECT_FALSE(swing->isUsed);
  EXPECT_EQ(orcSkills->state(0), SkillSlotState::InCooldown);
  EXPECT_FLOAT_EQ(StunOf(orc), SQSummoning::kStunTime);
}

struct StormCase {
  int level;
  int attack;
  float skillRecovery;  // a fraction of the enemy's cooldown rate
  float collapse;  // seconds after activation
};

class StormTest : public SandQueenSkillsTest, public ::testing::WithParamInterface<StormCase> {};

TEST_P(StormTest, TravelsGrowsStandsItsTimeAndCollapses) {
  const StormCase c = GetParam();
  AttributesController* queen = MakeQueen(c.level);
  AttributesController* enemy = PlaceEnemy({6, 0, 0});
  aimPoint_ = {6, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(3));
  auto* storm = script<SQStorm>(3);
  Frames(FramesOf(0.55f));
  EXPECT_FALSE(storm->didEffect);
  Frames(FramesOf(0.1f));
  EXPECT_TRUE(storm->didEffect);  // launched at 0.6 s
  EXPECT_EQ(queen->activeStateName(), "Skill");
  Frames(FramesOf(0.8f));
  EXPECT_NE(queen->activeStateName(), "Skill");  // released at 1.4 s
  // The steps so far add up to 33 + 6 + 48 + 60 = 147 frames, or 2.45 s. The count to the collapse
  // below starts from that figure, so a changed step needs it changed too.
  Frames(FramesOf(1.0f));
  EXPECT_LT(Engine::Vector3::Distance(storm->stormEffect->transform()->position(), {6, 0, 0}), 1e-3f);
  EXPECT_EQ(enemy->damageBuff, c.attack);
  // A share of the enemy's own rate: its cooldowns run slower and never stop.
  EXPECT_FLOAT_EQ(enemy->abilityRegenerationBuff, c.skillRecovery * enemy->abilityRegeneration);
  // The buff takes 12% of the rate at level 1 and 32% at the top, which leaves 88% and 68%.
  EXPECT_GT(enemy->abilityRegeneration + enemy->abilityRegenerationBuff, 0);
  // At level 1 this is 720 - 147 - 3 = 570 frames, to three frames before the collapse at 12 s.
  Frames(Until(c.collapse, FramesOf(2.45f)) - 3);
  EXPECT_FALSE(storm->didEffect3);
  Frames(6);
  EXPECT_TRUE(storm->didEffect3);  // the collapse
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  Frames(FramesOf(0.2f));
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  // The storm may still be shrinking when the slot begins to cool down, so its size is checked
  // only after a further half second.
  Seconds(0.5f);
  EXPECT_EQ(storm->stormEffect->transform()->localScale(), (Engine::Vector3{}));
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// 12 s at level 1, 17 s at the top.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, StormTest,
                         ::testing::Values(StormCase{1, -6, -0.12f, 12}, StormCase{6, -16, -0.32f, 17}));

TEST_F(SandQueenSkillsTest, StormRepeatsItsInstantEffectsEachSecondWhileTheQueenStandsInIt) {
  AttributesController* queen = MakeQueen(1);
  // The storm is aimed right beside the caster, who stands at the origin, so that she is inside
  // it.
  aimPoint_ = {1, 0, 0};
  Frames(2);
  // A heal of one for the caster, so each repetition shows.
  Skill* ultimate = skill(3);
  auto* effects = ultimate->transform()->Find("Effects");
  auto* lift = Engine::GameObject::Create("Lift", effects)->AddComponent<SkillEffect>();
  lift->skill = ultimate;
  lift->targetType = SkillEffect::typeTarget::CasterOnly;
  lift->effectHealthValue.assign(6, 1);
  // Joined to the skill's list before the cast, so that the heal is applied along with the skill's
  // other effects.
  ultimate->effects.emplace_back(lift);
  ASSERT_TRUE(Cast(3));
  Frames(FramesOf(0.65f));
  EXPECT_EQ(queen->hpCurrent, 101);  // the launch
  // Play moves from 0.65 s to 2.65 s, which takes in the repeats at 1.4 s and 2.4 s: 101 + 2 =
  // 103.
  Frames(FramesOf(2));
  EXPECT_EQ(queen->hpCurrent, 103);  // and once a second since the area opened at 0.4 s
  queen->transform()->SetPosition({20, 0, 0});
  // Three more repeats would fall in this time if the queen's position did not matter.
  Frames(FramesOf(3));
  EXPECT_EQ(queen->hpCurrent, 103);
}

TEST_F(SandQueenSkillsTest, StormEndedEarlyLeavesNoStormStanding) {
  MakeQueen(1);
  aimPoint_ = {6, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(3));
  auto* storm = script<SQStorm>(3);
  // Well inside the 12 s of a level 1 storm, so it is the reset and not the normal collapse that
  // ends it.
  Seconds(3);
  storm->ResetScript();
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  for (auto* renderer : storm->stormEffect->GetComponentsInChildren<Engine::RenderComponent>(true)) {
    EXPECT_FALSE(renderer->enabled());
  }
  const Engine::Vector3 scale = storm->stormEffect->transform()->localScale();
  Seconds(1);
  EXPECT_EQ(storm->stormEffect->transform()->localScale(), scale);  // its growth stopped too
}

}  // namespace
