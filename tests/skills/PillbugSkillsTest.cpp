/*
 * Drives the four skill scripts of one hero kit frame by frame through a simulated match and
 * checks their timing, damage, stun and clean-up. A test builds the hero at a level, places
 * enemies and an aim where the skill needs them, casts a slot, then advances a counted number of
 * frames and reads the script's state beside the slot's state. Times are checked by bracketing:
 * one look just before the expected moment and one just after, so the frame counts within a test
 * add up and can't be changed one at a time. Parameterized suites repeat the same run at level one
 * and at the top level.
 */
#include <gtest/gtest.h>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "ai/Interaction_Chase.h"
#include "platform/animation/Animation.h"
#include "skills/PillbugBurrow.h"
#include "skills/PillbugChakram.h"
#include "skills/PillbugDFirebomb.h"
#include "skills/PillbugFlashBomb.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"
#include "units/SkinAttributes.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kPillbug = "Heroes/07PillBug";

class PillbugSkillsTest : public SkillScriptFixture {
 protected:
  void SetUp() override {
    SkillScriptFixture::SetUp();
    // The callback reads paused_ each time it is asked, so a test can pause and resume the match
    // midway by flipping the field.
    UnitServices::Install(MatchPauseServices{[this] { return paused_; }});
  }
  // The hero's name comes with its stats at a match's loading, before its skills are set up.
  void BeforeAwake(AttributesController& hero) override {
    // Heroes with other names are left alone, which the test of the flash bomb on another hero
    // relies on.
    if (hero.gameObject()->name().starts_with("07PillBug")) hero.sName = "Pill Bug";
  }
  AttributesController* MakePillbug(int level) { return MakeKitHero(kPillbug, level); }
  // Adding 0.5 before the cast rounds to the nearest frame at 60 frames a second, where a bare
  // cast could lose a frame to float error: 0.95 s gives 57.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // Sets the aimed point and the aimed unit together, for a skill that follows a unit; tests of
  // skills aimed at the ground set aimPoint_ alone.
  AttributesController* AimedEnemy(Engine::Vector3 at, int hitPoints = 300) {
    AttributesController* enemy = PlaceEnemy(at, hitPoints);
    aimPoint_ = at;
    aimOpponent_ = enemy->gameObject();
    return enemy;
  }

  bool paused_ = false;
  // As a member it exists before SetUp runs, so the closing checks for errors can cover the hero's
  // creation as well as the cast.
  Engine::LogCapture log_;
};

// The damage is that of a single hit; one enemy may take it twice in a flight.
struct ChakramCase {
  int level;
  int damage;
};

class ChakramTest : public PillbugSkillsTest, public ::testing::WithParamInterface<ChakramCase> {};

TEST_P(ChakramTest, BouncesThroughTheListedEnemiesNeverMoreThanThreeHits) {
  const ChakramCase c = GetParam();
  AttributesController* hero = MakePillbug(c.level);
  AttributesController* aimed = AimedEnemy({5, 0, 0});
  AttributesController* second = PlaceEnemy({5.8f, 0, 1});
  AttributesController* third = PlaceEnemy({5.8f, 0, -1});
  AttributesController* fourth = PlaceEnemy({6.4f, 0, 0});
  Frames(2);
  auto* chakram = script<PillbugChakram>(0);
  ASSERT_TRUE(Cast(0));
  // 57 frames, just short of the throw at frame 60; the next 6 frames step over it.
  Frames(FramesOf(0.95f));
  EXPECT_FALSE(chakram->chakramMoving);
  Frames(FramesOf(0.1f));
  EXPECT_TRUE(chakram->chakramMoving);  // thrown at 1.0 s
  Frames(FramesOf(0.5f));
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 1.5 s
  ASSERT_TRUE(FramesUntil([&] { return !chakram->chakramMoving; }, 180));
  int hits = 0;
  // The order of bounces is left open and only the total is fixed. At level 1, losses of 21, 21,
  // 21 and 0 count as 1 + 1 + 1 + 0 = 3 hits, and so do 42, 21, 0 and 0. With 300 hit points
  // nobody dies even at 70 a hit, which would spoil the count.
  for (AttributesController* enemy : {aimed, second, third, fourth}) {
    const int lost = 300 - HitPoints(enemy);
    EXPECT_TRUE(lost == 0 || lost == c.damage || lost == 2 * c.damage) << lost;
    hits += lost / c.damage;
    if (lost > 0) {
      EXPECT_FLOAT_EQ(StunOf(enemy), 0.1f);
    }
  }
  EXPECT_EQ(hits, 3);
  // The flight is over but the slot is still in use; 39 frames later it must still be, and 6 more
  // take it past the 0.7 s mark.
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(0.65f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(0.1f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);  // 0.7 s after the last hit
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, ChakramTest, ::testing::Values(ChakramCase{1, 21}, ChakramCase{8, 70}));

TEST_F(PillbugSkillsTest, ChakramSkipsADeadEnemyWithoutUsingAHitAndStandsStillWhilePaused) {
  MakePillbug(1);
  AttributesController* aimed = AimedEnemy({5, 0, 0});
  Frames(2);
  auto* chakram = script<PillbugChakram>(0);
  ASSERT_TRUE(Cast(0));
  AttributesController* dead = PlaceEnemy({20, 0, 0});
  AttributesController* last = PlaceEnemy({20, 0, 3});
  Frames(FramesOf(1.05f));
  ASSERT_TRUE(chakram->chakramMoving);
  // Replaces the list after the throw, so the order of the bounces is known: the aimed enemy is
  // already being flown at, then comes the dead one, then the last.
  chakram->targets = {dead->transform(), last->transform()};
  chakram->numberOfTargets = 2;  // the last one is reached only if the dead one used no hit
  dead->hpCurrent = 0;
  paused_ = true;
  const Engine::Vector3 at = chakram->chakram->position();
  // The flight's clock is compared as well as the position, since a clock running on during a
  // pause would use up the flight's three seconds.
  const float clock = chakram->chakramTimerTimeout;
  Frames(20);
  EXPECT_EQ(chakram->chakram->position(), at);
  EXPECT_FLOAT_EQ(chakram->chakramTimerTimeout, clock);
  paused_ = false;
  ASSERT_TRUE(FramesUntil([&] { return !chakram->chakramMoving; }, 180));
  EXPECT_EQ(HitPoints(aimed), 300 - 21);
  EXPECT_EQ(HitPoints(last), 300 - 21);
}

TEST_F(PillbugSkillsTest, AChakramFlightReachingThreeSecondsEndsTheSkillAtOnce) {
  MakePillbug(1);
  AttributesController* aimed = AimedEnemy({5, 0, 0});
  Frames(2);
  auto* chakram = script<PillbugChakram>(0);
  chakram->speed = 1;  // never catches its target in time
  ASSERT_TRUE(Cast(0));
  Frames(FramesOf(1.0f) + 1);
  ASSERT_TRUE(chakram->chakramMoving);
  // Moved away only after the throw, so the cast itself still had a target near enough.
  aimed->transform()->SetPosition({30, 0, 0});
  // 2.9 s and then 0.15 s put the two looks on either side of the three-second limit. The slot
  // must be in cooldown at the second one, without the 0.7 s wait that follows a last hit.
  Frames(FramesOf(2.9f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(0.15f));
  EXPECT_FALSE(chakram->chakramMoving);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(HitPoints(aimed), 300);
}

struct BombCase {
  int level;
  float stun;
};

class FlashBombTest : public PillbugSkillsTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(FlashBombTest, ExplodesOnTheAimPointAtAbout1point1AndEndsASecondLater) {
  const BombCase c = GetParam();
  AttributesController* hero = MakePillbug(c.level);
  AttributesController* enemy = PlaceEnemyAt(5);
  aimPoint_ = {5, 0, 0};
  Frames(2);
  auto* bomb = script<PillbugFlashBomb>(1);
  ASSERT_TRUE(bomb->holdingBomb);
  ASSERT_TRUE(Cast(1));
  Frames(FramesOf(0.3f));
  EXPECT_TRUE(bomb->holdingBomb->enabled());
  // 18 + 45 frames make 1.05 s, still before the blast; 6 more reach 1.15 s, when the stun must be
  // there.
  Frames(FramesOf(0.75f));
  EXPECT_FLOAT_EQ(StunOf(enemy), 0);
  Frames(FramesOf(0.1f));
  EXPECT_FLOAT_EQ(StunOf(enemy), c.stun);
  EXPECT_NEAR(bomb->flashBomb->position().x, 5, 1e-3f);
  // Now 2.05 s after the cast: the hero is free again while the slot is still in use. The 9 frames
  // after that reach 2.2 s, past the end.
  Frames(FramesOf(0.9f));
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 1.25 s
  EXPECT_EQ(controller()->state(1), SkillSlotState::Using);
  Frames(FramesOf(0.15f));
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, FlashBombTest, ::testing::Values(BombCase{1, 2.5f}, BombCase{8, 5.0f}));

TEST_F(PillbugSkillsTest, AFlashBombOfAnotherHeroStunsWithoutTheHandBombOrTheCastClip) {
  // The target point comes from this service instead of aimPoint_, which the test never sets; it
  // matches the enemy's place at 4.
  UnitServices::Install(ComputerHeroServices{.brainTargetPos = [](AttributesController&) { return Engine::Vector3{4, 0, 0}; }});
  MakeHero("Skills/PillbugFlashBomb", 1, 1, kDefaultHero);
  AttributesController* enemy = PlaceEnemyAt(4);
  Frames(2);
  auto* bomb = script<PillbugFlashBomb>(1);
  ASSERT_TRUE(Cast(1));
  EXPECT_FALSE(bomb->holdingBomb);
  Seconds(1.3f);
  EXPECT_FLOAT_EQ(StunOf(enemy), 2.5f);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();  // no "flashbomb" clip asked of the Orc
}

// The duration covers the buffed time under ground, not the whole skill, which lasts about 3.5 s
// longer.
struct BurrowCase {
  int level;
  float movement;
  float duration;
};

class BurrowTest : public PillbugSkillsTest, public ::testing::WithParamInterface<BurrowCase> {};

TEST_P(BurrowTest, DigsInHiddenAndInvincibleMovesUnderItsPileAndDigsOutAfterTheDuration) {
  const BurrowCase c = GetParam();
  AttributesController* hero = MakePillbug(c.level);
  Frames(2);
  auto* burrow = script<PillbugBurrow>(2);
  ASSERT_TRUE(burrow->heroChase);
  ASSERT_TRUE(Cast(2));
  EXPECT_TRUE(hero->isInvincible);
  EXPECT_TRUE(hero->disableSkills);
  Frames(FramesOf(1.6f));
  EXPECT_TRUE(burrow->isUnder);
  EXPECT_TRUE(hero->isInvisible);
  EXPECT_NE(hero->activeStateName(), "Skill");  // released under ground
  EXPECT_FLOAT_EQ(hero->movementBuff, c.movement);
  EXPECT_FALSE(burrow->pileMoving->isPlaying());
  // The pile's clip depends on the hero having something to chase: one frame with a chase object
  // starts it, and one frame without stops it.
  burrow->heroChase->m_chaseObject = PlaceEnemyAt(8)->gameObject();
  Frames(1);
  EXPECT_TRUE(burrow->pileMoving->IsPlaying("pile_moving"));
  EXPECT_TRUE(burrow->avalanche->enabled());
  burrow->heroChase->m_chaseObject = nullptr;
  Frames(1);
  EXPECT_FALSE(burrow->pileMoving->isPlaying());
  // Ends about 3.5 s plus the duration after the cast: dug out 2 s after the buff's end.
  Frames(FramesOf(1.5f + c.duration + 1.9f) - FramesOf(1.6f) - 2);
  EXPECT_EQ(controller()->state(2), SkillSlotState::Using);
  EXPECT_FALSE(burrow->isUnder);
  EXPECT_TRUE(burrow->didBurrow);
  Frames(FramesOf(0.2f));
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
  // One check for four flags: it fails if a single one is left set.
  EXPECT_FALSE(hero->isInvincible || hero->isInvisible || hero->cannotAttack || hero->disableSkills);
  EXPECT_FALSE(burrow->holeRenderer->enabled());  // faded twice, back under the hero
  EXPECT_EQ(hero->activeStateName(), "Idle");
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, BurrowTest,
                         ::testing::Values(BurrowCase{1, 10, 3.6f}, BurrowCase{8, 66, 5.7f}));

TEST_F(PillbugSkillsTest, BurrowOfThePlayersHeroEndsOnTheIdleClipAndAnEarlyEndBringsTheHeroBack) {
  AttributesController* hero = MakePillbug(1);
  Frames(2);
  auto* burrow = script<PillbugBurrow>(2);
  hero->isPlayer = true;
  ASSERT_TRUE(Cast(2));
  ASSERT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 8));
  EXPECT_TRUE(burrow->heroAnimation->IsPlaying("idle"));

  // Skips the cooldown so that the same script can be cast a second time.
  controller()->SetState(2, SkillSlotState::Ready);
  ASSERT_TRUE(Cast(2));
  Frames(FramesOf(2));
  ASSERT_TRUE(burrow->isUnder);
  // Cuts the skill short while the hero is hidden under ground, the point where the most has to be
  // undone.
  burrow->ResetScript();
  EXPECT_FALSE(burrow->isUnder);
  EXPECT_TRUE(hero->skins()[hero->skinIndex()]->renderers().front()->enabled());
  // With the 2 s already run this makes 8 s, longer than a full burrow at level 1 (about 7.1 s),
  // so a step left over from the cut cast would have had its turn.
  Frames(FramesOf(6));  // nothing left scheduled brings the pile back
  EXPECT_FALSE(burrow->isUnder);
  EXPECT_FALSE(hero->isInvisible);
}

struct BombDamage {
  int level;
  int damage;
};

class DFirebombTest : public PillbugSkillsTest, public ::testing::WithParamInterface<BombDamage> {};

TEST_P(DFirebombTest, RollsToTheAimPointExplodesAndHopsBackHome) {
  const BombDamage c = GetParam();
  // Only the fourth skill gets the tested level; the other three stay at 1.
  AttributesController* hero = MakeKitHero(kPillbug, {1, 1, 1, c.level});
  AttributesController* met = PlaceEnemyAt(6);
  aimPoint_ = {6, 0, 0};
  Frames(2);
  auto* bomb = script<PillbugDFirebomb>(3);
  ASSERT_TRUE(Cast(3));
  // Read before the roll begins, as the place the hero must hop back to.
  const Engine::Vector3 home = hero->transform()->position();
  ASSERT_TRUE(FramesUntil([&] { return bomb->didChase; }, 120));
  // At the top level this leaves 300 - 2 x 125 = 50, so the enemy lives through both hits and the
  // loss can be read in full.
  EXPECT_EQ(HitPoints(met), 300 - 2 * c.damage);  // met on the roll and standing in the blast
  // The marker is stretched to the blast's area here and must be back at its original scale once
  // the slot cools down.
  EXPECT_FLOAT_EQ(bomb->skillPosition->transform()->localScale().x, bomb->explosionArea);
  ASSERT_TRUE(FramesUntil([&] { return bomb->movedBack; }, 60));
  EXPECT_LT(Engine::Vector3::Distance(hero->transform()->position(), home), 1e-3f);
  Frames(FramesOf(0.45f));
  EXPECT_NE(hero->activeStateName(), "Skill");
  EXPECT_TRUE(StepUntilSlot(3, SkillSlotState::InCooldown, 1.1f));
  EXPECT_FLOAT_EQ(bomb->skillPosition->transform()->localScale().x, bomb->positionOriginalScale);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, DFirebombTest, ::testing::Values(BombDamage{1, 50}, BombDamage{6, 125}));

TEST_F(PillbugSkillsTest, DFirebombAimedInsideTheWaveMinimumExplodesOnTheRollsFirstFrame) {
  MakePillbug(1);
  // The point is about 0.18 away and one frame's roll covers about 0.26, so the hero would pass it
  // in the first step.
  aimPoint_ = {0.15f, 0, 0.1f};  // nearer than one frame's roll (waveSpeed 14 x 1.1 / 60 s)
  Frames(2);
  auto* bomb = script<PillbugDFirebomb>(3);
  ASSERT_TRUE(Cast(3));
  ASSERT_TRUE(FramesUntil([&] { return bomb->didPass1; }, 60));
  // The chase must be marked as done in the very frame in which the first pass is seen.
  EXPECT_TRUE(bomb->didChase);
  EXPECT_FALSE(bomb->isChasing);
}

}  // namespace
