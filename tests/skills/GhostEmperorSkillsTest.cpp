/*
 * Checks the four skills of one hero: a blast that burns, an invincible form, an aura for allies
 * and an army that marches on its own. Tests cast a slot and step through its timeline in seconds,
 * looking at units, buffs and the slot's state on both sides of a deadline. Several expected ends
 * are built from fields of the scripts, such as effectDuration and armyDuration, so they follow
 * the loaded figures. Others end a skill early or pause the match and check what is restored or
 * held.
 */
#include <gtest/gtest.h>

#include "TimedCastFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/GhostEmperorChiBlast.h"
#include "skills/GhostEmperorEternalArmy.h"
#include "skills/GhostEmperorInspire.h"
#include "skills/GhostEmperorSpiritForm.h"
#include "units/AttributesController.h"
#include "units/BuffComponents.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkinAttributes.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kEmperor = "Heroes/09GhostEmperor";

class GhostEmperorSkillsTest : public TimedCastFixture {
 protected:
  AttributesController* MakeEmperor(int level) { return MakeKitHero(kEmperor, level); }

  Engine::LogCapture log_;
};

// time is 0 and not read for Chi Blast, a duration for Spirit Form and a rate for Inspire.
struct LevelCase {
  int level;
  int value;   // the stat line's figure at that level
  float time;  // the line's duration, when it has one
};

class ChiBlastTest : public GhostEmperorSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ChiBlastTest, HitsAt07WithItsTotalDamageOverTimeAndEndsAt17PlusTheInterval) {
  const LevelCase c = GetParam();
  AttributesController* emperor = MakeEmperor(c.level);
  const auto [enemy, far] = CastAtEnemyAhead(0, 3);
  ASSERT_TRUE(enemy);
  // The helper has already cast, so the clock is zeroed here and the times below count from its
  // return.
  elapsed_ = 0;
  StepTo(0.65f);
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_EQ(emperor->activeStateName(), "Skill");
  StepTo(0.75f);
  // The blast's half at once, and the first of the burn's three ticks.
  EXPECT_EQ(HitPoints(enemy), 300 - c.value / 2 - c.value / 6);
  EXPECT_NE(emperor->activeStateName(), "Skill");
  // Uses the script's own interval; with 0.5 s the end falls at 2.2 s.
  const float end = 1.7f + script<GhostEmperorChiBlast>(0)->timeEffectInterval;
  StepTo(end - 0.05f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  StepTo(end + 0.05f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  StepTo(4.0f);
  // The other two ticks are in as well: 18 + 3 * 6 = 36 leaves 264 at level 1, and 60 + 3 * 20 =
  // 120 leaves 180 at level 8. Both values divide by 6, so the integer divisions above lose
  // nothing.
  EXPECT_EQ(HitPoints(enemy), 300 - c.value);
  EXPECT_EQ(HitPoints(far), 300);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, ChiBlastTest, ::testing::Values(LevelCase{1, 36, 0}, LevelCase{8, 120, 0}));

TEST_F(GhostEmperorSkillsTest, ChiBlastFliesTheMeasuredLineAlongTheModelsFacing) {
  AttributesController* emperor = MakeEmperor(1);
  Frames(2);
  auto* blast = script<GhostEmperorChiBlast>(0);
  EXPECT_FLOAT_EQ(blast->range, 8);
  ASSERT_TRUE(CastNow(0));
  const Engine::Transform* model = emperor->transform()->Find("Graphics");
  const Engine::Vector3 from = emperor->PivotHead->position();
  StepTo(1.6f);
  const Engine::Vector3 flown = blast->dragonHead->transform()->position() - from;
  // Comparing whole vectors checks length and direction at once: 8 units flown the wrong way would
  // fail as well.
  EXPECT_NEAR(Engine::Vector3::Distance(flown, model->forward() * 8), 0, 0.3f);
}

TEST_F(GhostEmperorSkillsTest, AChiBlastEndedEarlySendsNoLateFailure) {
  MakeEmperor(1);
  Frames(2);
  ASSERT_TRUE(CastNow(0));
  StepTo(1.5f);  // its second pass has scheduled the end at 2.2 s
  script<GhostEmperorChiBlast>(0)->ResetScript();
  // Aimed again while the ended use's end would still be due.
  controller()->SetState(0, SkillSlotState::Anticipation);
  skill(0)->didStartAnticipation = true;
  // Runs past 2.2 s, when the ended use would have finished. Had that end survived the reset, it
  // would have taken the slot out of Anticipation.
  StepTo(2.4f);
  EXPECT_EQ(controller()->state(0), SkillSlotState::Anticipation);
}

class SpiritFormTest : public GhostEmperorSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

// With a duration D of 5 s the hero is invincible and without skills until 6 s, and the slot ends
// at 7 s; with 7.1 s these become 8.1 and 9.1 s. The hero leaves the Skill state at about 1 s, so
// for most of this time it is out of the cast but still protected.
TEST_P(SpiritFormTest, InvincibleWithoutSkillsUntilDPlusOneBuffedFromOneEndsAtDPlusTwo) {
  const LevelCase c = GetParam();
  AttributesController* emperor = MakeEmperor(c.level);
  Frames(2);
  const int damageBefore = emperor->damageBuff;
  ASSERT_TRUE(CastNow(1));
  EXPECT_TRUE(emperor->isInvincible);
  EXPECT_TRUE(emperor->disableSkills);
  StepTo(0.95f);
  EXPECT_EQ(emperor->activeStateName(), "Skill");
  StepTo(1.1f);
  EXPECT_NE(emperor->activeStateName(), "Skill");
  EXPECT_EQ(emperor->damageBuff - damageBefore, c.value);
  // Tries another slot while disableSkills is up. The slot must stay Ready, so the request is
  // refused and not kept for later.
  controller()->UseSkill(0);
  Frames(2);
  // elapsed_ counts frames and Frames does not move it, so the two frames are added by hand to
  // keep the next StepTo on time.
  elapsed_ += 2;
  EXPECT_EQ(controller()->state(0), SkillSlotState::Ready);
  StepTo(c.time + 0.95f);
  EXPECT_TRUE(emperor->isInvincible);
  StepTo(c.time + 1.05f);
  EXPECT_FALSE(emperor->isInvincible);
  EXPECT_FALSE(emperor->disableSkills);
  StepTo(c.time + 1.95f);
  EXPECT_EQ(controller()->state(1), SkillSlotState::Using);
  StepTo(c.time + 2.05f);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, SpiritFormTest, ::testing::Values(LevelCase{1, 3, 5}, LevelCase{8, 10, 7.1f}));

TEST_F(GhostEmperorSkillsTest, SpiritFormEndedEarlyGivesBackLookShadowSkillsAndVulnerability) {
  AttributesController* emperor = MakeEmperor(1);
  Frames(2);
  auto* form = script<GhostEmperorSpiritForm>(1);
  auto* skin = emperor->skins()[emperor->skinIndex()].get();
  auto* worn = skin->skinRenders.front().get();
  ASSERT_TRUE(CastNow(1));
  StepTo(2.0f);
  EXPECT_EQ(worn->sharedMaterial(), form->spiritMaterial[0]);
  EXPECT_FALSE(form->shadow->enabled());
  // Comes 4 s before the invincibility would run out at D + 1 = 6 s. Material, shadow and both
  // flags must be restored within the call, since no frame runs before the checks.
  form->ResetScript();
  EXPECT_EQ(worn->sharedMaterial(), form->standardMaterial);
  EXPECT_TRUE(form->shadow->enabled());
  EXPECT_FALSE(emperor->disableSkills);
  EXPECT_FALSE(emperor->isInvincible);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
}

class InspireTest : public GhostEmperorSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(InspireTest, ArmsAndHealsAlliesInItsAreaForItsTimeAndReleasesAt125) {
  const LevelCase c = GetParam();
  AttributesController* emperor = MakeEmperor(c.level);
  AttributesController* ally = PlaceAlly({1.5f, 0, 0});
  // Lowered first, so that the healing has room to show.
  ally->hpCurrent = 100;
  Frames(2);
  ASSERT_TRUE(CastNow(2));
  auto* inspire = script<GhostEmperorInspire>(2);
  StepTo(1.2f);
  EXPECT_EQ(emperor->activeStateName(), "Skill");
  StepTo(1.3f);
  EXPECT_NE(emperor->activeStateName(), "Skill");
  EXPECT_GT(ally->armorBuff, 0);
  StepTo(5.0f);
  EXPECT_EQ(ally->armorBuff, c.value);
  // A lower bound, because the exact number of heals by now is not fixed. The aura works by 1.3 s,
  // so three full seconds fit in: at least 100 + 3 * 2 = 106 at level 1 and 121 at level 8.
  EXPECT_GE(ally->hpCurrent, 100 + 3 * static_cast<int>(c.time));
  // The floor keeps its world rotation while the hero turns.
  emperor->transform()->SetEulerAngles({0, 70, 0});
  Frames(1);
  elapsed_ += 1;
  EXPECT_LT(Engine::Quaternion::Angle(inspire->spriteEffect->transform()->rotation(), Engine::Quaternion::identity()), 0.01f);
  StepTo(1.25f + inspire->effectDuration - 0.05f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::Using);
  StepTo(1.25f + inspire->effectDuration + 0.05f);
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
}

// value: the armour line; time: the heal line (hit points a second).
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, InspireTest, ::testing::Values(LevelCase{1, 2, 2}, LevelCase{8, 7, 7}));

TEST_F(GhostEmperorSkillsTest, InspireLightsItsFlamesOneByOneFrom083) {
  MakeEmperor(1);
  Frames(2);
  ASSERT_TRUE(CastNow(2));
  const auto& flames = script<GhostEmperorInspire>(2)->fireList->fireList;
  ASSERT_EQ(flames.size(), 8u);
  const auto lit = [&] {
    int count = 0;
    for (const auto& flame : flames) count += flame->enabled();
    return count;
  };
  StepTo(0.8f);
  EXPECT_EQ(lit(), 0);
  // These two checks fix the pace. Counted from 0.83 s, the seven flames after the first have 0.37
  // s until 1.2 s, so about 0.05 s each at most.
  StepTo(0.9f);
  EXPECT_EQ(lit(), 2);
  StepTo(1.2f);
  EXPECT_EQ(lit(), 8);
}

class EternalArmyTest : public GhostEmperorSkillsTest {
 protected:
  // The army cast at `aimPoint_`.
  GhostEmperorEternalArmy* Raise() {
    Frames(2);
    // Null tells the caller that the cast failed, so tests assert on the result before using it.
    // aimPoint_ has to be set before this call.
    if (!CastNow(3)) return nullptr;
    return script<GhostEmperorEternalArmy>(3);
  }
  // The script's own transform is what marches, so this gives the army's place and not the hero's.
  Engine::Vector3 armyAt() { return script<GhostEmperorEternalArmy>(3)->transform()->position(); }
};

// An ally one unit away is nothing to chase, so the army stays at the aim point throughout. Its
// march runs from 1.2 s for armyDuration, and the slot ends 0.7 s after that, at 1.9 s +
// armyDuration.
TEST_F(EternalArmyTest, StandsWhereItWasPutWithNobodyToChaseAndEndsAfterItsMarch) {
  AttributesController* emperor = MakeKitHero(kEmperor, 1);
  PlaceAlly({5, 0, 0});
  aimPoint_ = {4, 0, 0};
  auto* army = Raise();
  ASSERT_TRUE(army);
  StepTo(1.95f);
  EXPECT_EQ(emperor->activeStateName(), "Skill");
  StepTo(2.05f);
  EXPECT_NE(emperor->activeStateName(), "Skill");
  EXPECT_LT(Engine::Vector3::Distance(armyAt(), {4, 0, 0}), 0.01f);
  StepTo(1.2f + army->armyDuration - 0.05f);
  EXPECT_LT(Engine::Vector3::Distance(armyAt(), {4, 0, 0}), 0.01f);
  StepTo(1.9f + army->armyDuration - 0.05f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  StepTo(1.9f + army->armyDuration + 0.05f);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

TEST_F(EternalArmyTest, MarchesAtOneUnitASecondAndStandsOnItsTargetUntilItFalls) {
  MakeKitHero(kEmperor, 1);
  aimPoint_ = {4, 0, 0};
  // Both enemies stand 2 units from the army's spot, and the one placed first is expected to be
  // the first target. With 2000 hit points neither should fall before the test wants it to.
  AttributesController* first = PlaceEnemy({6, 0, 0}, 2000);
  AttributesController* second = PlaceEnemy({4, 0, 2}, 2000);
  auto* army = Raise();
  ASSERT_TRUE(army);
  StepTo(2.2f);  // a second of march
  EXPECT_NEAR(Engine::Vector3::Distance(armyAt(), {4, 0, 0}), 1.0f, 0.1f);
  StepTo(4.0f);
  EXPECT_LT(Engine::Vector3::Distance(armyAt(), first->transform()->position()), 0.11f);
  StepTo(5.0f);
  EXPECT_LT(Engine::Vector3::Distance(armyAt(), first->transform()->position()), 0.11f);
  EXPECT_LT(HitPoints(first), 2000);
  // Felled by hand at 5 s. A second later the army has gone about one unit towards the second
  // enemy, which is 2.8 units away, so it is still within 1.2 of the first.
  first->hpCurrent = 0;
  StepTo(6.0f);
  EXPECT_LT(Engine::Vector3::Distance(armyAt(), first->transform()->position()), 1.2f);
  EXPECT_EQ(army->currTargetAtt.get(), second);
}

TEST_F(EternalArmyTest, HarmsAndSlowsTheUnitsItReachesByTheLines) {
  MakeKitHero(kEmperor, 8);
  aimPoint_ = {4, 0, 0};
  AttributesController* enemy = PlaceEnemy({4.5f, 0, 0}, 2000);
  ASSERT_TRUE(Raise());
  StepTo(4.0f);
  EXPECT_FLOAT_EQ(enemy->movementBuff, -40);
  // Harm comes in steps of 29 and their number by 4 s is not fixed, so 29, 58 or 87 all pass. Zero
  // would pass too, which is why the next line asks for at least one step.
  EXPECT_EQ((2000 - HitPoints(enemy)) % 29, 0);
  EXPECT_GE(2000 - HitPoints(enemy), 29);
}

TEST_F(EternalArmyTest, StandsStillWhileTheMatchIsPaused) {
  MakeKitHero(kEmperor, 1);
  aimPoint_ = {4, 0, 0};
  PlaceEnemy({6, 0, 0}, 2000);
  bool paused = false;
  // The callback reads the local flag by reference, so changing paused below is enough to stop and
  // resume the match.
  UnitServices::Install(MatchPauseServices{.paused = [&] { return paused; }});
  auto* army = Raise();
  ASSERT_TRUE(army);
  StepTo(2.0f);
  paused = true;
  const Engine::Vector3 heldAt = armyAt();
  // The march timer must freeze along with the position, or a pause would use up part of the
  // march.
  const float marched = army->armyDurationTimer;
  Seconds(2);
  EXPECT_EQ(armyAt(), heldAt);
  EXPECT_FLOAT_EQ(army->armyDurationTimer, marched);
  paused = false;
  // Half a second at one unit a second makes about 0.5, well over the 0.3 asked for. The army had
  // covered some 0.8 of its 2 units before the pause, so it still has room to move.
  Seconds(0.5f);
  EXPECT_GT(Engine::Vector3::Distance(armyAt(), heldAt), 0.3f);
}

}  // namespace
