// The Orc's networked scripts: the leap's landing on the ground and a reset in mid-air, the rage's
// size after a reset, and the regeneration's pulse clock across uses.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetOrcLeap.h"
#include "network/skills/NetOrcPossession.h"
#include "network/skills/NetOrcRegeneration.h"
#include "platform/engine/Transform.h"

namespace NetTest {
namespace {

// Runs three scripts of one hero, which SetUp builds anew for each test. A test equips a script
// with short made-up times, starts it with Activate and moves the clock with StepTo, whose times
// count from the latest Activate. The hero object carries the travel over the ground, while its
// Graphics child carries height and size, so the checks read both transforms next to the script's
// own flags.
class NetOrcTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    orc = MakeHero({.model = "Heroes/01Orc", .name = "Orc"});
  }
  NetOrcLeap* Leap() {
    auto* leap = Equip<NetOrcLeap>(*orc, 1, {.name = "Leap"}, [](NetOrcLeap& s, NetSkill&) { s.timeToFinish = 0.5f; });
    // The aimed point hangs 2 units up, so the landing test can tell the ground below it, {0, 0,
    // 6}, from the point itself.
    leap->skillPosition->tmpLocation = {0, 2, 6};
    return leap;
  }
  Engine::Transform* Model() const { return orc->transform()->Find("Graphics"); }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* orc = nullptr;
};

TEST_F(NetOrcTest, TheLeapLandsOnTheGroundUnderTheAimedPoint) {
  NetOrcLeap* leap = Leap();
  Activate(*leap, 1);
  EXPECT_TRUE(orc->isInvincible);
  StepTo(0.5f);
  EXPECT_GT(Model()->localPosition().y, 2.5f) << "the top of the arc";
  StepTo(1.05f);
  EXPECT_TRUE(leap->isFinished);
  EXPECT_LT(Engine::Vector3::Distance(orc->transform()->position(), {0, 0, 6}), 0.01f);
  EXPECT_NEAR(Model()->localPosition().y, 0, 0.01f);
  StepTo(2.1f);
  EXPECT_FALSE(leap->isUsed) << "1 + 0.5 + 0.5 s";
  EXPECT_FALSE(orc->isInvincible);
  EXPECT_EQ(CooldownCalls(), 1);
}

TEST_F(NetOrcTest, ALeapResetInMidAirStopsThePathWhileTheArcRunsOut) {
  NetOrcLeap* leap = Leap();
  Activate(*leap, 1);
  StepTo(0.5f);
  leap->ResetScript();
  // Read after the reset and before any further step, so the exact comparison below catches even
  // one more frame of travel.
  const Engine::Vector3 stopped = orc->transform()->position();
  StepTo(1.1f);
  EXPECT_EQ(orc->transform()->position(), stopped) << "the path stopped";
  EXPECT_NEAR(Model()->localPosition().y, 0, 0.01f) << "the arc came down";
  EXPECT_FALSE(leap->isFinished) << "no landing pass";
}

TEST_F(NetOrcTest, APossessionResetDuringTheGrowthHoldsTheStandardSize) {
  auto* possession = Equip<NetOrcPossession>(*orc, 2, {.name = "Possession"}, [](NetOrcPossession& s, NetSkill&) {
    // Growth to double size takes 1 s, so the reset at 0.5 s comes halfway, well inside the 3 s
    // use. The later step to 1.2 s goes past the time when an unstopped growth would have been
    // complete.
    s.effectScallingTime = 1;
    s.effectScallingProportion = 2;
    s.timeToFinish = {3};
  });
  const Engine::Vector3 standard = Model()->localScale();
  Activate(*possession, 2);
  StepTo(0.5f);
  EXPECT_GT(Model()->localScale().x, standard.x * 1.3f);
  possession->ResetScript();
  StepTo(1.2f);
  EXPECT_EQ(Model()->localScale(), standard);
}

TEST_F(NetOrcTest, RegenerationsPulseClockCarriesOverBetweenUses) {
  auto* regeneration = Equip<NetOrcRegeneration>(*orc, 0, {.name = "Regeneration"}, [](NetOrcRegeneration& s, NetSkill&) {
    // A pulse each second in a use of 1.5 s gives one pulse and leaves about 0.5 s on the timer.
    s.effectFrequency = 1;
    s.timeToFinish = {1.5f};
  });
  Activate(*regeneration, 0);
  StepTo(2);
  ASSERT_FALSE(regeneration->isUsed);
  const float carried = regeneration->effectFrequencyTimer;
  EXPECT_GT(carried, 0.3f);
  Activate(*regeneration, 0);
  EXPECT_FLOAT_EQ(regeneration->effectFrequencyTimer, carried);
  // With 0.5 carried, the next pulse is due 0.5 s into this use: the timer reads about 0.95 at
  // 0.45 s and about 0.05 at 0.55 s.
  StepTo(1 - carried - 0.05f);
  EXPECT_GT(regeneration->effectFrequencyTimer, 0.8f) << "no pulse yet";
  StepTo(1 - carried + 0.05f);
  EXPECT_LT(regeneration->effectFrequencyTimer, 0.2f) << "the pulse a second after the last one";
}

}  // namespace
}  // namespace NetTest
