/*
 * Casts the phoenix's four skills, and the firewall also from a second hero's slot, in a simulated
 * match that can be paused. Each skill is followed from its cast through its effect to the
 * cooldown, with frame counts at 60 a second that add up through the test. Some tests lower a
 * projectile's speed so that it can be watched in flight, during a pause or while its target
 * moves. Others end a skill early and check that projectiles, the egg and the hero's visibility
 * are put right.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillScriptFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/PhoenixEnflame.h"
#include "skills/PhoenixFirewall.h"
#include "skills/PhoenixFlameOfHope.h"
#include "skills/PhoenixRebirth.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"
#include "units/SkinAttributes.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kPhoenix = "Heroes/06Phoenix";

class PhoenixSkillsTest : public SkillScriptFixture {
 protected:
  void SetUp() override {
    SkillScriptFixture::SetUp();
    // The callback reads paused_ each time it is asked, so a test can pause and resume in the
    // middle of a flight. It holds a pointer to this test object and is valid only as long as that
    // lives; SetUp installs a new one for each test.
    UnitServices::Install(MatchPauseServices{[this] { return paused_; }});
  }
  AttributesController* MakePhoenix(int level) { return MakeKitHero(kPhoenix, level); }
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
  // An enemy `distance` ahead, aimed at as the opponent.
  AttributesController* AimedEnemy(float distance) {
    AttributesController* enemy = PlaceEnemyAt(distance);
    aimPoint_ = {distance, 0, 0};
    aimOpponent_ = enemy->gameObject();
    return enemy;
  }
  // A blue minion at `at`, with a health bar.
  AttributesController* PlaceAlly(Engine::Vector3 at) {
    AttributesController* ally = PlaceEnemy(at);
    ally->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
    // The unit is built as an enemy, so its side is changed here as well as on its layer.
    ally->minionSide = 0;
    ally->healthManager = ally->gameObject()->AddComponent<HealthManager>();
    // Starts the bar at the unit's own maximum. The aura test later expects MaxHealth to match
    // that value again.
    ally->healthManager->StartHealth(static_cast<float>(ally->hpMax));
    return ally;
  }
  static bool HeroShown(const AttributesController* hero) {
    const auto& renderers = hero->skins()[hero->skinIndex()]->renderers();
    // Looks at the renderers of the skin being worn and is true only if none is disabled. A skin
    // with no renderers would count as shown.
    return std::all_of(renderers.begin(), renderers.end(), [](auto* r) { return r->enabled(); });
  }

  bool paused_ = false;
  Engine::LogCapture log_;
};

struct LevelCase {
  int level;
  int damage;
};

class EnflameTest : public PhoenixSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(EnflameTest, BurnsTheAimedEnemyEverySecondForTheBurnThenShrinksAndEnds) {
  const LevelCase c = GetParam();
  AttributesController* hero = MakePhoenix(c.level);
  AttributesController* enemy = AimedEnemy(5);
  Frames(2);
  ASSERT_TRUE(Cast(0));
  auto* enflame = script<PhoenixEnflame>(0);
  Frames(FramesOf(0.85f));
  EXPECT_NE(hero->activeStateName(), "Skill");
  // The burn is timed from the ball's arrival, not from the cast, because the flight takes a
  // varying time.
  ASSERT_TRUE(FramesUntil([&] { return enflame->doingDamage; }, 120));
  EXPECT_FALSE(enflame->didShot);
  // Five burns fall into these 4.9 s, the first at the start: 300 - 5 x 6 = 270 at level 1 and 300
  // - 5 x 23 = 185 at level 8.
  Frames(FramesOf(4.9f));
  EXPECT_EQ(HitPoints(enemy), 300 - 5 * c.damage);
  EXPECT_TRUE(enflame->doingDamage);
  Frames(FramesOf(0.2f));
  EXPECT_FALSE(enflame->doingDamage);  // burn over; the fires shrink for 0.5 s
  EXPECT_EQ(controller()->state(0), SkillSlotState::Using);
  // Reaches about 5.65 s after the arrival, past 5 s of burning and 0.5 s of shrinking.
  Frames(FramesOf(0.55f));
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, EnflameTest, ::testing::Values(LevelCase{1, 6}, LevelCase{8, 23}));

TEST_F(PhoenixSkillsTest, EnflameReleasesTheHeroWhileASlowBallFliesAndTheBallWaitsOutAPause) {
  AttributesController* hero = MakePhoenix(1);
  AttributesController* enemy = AimedEnemy(6);
  Frames(2);
  auto* enflame = script<PhoenixEnflame>(0);
  // At this speed the 6 units take about 5 s, so the ball is still on its way when the hero is
  // released.
  enflame->speed = 0.02f;  // 1.2 units a second
  ASSERT_TRUE(Cast(0));
  Frames(FramesOf(0.85f));
  EXPECT_TRUE(enflame->didShot);
  EXPECT_NE(hero->activeStateName(), "Skill");
  paused_ = true;
  const Engine::Vector3 ball = enflame->shot->position();
  // Half a second of frames under pause; the position must not change at all.
  Frames(30);
  EXPECT_EQ(enflame->shot->position(), ball);
  paused_ = false;
  enemy->transform()->SetPosition({1.5f, 0, 2});  // the ball follows it
  ASSERT_TRUE(FramesUntil([&] { return enflame->doingDamage; }, 600));
  EXPECT_LT(enflame->shot->position().y, -1000);  // parked
}

TEST_F(PhoenixSkillsTest, EnflameWithoutATargetEndsAtOnceWithItsCooldown) {
  MakePhoenix(1);
  Frames(2);
  auto* enflame = script<PhoenixEnflame>(0);
  enflame->skill->indexSkill = 0;
  enflame->skillPosition->myOpponent = nullptr;
  enflame->ActivateSkill(0);
  EXPECT_FALSE(enflame->isUsed);
  EXPECT_EQ(controller()->state(0), SkillSlotState::InCooldown);
}

struct FirewallCase {
  const char* hero;
  int slot;
  int level;
  int damage;
};

class FirewallTest : public PhoenixSkillsTest, public ::testing::WithParamInterface<FirewallCase> {
 protected:
  // Counts the flags set for shots that have started and not yet landed, so it falls again as they
  // arrive.
  static int InFlight(const PhoenixFirewall* wall) {
    return static_cast<int>(std::count(wall->didShots.begin(), wall->didShots.end(), true));
  }
};

TEST_P(FirewallTest, FiresFiveShotsATenthApartAndEachLandingTakesTheWallDownAfterTheDuration) {
  const FirewallCase c = GetParam();
  AttributesController* hero = MakeKitHero(c.hero, c.level);
  AttributesController* enemy = PlaceEnemyAt(4);
  aimPoint_ = {4, 0, 0};
  Frames(2);
  auto* wall = script<PhoenixFirewall>(c.slot);
  ASSERT_TRUE(wall);
  const float speed = wall->speed;
  // No shot may land before the fifth has started, or the count would fall behind the number
  // fired.
  wall->speed = 0.5f;  // slow enough to count the shots in flight
  ASSERT_TRUE(Cast(c.slot));
  Frames(FramesOf(0.1f));
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);  // the wall's area is live from the start
  // Ends at frame 29, one before the first shot at 0.5 s.
  Frames(FramesOf(0.39f));
  EXPECT_EQ(InFlight(wall), 0);
  for (int shot = 1; shot <= 5; ++shot) {
    // Samples five frames after each start: shots due at frames 30, 36, 42, 48 and 54 are counted
    // at 35, 41, 47, 53 and 59.
    Frames(FramesOf(0.1f));
    EXPECT_EQ(InFlight(wall), shot) << "at " << 0.5f + 0.1f * static_cast<float>(shot - 1);
  }
  paused_ = true;
  const Engine::Vector3 flying = wall->shots[0]->position();
  Frames(20);
  EXPECT_EQ(wall->shots[0]->position(), flying);
  paused_ = false;
  // The normal speed returns once the counting and the pause check are done, so the first landing
  // comes within the 60 frames allowed.
  wall->speed = speed;
  ASSERT_TRUE(FramesUntil([&] { return !wall->didShots[0]; }, 60));
  EXPECT_LT(Engine::Vector3::Distance(wall->fireplace[0]->position(), wall->targets[0]->position()), 1e-3f);
  EXPECT_NE(hero->activeStateName(), "Skill");  // released at 1.3 s
  const float duration = wall->LevelValue(wall->duration);
  // The duration runs from the first shot's landing, found just above. Three frames short of it
  // the wall must stand, and four frames later it must be coming down.
  Frames(FramesOf(duration) - 3);
  EXPECT_FALSE(wall->dismissWall);
  Frames(4);
  EXPECT_TRUE(wall->dismissWall);
  EXPECT_TRUE(StepUntilSlot(c.slot, SkillSlotState::InCooldown, 5));
  EXPECT_LE(Engine::Vector3::Distance(wall->transform()->position(), wall->disposePosition), 1e-3f);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

// Alice carries it in her third slot.
INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, FirewallTest,
                         ::testing::Values(FirewallCase{kPhoenix, 1, 1, 4}, FirewallCase{kPhoenix, 1, 8, 16},
                                           FirewallCase{"Heroes/15Alice", 2, 1, 4}));

TEST_F(PhoenixSkillsTest, FirewallEndedEarlyParksTheShotsInFlight) {
  MakePhoenix(1);
  Frames(2);
  auto* wall = script<PhoenixFirewall>(1);
  wall->speed = 0.5f;
  ASSERT_TRUE(Cast(1));
  // At frame 45 three shots have started, on frames 30, 36 and 42, and two are still due on 48 and
  // 54. The reset has to deal with both kinds.
  Frames(FramesOf(0.75f));
  ASSERT_GT(std::count(wall->didShots.begin(), wall->didShots.end(), true), 0);
  wall->ResetScript();
  Frames(FramesOf(0.5f));  // the shots still due are cancelled too
  EXPECT_EQ(std::count(wall->didShots.begin(), wall->didShots.end(), true), 0);
  for (const auto& shot : wall->shots) EXPECT_LT(shot->position().y, -1000);
  EXPECT_EQ(controller()->state(1), SkillSlotState::InCooldown);
}

struct AuraCase {
  int level;
  float movement;
  int attack;
};

class FlameOfHopeTest : public PhoenixSkillsTest, public ::testing::WithParamInterface<AuraCase> {};

TEST_P(FlameOfHopeTest, MarksEachAllyOnceNeverTheHeroAndCapsThoseAboveTheirMaximum) {
  const AuraCase c = GetParam();
  AttributesController* hero = MakePhoenix(c.level);
  AttributesController* ally = PlaceAlly({1.5f, 0, 0});
  AttributesController* calm = PlaceAlly({-1.5f, 0, 0});
  Frames(2);
  auto* aura = script<PhoenixFlameOfHope>(2);
  ASSERT_TRUE(Cast(2));
  Frames(FramesOf(0.6f));
  EXPECT_NE(hero->activeStateName(), "Skill");
  EXPECT_FLOAT_EQ(ally->movementBuff, c.movement);
  EXPECT_EQ(ally->damageBuff, c.attack);
  ASSERT_EQ(aura->lstHeroes.size(), 2u);
  // Calls the entry handler by hand for an ally already marked and for the hero. Neither may
  // lengthen the list.
  aura->SetTarget(ally->transform());  // entering again
  aura->SetTarget(hero->transform());
  EXPECT_EQ(aura->lstHeroes.size(), 2u);
  EXPECT_EQ(aura->FX2Targets[0]->parent(), ally->transform());

  // One ally is put above its maximum and the other below. Leaving must bring the first down to
  // its maximum, while the second must not be raised when the aura ends.
  ally->hpCurrent = ally->hpMax + 40;
  calm->hpCurrent = calm->hpMax - 10;
  ally->transform()->SetPosition({30, 0, 0});
  Frames(3);
  EXPECT_EQ(ally->hpCurrent, ally->hpMax);
  EXPECT_FLOAT_EQ(ally->healthManager->MaxHealth, static_cast<float>(ally->hpMax));
  EXPECT_EQ(aura->FX2Targets[0]->parent(), aura->transform());
  ASSERT_EQ(aura->lstHeroes.size(), 1u);

  // Reaches 12.65 s in total, after the aura's end at 12.5 s and before the skill's end at 13 s,
  // so the list is empty while the slot is still in use.
  Frames(FramesOf(12.0f));  // the aura ends 0.5 s + 12 s in; the skill 0.5 s later
  EXPECT_TRUE(aura->lstHeroes.empty());
  EXPECT_EQ(calm->hpCurrent, calm->hpMax - 10);
  EXPECT_EQ(controller()->state(2), SkillSlotState::Using);
  Frames(FramesOf(0.5f));
  EXPECT_EQ(controller()->state(2), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, FlameOfHopeTest,
                         ::testing::Values(AuraCase{1, 9, 3}, AuraCase{8, 30, 10}));

class RebirthTest : public PhoenixSkillsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RebirthTest, AnInvincibleEggHatchesBuffDurationAfterItFormsAndTheSkillEndsTwoSecondsLater) {
  const LevelCase c = GetParam();
  AttributesController* hero = MakeKitHero(kPhoenix, {1, 1, 1, c.level});
  AttributesController* enemy = PlaceEnemyAt(1.5f);
  Frames(2);
  auto* rebirth = script<PhoenixRebirth>(3);
  // Replaces the skill's own value so that the moment of hatching is known: the egg forms about
  // 2.5 s after the cast and hatches 5 s later, at 7.5 s.
  rebirth->buffDuration = 5;
  hero->hpCurrent = 50;
  ASSERT_TRUE(Cast(3));
  EXPECT_TRUE(hero->isInvincible);
  Frames(FramesOf(2.6f));
  EXPECT_TRUE(rebirth->isEgg);
  EXPECT_FALSE(HeroShown(hero));
  EXPECT_TRUE(rebirth->rebirthEgg->activeSelf());
  // Goes on to 7.45 s, just before the hatching, and the following 0.1 s crosses it. The enemy is
  // hurt by the hatching and not by the forming of the egg.
  Frames(FramesOf(7.45f) - FramesOf(2.6f));
  EXPECT_TRUE(rebirth->isEgg);
  EXPECT_EQ(HitPoints(enemy), 300);
  Frames(FramesOf(0.1f));
  EXPECT_FALSE(rebirth->isEgg);
  EXPECT_EQ(HitPoints(enemy), 300 - c.damage);
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_TRUE(HeroShown(hero));
  EXPECT_GT(hero->hpCurrent, 50);
  // From 7.55 to 9.45 s, so the slot is still in use. The end is due 2 s after the hatching, at
  // 9.5 s.
  Frames(FramesOf(1.9f));
  EXPECT_EQ(controller()->state(3), SkillSlotState::Using);
  Frames(FramesOf(0.1f));
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
  EXPECT_EQ(log_.CountAtLevel(Engine::LogLevel::Error), 0) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(LevelOneAndTop, RebirthTest, ::testing::Values(LevelCase{1, 45}, LevelCase{6, 120}));

TEST_F(PhoenixSkillsTest, RebirthEndedInsideTheEggShowsTheHeroAndAResetBeforeItsUseParksFarAway) {
  AttributesController* hero = MakePhoenix(1);
  Frames(2);
  auto* rebirth = script<PhoenixRebirth>(3);
  // Puts the object at an arbitrary place first; otherwise it might already stand at the parking
  // place and the check would prove nothing.
  rebirth->transform()->SetPosition({1, 2, 3});
  rebirth->ResetScript();
  EXPECT_EQ(rebirth->transform()->position(), SkillScript::kParking);

  ASSERT_TRUE(Cast(3));
  Frames(FramesOf(3));
  ASSERT_TRUE(rebirth->isEgg);
  // Reset while the hero is hidden and invincible. Without the hatching to undo that, the reset
  // must show the hero, hide the egg and drop the invincibility itself.
  rebirth->ResetScript();
  EXPECT_TRUE(HeroShown(hero));
  EXPECT_FALSE(rebirth->rebirthEgg->activeSelf());
  EXPECT_FALSE(hero->isInvincible);
  EXPECT_EQ(controller()->state(3), SkillSlotState::InCooldown);
}

}  // namespace
