/*
 * Casts the paladin's four skills in a simulated match and checks when each takes effect, how
 * strong it is and what it leaves behind. Times are turned into frames at 60 a second and added up
 * through a test, so changing one wait moves the checks after it. Skill objects rest at a far
 * parking place while unused; the tests read positions and parents to see them brought in and
 * returned. Healing glows form a ring whose index lives on from one use to the next. Early ends
 * and a shortened cooldown list are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "skills/PaladinBlindingLight.h"
#include "skills/PaladinEagleFlight.h"
#include "skills/PaladinLayOnHands.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillTargets.h"

namespace {

constexpr const char* kPaladin = "Heroes/02Paladin";

class PaladinSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakePaladin(int level) { return MakeKitHero(kPaladin, level); }
  // Rounds to the nearest frame: 1.25 s gives 75 and 1.28 s gives 77. Differences of two such
  // values are used to go from one moment to another.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // A wounded blue minion at `at` with a pivot the heal glows hang on.
  AttributesController* PlaceAlly(Engine::Vector3 at) {
    // Starts as an enemy with 300 hit points and changes sides by its layer alone, the same layer
    // value the ally search is given later.
    AttributesController* ally = PlaceEnemy(at, 300);
    ally->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    // Must exist before the heal, since the test looks for the glow under a child of this name.
    Engine::GameObject::Create("PivotRip", ally->transform());
    ally->hpCurrent = 100;
    return ally;
  }

  Engine::LogCapture log_;
};

struct HitCase {
  int slot;
  int level;
  int damage;
  float stun;
  float hit;  // seconds after activation
};

class PaladinHitTest : public PaladinSkillsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PaladinHitTest, HitsAndStunsByTheStatLineAtItsMoment) {
  const HitCase c = GetParam();
  MakePaladin(c.level);
  const auto [near, far] = CastAtEnemyAhead(c.slot, 1.5f);
  ASSERT_TRUE(near);
  // For a hit at 1.25 s this stops at frame 72 with the enemy unhurt; five more frames reach 77,
  // past the hit on 75.
  Frames(FramesOf(c.hit) - 3);
  EXPECT_EQ(HitPoints(near), 300);
  Frames(5);
  EXPECT_EQ(HitPoints(near), 300 - c.damage);
  EXPECT_FLOAT_EQ(StunOf(near), c.stun);
  EXPECT_EQ(HitPoints(far), 300);
  Seconds(1);
  EXPECT_EQ(controller()->state(c.slot), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Sweep hits at the end of its swing, 1.25 s; Eagle Flight on its impact, 1.3 s.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, PaladinHitTest,
                         ::testing::Values(HitCase{1, 1, 24, 0.2f, 1.25f}, HitCase{1, 8, 80, 0.6f, 1.25f},
                                           HitCase{3, 1, 56, 1.2f, 1.3f}, HitCase{3, 6, 160, 2.7f, 1.3f}));

struct AuraCase {
  int level;
  int attack;
  int damagePerSecond;
};

class BlindingLightTest : public PaladinSkillsTest, public ::testing::WithParamInterface<AuraCase> {};

TEST_P(BlindingLightTest, PlacesItsAreaAtHalfASecondGrowsTheBallAndEndsAfterItsTime) {
  const AuraCase c = GetParam();
  AttributesController* hero = MakePaladin(c.level);
  AttributesController* enemy = PlaceEnemyAt(2);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* light = script<PaladinBlindingLight>(0);
  // Kept from before the cast, to compare with the ball while it grows, when it is grown and after
  // the skill has ended.
  const Engine::Vector3 full = light->finalScale;
  Frames(FramesOf(0.5f) - 2);
  EXPECT_GT(light->transform()->position().x, 1000);  // still parked
  EXPECT_EQ(enemy->damageBuff, 0);
  // From frame 28 to 32, across the placing at frame 30. The area is now at the hero, but the ball
  // is still smaller than its full size.
  Frames(4);
  EXPECT_LT(Engine::Vector3::Distance(light->transform()->position(), hero->transform()->position()), 0.1f);
  EXPECT_LT(light->FxTransform->localScale().x, full.x);
  // Gives the area two frames to find the enemy. By frame 34 one second's damage has been dealt:
  // 300 - 3 = 297 at level 1, 300 - 10 = 290 at level 8.
  Frames(2);
  EXPECT_EQ(enemy->damageBuff, c.attack);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damagePerSecond);
  // Thirty more frames, to frame 64. The ball is full grown, while the hero is still held in the
  // skill until 1.25 s.
  Frames(FramesOf(1.0f) - FramesOf(0.5f));
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_EQ(hero->activeStateName(), "Skill");
  Frames(FramesOf(0.3f));
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 1.25 s, the area stays
  EXPECT_TRUE(light->isUsed);

  // Moves the enemy out without ending the skill. After 24 frames the debuff must still hold, and
  // after 36, or 0.6 s, it must have lapsed.
  enemy->transform()->SetPosition({20, 0, 0});
  Frames(FramesOf(0.4f));
  EXPECT_EQ(enemy->damageBuff, c.attack);  // out of range, the aura lapses after half a second
  Frames(FramesOf(0.2f));
  EXPECT_EQ(enemy->damageBuff, 0);
  // Adds 294 - 114 = 180 frames and reaches frame 298, just under 5 s after the cast. The end must
  // come within the following twelve.
  Frames(FramesOf(4.9f) - FramesOf(1.9f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(0.2f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_GT(light->transform()->position().x, 1000);
  EXPECT_EQ(light->FxTransform->localScale(), full);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, BlindingLightTest, ::testing::Values(AuraCase{1, -2, 3}, AuraCase{8, -7, 10}));

TEST_F(PaladinSkillsTest, BlindingLightEndedEarlyRemovesItsAreaAndCoolsDown) {
  MakePaladin(1);
  AttributesController* enemy = PlaceEnemyAt(2);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  Seconds(1);
  ASSERT_EQ(enemy->damageBuff, -2);
  script<PaladinBlindingLight>(0)->ResetScript();
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  // Ending the skill does not lift the debuff on the spot; it lapses half a second after the area
  // is gone, so the check waits 0.6 s.
  Seconds(0.6f);
  EXPECT_EQ(enemy->damageBuff, 0);
}

struct HealCase {
  int level;
  int self;
  int allies;
};

class LayOnHandsTest : public PaladinSkillsTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(LayOnHandsTest, HealsEveryoneAndHangsItsEightGlowsInTurnAcrossUses) {
  const HealCase c = GetParam();
  AttributesController* hero = MakePaladin(c.level);
  // Raised so that the maximum cannot cut the heal short: at level 8 the hero goes from 10 to 110.
  hero->hpMax = 500;
  hero->hpCurrent = 10;
  std::vector<AttributesController*> allies;
  for (int i = 0; i < 10; ++i) allies.push_back(PlaceAlly({-2.0f + 0.45f * i, 0, 2}));
  Frames(2);
  ASSERT_TRUE(Cast(2));
  auto* heal = script<PaladinLayOnHands>(2);
  ASSERT_EQ(heal->healingFX.size(), 8u);
  Frames(FramesOf(0.5f) + 2);
  EXPECT_EQ(hero->hpCurrent, 10 + c.self);
  for (auto* ally : allies) EXPECT_EQ(ally->hpCurrent, 100 + c.allies);
  // Every unit of the ally list in order takes the next glow, the ninth and later the first ones again.
  const auto list = heal->skillTargets->GetAllyTargets(hero->gameObject()->layer());
  // More units than the eight glows are needed, or the ring would never wrap round in this use.
  ASSERT_GE(list.size(), 10u);
  for (size_t i = 0; i < list.size(); ++i) {
    // With a list of 11, units 0 to 2 are skipped because their glows went on to units 8 to 10.
    // Units 3 to 7 keep glows 3 to 7, and the index ends at 11 % 8 = 3.
    if (i + 8 < list.size()) continue;  // moved on to a later unit
    EXPECT_EQ(heal->healingFX[i % 8]->parent(), list[i]->transform()->Find("PivotRip")) << i;
  }
  EXPECT_EQ(heal->fxIndex, static_cast<int>(list.size() % 8));
  ASSERT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 1.2f));
  EXPECT_EQ(heal->healingFX[0]->position(), (Engine::Vector3{0, 5000, 0}));

  // The next use goes on with the glow after the last one used.
  const int next = heal->fxIndex;
  // Makes the slot castable again without waiting out its cooldown.
  controller()->SetState(2, SkillSlotState::Ready);
  // Sends the allies far off and brings one back, so that the second use meets a much shorter
  // list.
  for (auto* ally : allies) ally->transform()->SetPosition({30, 0, 30});
  allies[0]->transform()->SetPosition({1, 0, 1});
  Frames(2);
  ASSERT_TRUE(Cast(2));
  Frames(FramesOf(0.5f) + 2);
  const auto again = heal->skillTargets->GetAllyTargets(hero->gameObject()->layer());
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(heal->healingFX[next]->parent(), again[0]->transform()->Find("PivotRip"));
  // Starting the script a second time must not add another eight glows to the list.
  heal->StartMe();
  EXPECT_EQ(heal->healingFX.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, LayOnHandsTest, ::testing::Values(HealCase{1, 30, 25}, HealCase{8, 100, 83}));

TEST_F(PaladinSkillsTest, EagleFlightLandsOnTheGroundInvincibleUntilItsEndAndHidesItsSwordTwoSecondsLater) {
  AttributesController* hero = MakePaladin(1);
  const auto [enemy, far] = CastAtEnemyAhead(3, 6);
  ASSERT_TRUE(enemy);
  auto* flight = script<PaladinEagleFlight>(3);
  EXPECT_TRUE(hero->isInvincible);
  // Stops at frame 77, one before the impact at 1.3 s. Three more frames carry the blow: 300 - 56
  // = 244.
  Frames(FramesOf(1.28f));
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_TRUE(flight->brightAndMagicSwordOfHeavens->activeSelf());
  Frames(FramesOf(0.05f));
  EXPECT_EQ(HitPoints(enemy), 244);
  EXPECT_NEAR(hero->transform()->position().x, 6, 1e-3f);
  Frames(FramesOf(0.6f));
  EXPECT_TRUE(hero->isInvincible);  // still, 0.6 s after the impact
  EXPECT_EQ(flight->brightAndMagicSwordOfHeavens->transform()->parent(), nullptr);  // left standing
  // The skill ends here, and its end must hand back what the flight changed: invincibility,
  // height, the dynamic body and the offset of the model.
  ASSERT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 0.2f));
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_FLOAT_EQ(hero->transform()->position().y, 0);
  EXPECT_FALSE(hero->rigidbody()->isKinematic);
  EXPECT_EQ(hero->transform()->Find("Graphics")->localPosition(), (Engine::Vector3{}));
  // Counted from the end of the skill, not from the impact. The sword still stands at 1.9 s, and
  // by 2.1 s it must be hidden and back under the skill object.
  Frames(FramesOf(1.9f));
  EXPECT_TRUE(flight->brightAndMagicSwordOfHeavens->activeSelf());
  Frames(FramesOf(0.2f));
  EXPECT_FALSE(flight->brightAndMagicSwordOfHeavens->activeSelf());
  EXPECT_EQ(flight->brightAndMagicSwordOfHeavens->transform()->parent(), flight->transform());
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

TEST_F(PaladinSkillsTest, EagleFlightResetDuringTheFlightStillArrivesWithoutImpactAndHidesTheSword) {
  AttributesController* hero = MakePaladin(1);
  const auto [enemy, far] = CastAtEnemyAhead(3, 6);
  ASSERT_TRUE(enemy);
  auto* flight = script<PaladinEagleFlight>(3);
  Frames(FramesOf(0.95f));
  flight->ResetScript();  // a stun in mid-flight
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  EXPECT_FALSE(hero->isInvincible);
  // Runs past the time of the impact. The reset ends the invincibility and cancels the blow, but
  // the movement goes on, so the hero still comes down at x = 6 with the model back in place.
  Seconds(1);
  EXPECT_NEAR(hero->transform()->position().x, 6, 1e-3f);
  EXPECT_EQ(HitPoints(enemy), 300);
  EXPECT_EQ(hero->transform()->Find("Graphics")->localPosition(), (Engine::Vector3{}));
  Seconds(1.1f);
  EXPECT_FALSE(flight->brightAndMagicSwordOfHeavens->activeSelf());
}

TEST_F(PaladinSkillsTest, EagleFlightWithAShortCooldownListTakesItsLastEntry) {
  MakePaladin(6);
  auto* flight = script<PaladinEagleFlight>(3);
  Frames(2);
  // Leaves three entries for a skill at level 6, so that level has no entry of its own and the
  // last one must be used instead of reading past the end.
  flight->cooldown.resize(3);
  const auto [enemy, far] = CastAtEnemyAhead(3, 4);
  ASSERT_TRUE(enemy);
  ASSERT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 2.5f));
  EXPECT_FLOAT_EQ(hero_->cooldownToCast[3], flight->cooldown.back());
}

}  // namespace
