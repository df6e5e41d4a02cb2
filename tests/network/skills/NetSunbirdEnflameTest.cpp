// The Sunbird's networked Enflame: the throw, the homing shot, the burn on the target's own source,
// the shrink and the end; no opponent, a moving target, a source that has moved on, a pause and a
// reset while the shot flies.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPhoenixEnflame.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/EffectKit.h"
#include "skills/MindEaterSound.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Follows the Enflame script through its stages: didShot while the shot flies, doingDamage while
// the target burns, then a shrink during which only isUsed is still true. The tests mostly wait
// for these flags with a frame limit instead of fixed times, since the flight time depends on
// where the target stands. The opponent is set on skillPosition before Activate, because a use
// without one ends during the activation call.
class NetSunbirdEnflameTest : public NetScriptFixture {
 protected:
  NetPhoenixEnflame* Enflame(NetAttributesController& hero) {
    return Equip<NetPhoenixEnflame>(hero, 0, {.name = "Enflame"}, [](NetPhoenixEnflame& s, NetSkill& skill) {
      s.cooldown = {9};
      s.speed = 0.1f;  // 6 units a second
      s.minDistance = 0.5f;
      s.overtimeDuration = 1;
      s.shot = Effect("Shot", skill.transform())->transform();
      // The trail hangs on the shot and flies with it. The fire and the ring start under the skill
      // and are moved onto the target at the hit, so the end of the use has to bring them back.
      s.trail = Effect("Trail", s.shot.get())->transform();
      s.fireEffect = Effect("Fire", skill.transform())->transform();
      s.spinningFire = Effect("Ring", skill.transform())->transform();
      // This is the ring's full size, and the test after the hit expects it to have grown to
      // exactly this scale.
      s.spinningFire->SetLocalScale({2, 2, 2});
      s.enflameHit = Effect("Hit", skill.transform())->transform();
      skill.sounds = {Tone(500), Tone(520)};
    });
  }
  NetAttributesController* Sunbird(bool isPlayer = true) {
    // The two names differ because one test creates both heroes in the same scene.
    return MakeHero({.model = "Heroes/06Phoenix", .name = isPlayer ? "Sunbird" : "OtherSunbird", .isPlayer = isPlayer});
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetSunbirdEnflameTest, TheShotFollowsItsTargetTheTargetBurnsWithItsOwnLoopAndTheEffectsShrinkToTheEnd) {
  struct Row {
    bool isPlayer;
    State slotAfter;
  };
  // Both rows run the whole use, and they differ in the slot: the owner's stays Using after the
  // end, while the proxy's is never taken from Ready.
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* sunbird = Sunbird(row.isPlayer);
    NetAttributesController* enemy = MakeEnemy(row.isPlayer ? "Enemy" : "OtherEnemy", {0, 0, 3});
    NetPhoenixEnflame* enflame = Enflame(*sunbird);
    enflame->skillPosition->myOpponent = enemy->gameObject();
    // The log keeps the first row's calls, so the count is compared with its value before this
    // activation and not with 1.
    const int calls = CooldownCalls();
    Activate(*enflame, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1) << "the cooldown call at activation";
    EXPECT_GT(sunbird->transform()->forward().z, 0.99f) << "facing the target";
    StepTo(0.62f);
    ASSERT_TRUE(enflame->didShot);
    EXPECT_NEAR(enflame->shot->position().y, 0.3f, 0.05f);
    EXPECT_TRUE(enflame->trail->gameObject()->activeSelf());
    EXPECT_TRUE(Playing(*enflame->skill, AimSourceOf(*enflame->skill), 0));
    // Moves the target 2 to the side while the shot is in the air. A shot aimed at the old place
    // would end 2 away from it, outside the minDistance of 0.5, and would never count as a hit.
    enemy->transform()->SetPosition({2, 0, 3});
    ASSERT_TRUE(FramesUntil([&] { return enflame->doingDamage; }, 90)) << "the shot caught the target where it went";
    EXPECT_TRUE(enflame->trail->gameObject()->activeSelf());
    EXPECT_EQ(enflame->fireEffect->parent(), enemy->transform());
    EXPECT_EQ(enflame->spinningFire->parent(), enemy->transform());
    EXPECT_TRUE(Playing(*enflame->skill, enemy->soundEffect.get(), 1));
    EXPECT_TRUE(enemy->soundEffect->loop);
    // 32 frames are about 0.53 s: past the 0.5 s the trail stays, but well before the one-second
    // burn ends.
    Frames(32);
    EXPECT_FALSE(enflame->trail->gameObject()->activeSelf()) << "the trail goes 0.5 s after the hit";
    EXPECT_EQ(enflame->spinningFire->localScale(), (Engine::Vector3{2, 2, 2})) << "the ring has grown";
    // The end of the burn and the end of the use are separate moments. The loop on the target must
    // already be silent here, while the effects still need time to shrink.
    ASSERT_TRUE(FramesUntil([&] { return !enflame->doingDamage; }, 120));
    EXPECT_FALSE(Playing(*enflame->skill, enemy->soundEffect.get(), 1));
    EXPECT_TRUE(enflame->isUsed) << "the shrink runs";
    ASSERT_TRUE(FramesUntil([&] { return !enflame->isUsed; }, 40));
    // The effects must leave the enemy at the end, or they would stay on it or be lost along with
    // it.
    EXPECT_EQ(enflame->fireEffect->parent(), enflame->transform());
    EXPECT_EQ(enflame->spinningFire->position(), (Engine::Vector3{0, -5000, 0}));
    EXPECT_EQ(CooldownCalls(), calls + 1) << "none at the reset";
    EXPECT_EQ(sunbird->skillController->skillState[0], row.slotAfter);
  }
}

TEST_F(NetSunbirdEnflameTest, WithoutAnOpponentTheUseEndsAtOnceWithoutClipSoundOrCooldown) {
  NetAttributesController* sunbird = Sunbird();
  NetPhoenixEnflame* enflame = Enflame(*sunbird);
  Activate(*enflame, 0);
  EXPECT_FALSE(enflame->isUsed);
  EXPECT_EQ(CooldownCalls(), 0);
  // The check on heroAnimation comes first, so the line also holds for a model without that
  // animation.
  EXPECT_FALSE(enflame->heroAnimation && enflame->heroAnimation->IsPlaying("enflame"));
  // One second is past the moment a normal use throws, so a throw still pending from the ended use
  // would show up here.
  StepTo(1);
  EXPECT_FALSE(enflame->didShot);
  EXPECT_FALSE(Playing(*enflame->skill, AimSourceOf(*enflame->skill), 0));
}

TEST_F(NetSunbirdEnflameTest, AnOpponentWithoutNetworkedAttributesIsLoggedAndBurnsWithoutItsLoop) {
  NetPhoenixEnflame* enflame = Enflame(*Sunbird());
  // A bare scene object without hero components: the shot must still find it, burn it and finish,
  // using nothing but its transform.
  Engine::GameObject* post = Effect("TrainingPost");
  post->transform()->SetPosition({0, 0, 2});
  enflame->skillPosition->myOpponent = post;
  Activate(*enflame, 0);
  EXPECT_TRUE(log_.Contains("TrainingPost has no NetAttributesController"));
  ASSERT_TRUE(FramesUntil([&] { return enflame->doingDamage; }, 120));
  EXPECT_EQ(enflame->fireEffect->parent(), post->transform());
  EXPECT_TRUE(FramesUntil([&] { return !enflame->isUsed; }, 200));
}

TEST_F(NetSunbirdEnflameTest, TheBurnLoopIsStoppedOnlyWhileTheTargetsSourceStillHoldsIt) {
  NetAttributesController* enemy = MakeEnemy("Enemy", {0, 0, 2});
  NetPhoenixEnflame* enflame = Enflame(*Sunbird());
  enflame->skillPosition->myOpponent = enemy->gameObject();
  Activate(*enflame, 0);
  ASSERT_TRUE(FramesUntil([&] { return enflame->doingDamage; }, 120));
  const std::string other = Tone(900);
  // Replaces the burn loop on the target's source while the burn is running, as another skill
  // might. If the end of the burn stopped the source without looking at what it holds, it would
  // cut off this sound.
  EffectKit::PlayListedSound({other}, 0, enemy->soundEffect.get(), true);
  ASSERT_TRUE(FramesUntil([&] { return !enflame->isUsed; }, 200));
  EXPECT_TRUE(SourceHoldsSound(enemy->soundEffect.get(), other));
  // Holding the other sound is not enough, since it must also have been left playing.
  EXPECT_TRUE(enemy->soundEffect->isPlaying());
}

TEST_F(NetSunbirdEnflameTest, APausedMatchHoldsTheShotAndAResetWhileItFliesLeavesNoShotForTheNextUse) {
  NetAttributesController* enemy = MakeEnemy("Enemy", {0, 0, 4});
  NetPhoenixEnflame* enflame = Enflame(*Sunbird());
  enflame->skillPosition->myOpponent = enemy->gameObject();
  Activate(*enflame, 0);
  StepTo(0.65f);
  ASSERT_TRUE(enflame->didShot);
  TimeManager::Pause();
  const Engine::Vector3 held = enflame->shot->position();
  // At 6 units a second, 60 unpaused frames would carry the shot 6 units, farther than the target
  // 4 away. A shot that ignored the pause would therefore have moved and hit.
  Frames(60);
  EXPECT_EQ(enflame->shot->position(), held);
  EXPECT_FALSE(enflame->doingDamage);
  TimeManager::Resume();
  StepTo(0.7f);
  // The reset arrives as a message in the middle of the flight, so it has to clear didShot and
  // park the shot without the hit ever happening.
  enflame->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(enflame->didShot);
  EXPECT_EQ(enflame->shot->position(), (Engine::Vector3{0, -5000, 0}));
  Activate(*enflame, 0);
  // Half a second is still before the throw. If didShot had survived the reset, the shot would
  // already be flying in this use.
  StepTo(0.5f);
  EXPECT_EQ(enflame->shot->position(), (Engine::Vector3{0, -5000, 0})) << "no shot before this use's throw";
  EXPECT_FALSE(enflame->doingDamage);
}

}  // namespace
}  // namespace NetTest
