/*
 * Plays the Soultaker's four skills in a game stepped by frames and compares the outcome with
 * expected numbers, mostly for level one and the top level. The slots are fixed: 0 is the called
 * shot, 1 the hornet nest, 2 the rending dash and 3 the sacrificial dagger. A typical test makes
 * the hero, sets the aim, runs two frames, casts a slot, steps to a known moment and then reads
 * hit points, buffs, effect objects or the slot's state. Expected hit points of enemies are
 * counted down from 300.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <vector>

#include "SkillScriptFixture.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "skills/SoultakerCalledShot.h"
#include "skills/SoultakerHornetNest.h"
#include "skills/SoultakerRendingDash.h"
#include "platform/base/Quaternion.h"
#include "skills/SoultakerSacrificialDagger.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"

namespace {

constexpr const char* kSoultaker = "Heroes/03Soultaker";

class SoultakerSkillsTest : public SkillScriptFixture {
 protected:
  AttributesController* MakeSoultaker(int level) { return MakeKitHero(kSoultaker, level); }
  // Adding a half before the cut rounds to the nearest frame, so 1.15 seconds gives 69 even if the
  // float product falls just short of it.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // An enemy `distance` ahead that the shot skills aim at.
  AttributesController* AimAt(float distance) {
    AttributesController* enemy = PlaceEnemyAt(distance);
    aimOpponent_ = enemy->gameObject();
    aimPoint_ = {distance, 0, 0};
    return enemy;
  }
  // Frames until the shot of `shooter` has hit; false when it did not within two seconds.
  bool UntilHit(const SoultakerShot* shooter) {
    // The comparison also accepts a later pass, in case the script moves on within the same frame.
    return FramesUntil([&] { return shooter->currentPass >= SoultakerShot::SkillPass::SkillPass2; }, 120);
  }

  Engine::LogCapture log_;
};

// damage is a positive loss of hit points, while slow is the signed value expected in
// movementBuff: level 8 leaves 300 - 69 = 231 hit points and a buff of -48.
struct CalledShotCase {
  int level;
  int damage;
  float slow;
};

class CalledShotTest : public SoultakerSkillsTest, public ::testing::WithParamInterface<CalledShotCase> {};

TEST_P(CalledShotTest, HitsAndParalysesByTheStatLine) {
  const CalledShotCase c = GetParam();
  MakeSoultaker(c.level);
  AttributesController* enemy = AimAt(3);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  ASSERT_TRUE(UntilHit(script<SoultakerCalledShot>(0)));
  Frames(2);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FLOAT_EQ(enemy->movementBuff, c.slow);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, CalledShotTest,
                         ::testing::Values(CalledShotCase{1, 20, -20}, CalledShotCase{8, 69, -48}));

TEST_F(SoultakerSkillsTest, CalledShotShowsItsParalysisForTheLevelsTimeAndCoolsDownAFifthOfASecondLater) {
  MakeSoultaker(3);  // effectDuration 4
  AttributesController* enemy = AimAt(3);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* shot = script<SoultakerCalledShot>(0);
  ASSERT_NE(shot->hitEffect.get(), nullptr);
  EXPECT_FALSE(shot->hitEffect->activeInHierarchy());
  ASSERT_TRUE(UntilHit(shot));
  EXPECT_TRUE(shot->hitEffect->activeInHierarchy()) << "the hit's burst";
  EXPECT_NE(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(shot->paralyzeEffect->transform()->parent(), enemy->transform());
  // Brackets the level's 4 seconds, which end 240 frames after the hit: at frame 237 the effect is
  // still on the enemy, at 243 it is back on the skill's object with the slot still in use, and at
  // 255 the slot cools down, just past the extra 0.2 seconds that end at 252.
  Frames(FramesOf(3.95f));
  EXPECT_EQ(shot->paralyzeEffect->transform()->parent(), enemy->transform());
  Frames(FramesOf(0.1f));
  EXPECT_EQ(shot->paralyzeEffect->transform()->parent(), shot->transform());
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  Frames(FramesOf(0.2f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

TEST_F(SoultakerSkillsTest, AShotWithoutALivingTargetEndsAtOnceWithItsCooldown) {
  MakeSoultaker(1);
  AttributesController* dead = PlaceEnemyAt(3);
  // This layer is what makes the target count as dead here; the test leaves its hit points alone.
  dead->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Morto"));
  Frames(2);
  for (int slot : {0, 3}) {
    for (Engine::GameObject* aimed : {static_cast<Engine::GameObject*>(nullptr), dead->gameObject()}) {
      SCOPED_TRACE(slot);
      auto* shooter = script<SoultakerShot>(slot);
      // ActivateSkill is called directly, so what it needs is set by hand. The state must be set
      // anew each round, since the first round on a slot leaves it in cooldown.
      controller()->SetState(slot, SkillSlotState::Using);
      skill(slot)->indexSkill = slot;
      shooter->skillPosition->myOpponent = aimed;
      shooter->ActivateSkill(slot);
      EXPECT_FALSE(shooter->isUsed);
      EXPECT_FALSE(shooter->didShot);
      EXPECT_EQ(controller()->state(slot), SkillSlotState::InCooldown);
    }
  }
}

struct DrainCase {
  int level;
  int attack;
  int perSecond;
};

class SacrificialDaggerTest : public SoultakerSkillsTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(SacrificialDaggerTest, DrainsAttackAndHealthFromTheTargetToTheHero) {
  const DrainCase c = GetParam();
  AttributesController* hero = MakeSoultaker(c.level);
  // Room above the current 100 keeps a cap at the maximum from hiding the health gained.
  hero->hpMax = 500;
  hero->hpCurrent = 100;
  AttributesController* enemy = AimAt(3);
  Frames(2);
  ASSERT_TRUE(Cast(3));
  ASSERT_TRUE(UntilHit(script<SoultakerSacrificialDagger>(3)));
  Frames(2);
  EXPECT_EQ(enemy->damageBuff, -c.attack);
  EXPECT_EQ(hero->damageBuff, c.attack);
  EXPECT_EQ(HitPoints(enemy), 300 - c.perSecond);
  EXPECT_EQ(hero->hpCurrent, 100 + c.perSecond);
  // The first drain comes with the hit, and two seconds add two more: level 6 takes 8 three times,
  // leaving 300 - 24 = 276.
  Seconds(2);
  EXPECT_EQ(HitPoints(enemy), 300 - 3 * c.perSecond);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, SacrificialDaggerTest, ::testing::Values(DrainCase{1, 5, 5}, DrainCase{6, 13, 8}));

struct CountCase {
  float effectDuration;
  float fadeFrom;  // seconds after the hit
};

class DaggerCountTest : public SoultakerSkillsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(DaggerCountTest, CountsWholeSecondsFromTheHitThenFadesForASecond) {
  const CountCase c = GetParam();
  MakeSoultaker(1);
  AimAt(3);
  Frames(2);
  auto* dagger = script<SoultakerSacrificialDagger>(3);
  // Overwrites the entries of all six levels before the cast, so the case's duration holds
  // whichever one the script reads.
  dagger->effectDuration.assign(6, c.effectDuration);
  ASSERT_TRUE(Cast(3));
  ASSERT_TRUE(UntilHit(dagger));
  EXPECT_EQ(dagger->effectTimes, 1);  // the first count comes with the hit
  // Checks three frames either side of each change. With fadeFrom 9, frame 537 after the hit still
  // shows 9 counts and the pulse, and frame 543 shows 10 and the fade; the slot is in use at 597
  // and in cooldown at 603.
  Frames(FramesOf(c.fadeFrom) - 3);
  EXPECT_EQ(dagger->effectTimes, c.fadeFrom);
  EXPECT_TRUE(dagger->pulse);
  Frames(6);
  EXPECT_EQ(dagger->effectTimes, c.fadeFrom + 1);
  EXPECT_FALSE(dagger->pulse);
  EXPECT_TRUE(dagger->isUsed);
  Frames(FramesOf(1) - 6);
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  Frames(6);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  EXPECT_EQ(dagger->enemyEffect->transform()->position(), (Engine::Vector3{-5000, -5000, -5000}));
}

// 10 s: counts at 0 ... 9 s, fades 9 -> 10 s; 10.5 s: counts on to 10 s, fades 10 -> 11 s.
INSTANTIATE_TEST_SUITE_P(WholeSeconds, DaggerCountTest, ::testing::Values(CountCase{10, 9}, CountCase{10.5f, 10}));

TEST(SacrificialDaggerPulseTest, SwingsBetweenAFifthAndThreeFifthsEvery1Point6Seconds) {
  // The range covers five swings, and the step does not divide 1.6 evenly, so each swing is
  // sampled at other points than the one before.
  for (float t = 0; t < 8; t += 0.013f) {
    const float a = SoultakerSacrificialDagger::PulseAlpha(t);
    EXPECT_GE(a, 0.2f - 1e-5f) << t;
    EXPECT_LE(a, 0.6f + 1e-5f) << t;
  }
  EXPECT_NEAR(SoultakerSacrificialDagger::PulseAlpha(0), 0.2f, 1e-5f);
  EXPECT_NEAR(SoultakerSacrificialDagger::PulseAlpha(0.8f), 0.6f, 1e-5f);
  EXPECT_NEAR(SoultakerSacrificialDagger::PulseAlpha(1.6f), 0.2f, 1e-5f);
}

struct NestCase {
  int level;
  int perSecond;
  float slow;
};

class HornetNestTest : public SoultakerSkillsTest, public ::testing::WithParamInterface<NestCase> {};

TEST_P(HornetNestTest, HornetsAndBuzzingForEightTheStingAndSlowForAll) {
  const NestCase c = GetParam();
  auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  MakeSoultaker(c.level);
  std::vector<AttributesController*> enemies;
  for (int i = 0; i < 10; ++i) {
    // Two rows of five around the aim point: i = 7 gives x = 5.6 and z = -0.2. Ten enemies against
    // eight hornets show which effects stop at eight.
    AttributesController* enemy = PlaceEnemy({5.0f + 0.3f * (i % 5), 0, -0.6f + 0.4f * (i / 5)});
    enemy->soundEffect = enemy->gameObject()->AddComponent<Engine::AudioSource>();
    enemies.push_back(enemy);
  }
  aimPoint_ = {5.6f, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(1));
  auto* nest = script<SoultakerHornetNest>(1);
  ASSERT_EQ(nest->hornets.size(), 8u);
  // Far enough in for the landing and its first sting, too early for a second one.
  Frames(FramesOf(1.15f));
  ASSERT_TRUE(nest->applyDamage);
  ASSERT_EQ(nest->affectedTargets.size(), 8u);
  ASSERT_NE(nest->explosionFX.get(), nullptr);
  EXPECT_TRUE(nest->explosionFX->activeInHierarchy()) << "the landing's burst, an effect switched off until then";
  int withHornet = 0, buzzing = 0;
  for (auto* enemy : enemies) {
    EXPECT_EQ(HitPoints(enemy), 300 - c.perSecond);
    EXPECT_FLOAT_EQ(enemy->movementBuff, c.slow);
    for (const auto& hornet : nest->hornets) withHornet += hornet->transform()->parent() == enemy->transform();
    buzzing += enemy->soundEffect->loop && audio->isRemembered(enemy->soundEffect.get());
  }
  EXPECT_EQ(withHornet, 8);
  EXPECT_EQ(buzzing, 8);
  EXPECT_TRUE(StepUntilSlot(1, SkillSlotState::InCooldown, 5.2f));
  // Five stings in all, so level 8 leaves 300 - 100 = 200. All ten enemies are stung, not only the
  // eight that carried a hornet.
  for (auto* enemy : enemies) EXPECT_EQ(HitPoints(enemy), 300 - 5 * c.perSecond);
  for (const auto& hornet : nest->hornets) EXPECT_EQ(hornet->transform()->parent(), nullptr);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, HornetNestTest, ::testing::Values(NestCase{1, 6, -15}, NestCase{8, 20, -29}));

TEST_F(SoultakerSkillsTest, HornetNestStartsForAnotherSlotsIndexAndCopiesItsHornetsOnce) {
  MakeSoultaker(1);
  Frames(2);
  auto* nest = script<SoultakerHornetNest>(1);
  // A repeated start must not copy the hornets again, which would make sixteen.
  nest->StartMe();
  EXPECT_EQ(nest->hornets.size(), 8u);
  // The nest sits in slot 1, yet it must start for index 0 as well.
  nest->ActivateSkill(0);
  EXPECT_TRUE(nest->isUsed);
}

struct DashCase {
  int level;
  int damage;
};

class RendingDashTest : public SoultakerSkillsTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(RendingDashTest, DashesToTheAimPointUnseenHittingWhatItPasses) {
  const DashCase c = GetParam();
  AttributesController* hero = MakeSoultaker(c.level);
  AttributesController* passed = PlaceEnemyAt(4);
  aimPoint_ = {8, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(2));
  EXPECT_TRUE(hero->isInvisible);  // nothing can stun it meanwhile
  Seconds(1);
  EXPECT_EQ(HitPoints(passed), 300 - c.damage);
  EXPECT_NEAR(hero->transform()->position().x, 8, 1e-3f);
  EXPECT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 1));
  EXPECT_FALSE(hero->isInvisible);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, RendingDashTest, ::testing::Values(DashCase{1, 20}, DashCase{8, 66}));

// The knives ride the model's hands, hidden until the leap shows them and twirled by their clip;
// the trails show with them; once the dash is over all of them are hidden again.
TEST_F(SoultakerSkillsTest, TheLeapShowsTheKnivesInItsHandsAndItsTrails) {
  AttributesController* hero = MakeSoultaker(1);
  aimPoint_ = {8, 0, 0};
  Frames(2);
  const auto* dash = script<SoultakerRendingDash>(2);
  ASSERT_NE(dash, nullptr);
  ASSERT_NE(dash->trails.get(), nullptr);
  // A missing part counts as hidden, so the checks for hidden blades mean something only together
  // with the null checks below.
  const auto shown = [](const auto& part) { return part && part->gameObject()->activeInHierarchy(); };
  const char* hands[] = {"Graphics/Rig/Hips/Torso/ArmL", "Graphics/Rig/Hips/Torso/ArmR"};
  std::array<Engine::Quaternion, 2> rest;
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(dash->blades[i].get(), nullptr) << hands[i];
    EXPECT_EQ(dash->blades[i]->transform()->parent(), hero->transform()->Find(hands[i]));
    EXPECT_FALSE(shown(dash->blades[i]));
    rest[i] = dash->blades[i]->transform()->Find("Blade")->localRotation();
  }
  EXPECT_FALSE(dash->trails->activeInHierarchy());

  ASSERT_TRUE(Cast(2));
  ASSERT_TRUE(FramesUntil([&] { return dash->currentPass == SoultakerRendingDash::SkillPass::SkillPass1; }, 60));
  Frames(6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(shown(dash->blades[i])) << hands[i];
    const Engine::Quaternion now = dash->blades[i]->transform()->Find("Blade")->localRotation();
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between the two, so below 0.99 means a turn of more than about 16 degrees.
    EXPECT_LT(std::abs(Engine::Quaternion::Dot(now, rest[i])), 0.99f) << hands[i] << ": the knife does not turn";
  }
  EXPECT_TRUE(dash->trails->activeInHierarchy());

  ASSERT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 1));
  for (const auto& blade : dash->blades) EXPECT_FALSE(shown(blade));
  EXPECT_FALSE(dash->trails->activeInHierarchy());
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

TEST_F(SoultakerSkillsTest, RendingDashIntoAnObstacleStopsThere) {
  AttributesController* hero = MakeSoultaker(1);
  auto* wall = Engine::GameObject::Create("Wall");
  wall->SetLayer(Engine::LayerMask::NameToLayer("Obstaculo"));
  wall->transform()->SetPosition({5, 0, 0});
  wall->AddComponent<Engine::BoxCollider>();
  aimPoint_ = {10, 0, 0};
  Frames(2);
  ASSERT_TRUE(Cast(2));
  Seconds(0.5f);
  // Half a second in, the dash is still under way; the checks after 1.1 seconds in all find the
  // hero short of the wall's centre at x = 5, well before the aim point at 10.
  EXPECT_TRUE(hero->isInvisible);
  Seconds(0.6f);
  EXPECT_LT(hero->transform()->position().x, 5);
  EXPECT_GT(hero->transform()->position().x, 3);
  // Being stopped must still end the skill: the slot cools down and the hero is no longer
  // invisible.
  EXPECT_TRUE(StepUntilSlot(2, SkillSlotState::InCooldown, 1));
  EXPECT_FALSE(hero->isInvisible);
}

}  // namespace
