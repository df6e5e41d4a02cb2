// The Red Storm's networked scripts: the wave's steps, fades and end, the charge's landing and its
// two-second limit, the shields' two cooldown calls, and the blow's cost that spares the last point.
#include <gtest/gtest.h>

#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetRedStormCaladbolg.h"
#include "network/skills/NetRedStormCharge.h"
#include "network/skills/NetRedStormPushThrough.h"
#include "network/skills/NetRedStormShatterBlow.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

// Each test equips the skill it needs on this one hero. The cooldown helper counts log lines, so
// it sees repeated calls but not the cooldown they lead to.
class NetRedStormTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    storm = MakeHero({.model = "Heroes/08RedStorm", .name = "RedStorm"});
  }

  // A wave starting at `speed`, halved each 0.2 s step down to `least`.
  NetRedStormCaladbolg* Caladbolg(float speed, float least) {
    auto* wave = Effect("Wave");
    // Equip runs this lambda before it sends StartMe, so the script sets itself up with these
    // values. The per-level lists hold one entry because the skill is learned at level 1, which is
    // index 0.
    return Equip<NetRedStormCaladbolg>(*storm, 0, {.name = "Caladbolg"}, [=](NetRedStormCaladbolg& s, NetSkill& skill) {
      skill.waveSpeed = speed;
      s.speedFactor = {0.5f};
      s.minSpeed = {least};
      s.scaleFactor = {1.5f};
      s.updateTick = 0.2f;
      s.wave = wave->transform();
    });
  }
  static float WaveAlpha(const NetRedStormCaladbolg& caladbolg) {
    return caladbolg.wave->GetComponent<Engine::RenderComponent>()->material()->GetColor(Engine::Material::kTintColor).a;
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* storm = nullptr;
};

// Halving 16 down to 2 gives 8, 4 and 2. The expected alphas equal half of (speed - 2) / (16 - 2):
// 6 / 14 / 2 = 0.214 and 2 / 14 / 2 = 0.071. The steps are 0.2 s apart, so a third one at 1.3 s
// puts the others near 0.9 and 1.1 s.
TEST_F(NetRedStormTest, CaladbolgsWaveHalvesItsSpeedFadesAndEndsOnTheStepThatReachesTheLeastSpeed) {
  NetRedStormCaladbolg* caladbolg = Caladbolg(16, 2);
  Activate(*caladbolg, 0);
  std::vector<float> speeds, alphas;
  float speed = 16;
  while (caladbolg->isUsed && elapsed() < 3) {
    StepTo(elapsed() + 1.0f / 60.0f);
    // The frame that ends the use also sets the speed back to 16, which differs from the last 4;
    // without the isUsed check it would be recorded as a step.
    if (caladbolg->skill->waveSpeed == speed || !caladbolg->isUsed) continue;
    speed = caladbolg->skill->waveSpeed;
    speeds.push_back(speed);
    alphas.push_back(WaveAlpha(*caladbolg));
  }
  ASSERT_EQ(speeds, (std::vector<float>{8, 4}));
  EXPECT_NEAR(alphas[0], 0.214f, 0.001f);
  EXPECT_NEAR(alphas[1], 0.071f, 0.001f);
  EXPECT_FALSE(caladbolg->isUsed);
  EXPECT_NEAR(elapsed(), 1.3f, 0.02f) << "the third step, after pass 3, ends the use";
  EXPECT_NEAR(WaveAlpha(*caladbolg), 0, 1e-6f);
  EXPECT_EQ(caladbolg->skill->waveSpeed, 16) << "the reset gives the wave its speed back";
  EXPECT_EQ(caladbolg->skillPosition->transform()->localScale(), (Engine::Vector3{1, 1, 4})) << "and its size";
}

// With a least speed of 1 the wave needs four steps, so it is still under way at 0.8 s. A moving
// flag that outlived the reset would let the second use take steps within its first 0.65 s and
// bring its speed below 16.
TEST_F(NetRedStormTest, ASecondCaladbolgAfterAResetDuringTheTravelStartsWithAStillWave) {
  NetRedStormCaladbolg* caladbolg = Caladbolg(16, 1);
  Activate(*caladbolg, 0);
  StepTo(0.8f);
  ASSERT_TRUE(caladbolg->isMoving);
  caladbolg->ResetScript();
  EXPECT_FALSE(caladbolg->isMoving);
  Activate(*caladbolg, 0);
  StepTo(0.65f);
  EXPECT_EQ(caladbolg->skill->waveSpeed, 16) << "no wave step before the new wave starts";
}

// The start speed 2 already lies under the least speed 4, so start minus least is negative; the
// alpha must still come out as exactly 0.
TEST_F(NetRedStormTest, AWaveThatStartsAtItsLeastSpeedFadesToZeroAtItsFirstStep) {
  NetRedStormCaladbolg* caladbolg = Caladbolg(2, 4);
  Activate(*caladbolg, 0);
  StepTo(0.95f);
  EXPECT_FALSE(caladbolg->isMoving);
  EXPECT_EQ(WaveAlpha(*caladbolg), 0);
}

TEST_F(NetRedStormTest, AChargeWithoutALandingEndsAtTwoSecondsWithItsCooldownCallAndNoInvincibility) {
  auto* charge = Equip<NetRedStormCharge>(*storm, 1, {.name = "Charge"});
  Activate(*charge, 1);
  EXPECT_TRUE(storm->isInvincible);
  StepTo(1.98f);
  EXPECT_TRUE(charge->isUsed);
  StepTo(2.05f);
  EXPECT_FALSE(charge->isUsed);
  EXPECT_FALSE(storm->isInvincible);
  EXPECT_EQ(CooldownCalls(), 1);
}

TEST_F(NetRedStormTest, AChargeLandsTheHeroOnItsModelAndCountsItsPassesFromTheLanding) {
  auto* charge = Equip<NetRedStormCharge>(*storm, 1, {.name = "Charge"});
  Activate(*charge, 1);
  StepTo(0.2f);
  charge->SetChargePosition({0, 0, 6});
  StepTo(0.6f);
  ASSERT_TRUE(charge->didCharge);
  EXPECT_LT(Engine::Vector3::Distance(storm->transform()->position(), {0, 0, 6}), 0.01f);
  EXPECT_EQ(storm->transform()->Find("Graphics")->localPosition(), Engine::Vector3{});
  StepTo(1.7f);
  EXPECT_TRUE(charge->isUsed) << "the two-second limit counts from the landing too";
  StepTo(1.85f);
  EXPECT_FALSE(charge->isUsed) << "pass 3, 1.2 s after the landing";
}

TEST_F(NetRedStormTest, PushThroughCallsTheCooldownAtActivationAndAgainAtItsEnd) {
  auto* push = Equip<NetRedStormPushThrough>(*storm, 2, {.name = "Push"},
                                             [](NetRedStormPushThrough& s, NetSkill&) { s.duration = {2}; });
  Activate(*push, 2);
  EXPECT_EQ(CooldownCalls(), 1);
  EXPECT_TRUE(storm->isInvincible);
  StepTo(3.1f);
  EXPECT_TRUE(push->isUsed);
  StepTo(3.2f);
  EXPECT_FALSE(push->isUsed) << "0.12 + 2 + 1 s";
  EXPECT_EQ(CooldownCalls(), 2);
  EXPECT_FALSE(storm->isInvincible);
}

// With hpMax at 1000 the blow costs 150. A hero with 1000 points pays it whole; with 100 the cost
// is cut to 99, so one point is left.
TEST_F(NetRedStormTest, ShatterBlowsCostSparesTheLastHitPoint) {
  struct Case {
    int hp;
    float value;
  };
  auto* self = Effect("Self")->AddComponent<NetSkillEffect>();
  self->effectHealthValue = {0};
  auto* blow = Equip<NetRedStormShatterBlow>(*storm, 3, {.name = "Blow"},
                                             [&](NetRedStormShatterBlow& s, NetSkill&) { s.selfEffect = self; });
  storm->hpMax = 1000;
  for (const Case c : {Case{100, -99}, Case{1000, -150}}) {
    storm->hpCurrent = c.hp;
    Activate(*blow, 3);
    StepTo(1.1f);
    EXPECT_FLOAT_EQ(self->effectHealthValue[0], c.value) << c.hp << " of 1000";
    // The next case uses the same script object, so this use has to be over before the loop
    // activates it again.
    StepTo(3.95f);
    EXPECT_FALSE(blow->isUsed) << "the rocks' fade ends the use at 3.89 s";
  }
}

// The floor cracks 0.1 s after the blow; a use reset before then and started again must not crack
// at the first use's time.
TEST_F(NetRedStormTest, ALateCrackOfAnEarlierBlowLeavesANewBlowAlone) {
  auto* blow = Equip<NetRedStormShatterBlow>(*storm, 3, {.name = "Blow"});
  blow->crack->SetEnabled(false);
  Activate(*blow, 3);
  StepTo(1.12f);
  // At 1.12 s the first use's crack is still pending. The check 0.2 s into the second use falls
  // 1.32 s after the first activation, past that crack's time and before the second use's own,
  // which has come by 1.25 s.
  blow->ResetScript();
  Activate(*blow, 3);
  StepTo(0.2f);
  EXPECT_FALSE(blow->crack->enabled()) << "the first use's crack arrived during the second";
  StepTo(1.25f);
  EXPECT_TRUE(blow->crack->enabled());
}

}  // namespace
}  // namespace NetTest
