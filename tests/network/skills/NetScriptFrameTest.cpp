// The frame every networked script plays on, seen through the Ravager's swing and the Crusader's
// light: set-up once, the index recorded by a slot use, several passes in one long frame, a pause
// holding passes, delayed calls and tweens, and the slot left Using after a complete cast.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetOrcViciousSwing.h"
#include "network/skills/NetPaladinBlindingLight.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Each of the two skill helpers makes its own hero, so a test calls one of them once and reaches
// the hero through the script it gets back.
class NetScriptFrameTest : public NetScriptFixture {
 protected:
  NetOrcViciousSwing* Swing(float effect, float finish) {
    NetAttributesController* orc = MakeHero({.model = "Heroes/01Orc", .name = "Ravager"});
    return Equip<NetOrcViciousSwing>(*orc, 1, {.name = "ViciousSwing"}, [=](NetOrcViciousSwing& s, NetSkill& skill) {
      s.cooldown = {10};
      s.timeToEffect = effect;
      s.timeToFinish = finish;
      skill.sounds = {"", "", "", "", ""};
    });
  }
  NetPaladinBlindingLight* Light() {
    NetAttributesController* crusader = MakeHero({.model = "Heroes/02Paladin", .name = "Crusader"});
    return Equip<NetPaladinBlindingLight>(*crusader, 0, {.name = "BlindingLight"},
                                          [](NetPaladinBlindingLight& s, NetSkill& skill) {
                                            s.cooldown = {14};
                                            s.timeToFinish = {3};
                                            skill.sounds = {Tone(880)};
                                          });
  }
  // One frame of `seconds` (at most the engine's longest frame).
  void LongFrame(double seconds) { loop_->RunFrame(seconds); }
  static bool AnyTrailOn(const NetOrcViciousSwing& swing) {
    for (const auto& trail : swing.trails) {
      if (trail && trail->enabled()) return true;
    }
    return false;
  }
  NetSkillController::state SlotOf(const NetSkillScript& script, int slot) const {
    return script.heroAttributesController->skillController->skillState[slot];
  }
};

// Equip has already sent StartMe once. The scale is set to 3 so that a second set-up would take it
// as the full scale and show in finalScale; the message goes both to the skill object and down
// from the hero.
TEST_F(NetScriptFrameTest, ASecondStartMeSetsNothingUpAgain) {
  NetPaladinBlindingLight* light = Light();
  ASSERT_TRUE(light->bStarted);
  const Engine::Vector3 full = light->finalScale;
  light->FxTransform->SetLocalScale({3, 3, 3});
  light->skill->gameObject()->SendMessage("StartMe", Engine::SendMessageOptions::DontRequireReceiver);
  light->hero->BroadcastMessage("StartMe", Engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(light->finalScale, full) << "the full scale is the one taken at the first set-up";
}

// The swing sits in slot 1, yet its recorded index is -1 after Learn, which matches none of the
// slots 0 to 3. ActivateSkill is called directly because Activate would record the index first.
TEST_F(NetScriptFrameTest, NoSlotStartsTheScriptBeforeAUseHasBeenRecorded) {
  NetOrcViciousSwing* swing = Swing(0.7f, 1.2f);
  ASSERT_EQ(swing->skill->indexSkill, -1);
  for (int slot = 0; slot < 4; ++slot) {
    swing->ActivateSkill(slot);
    EXPECT_FALSE(swing->isUsed) << slot;
  }
  EXPECT_EQ(SlotOf(*swing, 1), State::Ready);
}

// From 0.2 s the long frame reaches 0.54 s, past the effect at 0.52 s, so passes 1 to 3 fall due
// in one update. Their order shows in what is left: the position and trails set by the last pass
// replace those of the earlier ones.
TEST_F(NetScriptFrameTest, ALongFrameRunsEveryPassItCrossesInTheCheckingOrder) {
  NetOrcViciousSwing* swing = Swing(0.52f, 1.2f);
  Activate(*swing, 1);
  StepTo(0.2f);
  ASSERT_FALSE(swing->didTrail);
  LongFrame(0.34);
  ASSERT_TRUE(swing->didTrail && swing->didFX && swing->didEffect);
  EXPECT_EQ(swing->transform()->position(), NetSkillScript::kFarPark) << "the parking of pass 3 after the placing of pass 2";
  EXPECT_FALSE(AnyTrailOn(*swing)) << "the trails of pass 1 put out by pass 3";
  EXPECT_TRUE(swing->isUsed);
}

// The 120 paused frames are far more than the 46 that bring the sound, the growth and pass 2 about
// after the pause, so a part that ignored the time scale would show itself.
TEST_F(NetScriptFrameTest, APauseHoldsThePassesTheDelayedCallsAndTheTweens) {
  NetPaladinBlindingLight* light = Light();
  light->transform()->SetPosition({0, 0, 0});
  Activate(*light, 0);
  StepTo(0.55f);
  ASSERT_TRUE(light->didPass1);
  const Engine::Vector3 growing = light->FxTransform->localScale();
  const float timer = light->timer;
  // The time scale is engine-wide. The checks before it returns to 1 are EXPECT, which carry on
  // after a failure, so the scale is put back either way.
  Engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(light->FxTransform->localScale(), growing) << "the growth holds";
  EXPECT_EQ(light->timer, timer);
  EXPECT_FALSE(light->didPass2);
  EXPECT_FALSE(Playing(*light->skill, AimSourceOf(*light->skill), 0)) << "the delayed sound holds";
  Engine::Time::SetTimeScale(1);
  Frames(6);
  EXPECT_TRUE(Playing(*light->skill, AimSourceOf(*light->skill), 0));
  Frames(40);
  EXPECT_EQ(light->FxTransform->localScale(), light->finalScale);
  EXPECT_TRUE(light->didPass2);
}

// The second ActivateSkill is called without writing the index, so it relies on the index 1
// recorded for the first use; a slot that is still Using does not hold it back.
TEST_F(NetScriptFrameTest, AfterACompleteCastTheSlotStaysUsingAndTheSameIndexStartsItAgain) {
  NetOrcViciousSwing* swing = Swing(0.7f, 1.2f);
  Activate(*swing, 1);
  StepTo(1.3f);
  ASSERT_FALSE(swing->isUsed);
  EXPECT_EQ(SlotOf(*swing, 1), State::Using);
  swing->ActivateSkill(1);
  EXPECT_TRUE(swing->isUsed);
}

TEST_F(NetScriptFrameTest, TheGraphsSkillStateStartsTheSwingAndItsEndLetsTheHeroGo) {
  NetOrcViciousSwing* swing = Swing(0.7f, 1.2f);
  NetAttributesController& orc = *swing->heroAttributesController;
  // SetSkillLocationTarget finishes the anticipation, which takes the graph into Skill, where the
  // script is activated.
  ASSERT_TRUE(UseThroughTheGraph(orc, 1, *swing, [](NetSkill& skill) { skill.skillPosition->SetSkillLocationTarget({0, 0, 3}); }));
  EXPECT_TRUE(GraphOf(orc).IsInState("Skill"));
  EXPECT_EQ(SlotOf(*swing, 1), State::Using);
  // The swing is set to finish at 1.2 s; the extra 0.2 s covers the frames the graph needed after
  // the aim, since the clock began there.
  StepTo(1.4f);
  EXPECT_FALSE(swing->isUsed);
  EXPECT_FALSE(GraphOf(orc).IsInState("Skill"));
}

}  // namespace
}  // namespace NetTest
