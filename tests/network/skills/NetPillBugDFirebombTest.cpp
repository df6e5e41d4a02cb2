// The Pill Bug's networked Dwarven Firebomb: no timed passes, so a use stays open until a reset;
// the launch, the hop back and the end by name; a reset mid-launch; a glide without a launch.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPillbugDFirebomb.h"
#include "platform/engine/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"

namespace NetTest {
namespace {

// Calls the steps of a throw by hand, since time alone does not move this script on: SkillPass1
// launches, MovePillBugBack starts the glide home, Finished lets the hero leave the skill and
// ResetScript closes the use. SetUp equips one hero standing at {2, 0, 2}, the place an activation
// records and the glide returns to. The tests move the hero away themselves before the glide, so
// that a return can be seen. The glide runs over frames apart from the use, and can therefore
// outlast a reset.
class NetPillBugDFirebombTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    pillbug_ = MakeHero({.model = "Heroes/07PillBug", .name = "PillBug", .at = {2, 0, 2}});
    // Added before Equip, and the assertion below demands that the script ends up with a
    // heroCollider. The launch switches it off; the landing or a reset switches it on again.
    pillbug_->gameObject()->AddComponent<Engine::BoxCollider>();
    firebomb_ = Equip<NetPillbugDFirebomb>(*pillbug_, 0, {.name = "DFirebomb"}, [](NetPillbugDFirebomb& s, NetSkill& skill) {
      s.cooldown = {25};
      skill.sounds = {Tone(150)};
    });
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these parts
    // without checking them.
    ASSERT_TRUE(firebomb_->yellowBall && firebomb_->ballTrail && firebomb_->arcRenderer() && firebomb_->heroCollider);
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
  bool BallShown() const {
    // False only when ball, trail and arc are all hidden, which is what the checks after a reset
    // need.
    return firebomb_->yellowBall->enabled() || firebomb_->ballTrail->enabled() || firebomb_->arcRenderer()->enabled();
  }
  NetAttributesController* pillbug_ = nullptr;
  NetPillbugDFirebomb* firebomb_ = nullptr;
};

TEST_F(NetPillBugDFirebombTest, AnActivationAloneStaysInUseAndASecondOneIsIgnoredUntilAReset) {
  Activate(*firebomb_, 0);
  EXPECT_EQ(firebomb_->initialPosition, (Engine::Vector3{2, 0, 2}));
  StepTo(5);
  EXPECT_TRUE(firebomb_->isUsed) << "nothing advances by itself";
  EXPECT_FALSE(BallShown());
  // The hero is moved first, so an accepted second activation would show as {4, 0, 4} in
  // initialPosition.
  pillbug_->transform()->SetPosition({4, 0, 4});
  Activate(*firebomb_, 0);
  EXPECT_EQ(firebomb_->initialPosition, (Engine::Vector3{2, 0, 2})) << "ignored";
  // Activation asks for no cooldown here; the request comes with the reset of a running use.
  EXPECT_EQ(CooldownCalls(), 0);
  firebomb_->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(firebomb_->isUsed);
  EXPECT_EQ(CooldownCalls(), 1) << "at the reset";
}

TEST_F(NetPillBugDFirebombTest, TheLaunchTheHopBackAndTheEndByName) {
  Activate(*firebomb_, 0);
  firebomb_->gameObject()->SendMessage("SkillPass1");
  EXPECT_TRUE(firebomb_->skillPosition->isWaveMoving);
  EXPECT_FALSE(firebomb_->heroCollider->enabled());
  EXPECT_TRUE(firebomb_->yellowBall->enabled() && firebomb_->arcRenderer()->enabled());
  EXPECT_TRUE(Playing(*firebomb_->skill, AimSourceOf(*firebomb_->skill), 0));
  // Stands in for the distance covered during the throw. Without it the hero would already be at
  // the recorded place and the glide would prove nothing.
  pillbug_->transform()->SetPosition({6, 0, 6});
  firebomb_->gameObject()->SendMessage("MovePillBugBack");
  EXPECT_FALSE(firebomb_->yellowBall->enabled());
  EXPECT_TRUE(firebomb_->arcRenderer()->enabled()) << "the arc stays until the landing";
  ASSERT_TRUE(FramesUntil([&] { return firebomb_->movedBack; }, 60));
  // Exact equality holds because the glide ends on the recorded position itself, not merely close
  // to it.
  EXPECT_EQ(pillbug_->transform()->position(), (Engine::Vector3{2, 0, 2}));
  EXPECT_TRUE(firebomb_->heroCollider->enabled());
  EXPECT_FALSE(firebomb_->arcRenderer()->enabled());
  firebomb_->gameObject()->SendMessage("Finished");
  // Finished only raises exitSkillState. A caller that wants the script ready for another use
  // still has to send ResetScript.
  EXPECT_TRUE(firebomb_->skill->exitSkillState);
  EXPECT_TRUE(firebomb_->isUsed) << "Finished does not reset";
}

TEST_F(NetPillBugDFirebombTest, AResetMidLaunchRestoresTheHeroWhileAStartedGlideRunsOut) {
  Activate(*firebomb_, 0);
  firebomb_->SkillPass1();
  pillbug_->transform()->SetPosition({6, 0, 6});
  firebomb_->MovePillBugBack();
  // A few frames get the glide going, so the reset meets it under way.
  Frames(6);
  firebomb_->gameObject()->SendMessage("ResetScript");
  EXPECT_TRUE(firebomb_->heroCollider->enabled());
  EXPECT_FALSE(BallShown());
  EXPECT_FALSE(firebomb_->skillPosition->isWaveMoving);
  EXPECT_FALSE(AimSourceOf(*firebomb_->skill)->isPlaying());
  ASSERT_TRUE(FramesUntil([&] { return pillbug_->transform()->position() == Engine::Vector3{2, 0, 2}; }, 60))
      << "the glide runs to its end";
  // The landing sets movedBack only for a use that is still running, so an idle script keeps it
  // false even though the hero has arrived.
  EXPECT_FALSE(firebomb_->movedBack) << "its landing finds the script idle";
}

TEST_F(NetPillBugDFirebombTest, MovingBackWithoutALaunchGlidesToTheLastActivationsPlace) {
  Activate(*firebomb_, 0);
  firebomb_->gameObject()->SendMessage("ResetScript");
  pillbug_->transform()->SetPosition({-3, 0, 1});
  // The place recorded at activation survives the reset, so the glide goes from {-3, 0, 1} to {2,
  // 0, 2} although no use is open.
  firebomb_->MovePillBugBack();
  ASSERT_TRUE(FramesUntil([&] { return pillbug_->transform()->position() == Engine::Vector3{2, 0, 2}; }, 60));
}

}  // namespace
}  // namespace NetTest
