// The Demon's networked scripts: rain mode seen by the other three, the drum at the first use only,
// the lightning's pass 2 and release in one frame, the dome's tick clock across uses, and the dust
// devil's stun and its end without an opponent.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetDemonCallLightning.h"
#include "network/skills/NetDemonDustDevil.h"
#include "network/skills/NetDemonReapTheWhirlwind.h"
#include "network/skills/NetDemonStaticField.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

namespace NetTest {
namespace {

// The rain flag demonRain lives on the hero, not on a skill. Reap the Whirlwind raises and drops
// it, and the tests of the other scripts set it by hand to stand in for that skill.
class NetDemonTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    demon = MakeHero({.model = "Heroes/11ElectricDemon", .name = "Demon"});
  }
  NetDemonCallLightning* Lightning() {
    return Equip<NetDemonCallLightning>(*demon, 0, {.name = "Lightning"}, [](NetDemonCallLightning& s, NetSkill& skill) {
      s.explosionArea = 2;
      s.explosionAreaRain = 3;
      // The innermost call runs first, so the skill gets a child TargetsPosition, which holds
      // skill1, which holds cajado.
      Effect("cajado", Effect("skill1", Effect("TargetsPosition", skill.transform())->transform())->transform());
    });
  }
  // Counting the log lines, instead of only looking for one, lets a test tell a single cooldown
  // call from a repeated one.
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }

  NetAttributesController* demon = nullptr;
};

// Activate is not called here, so the script has to follow the flag while idle. The aim's scale
// goes from 2 to 3 and back to 2, the two areas set in Lightning, with one frame allowed for each
// change.
TEST_F(NetDemonTest, RainModeRescalesAnIdleCallLightningTheNextFrameAndBack) {
  NetDemonCallLightning* lightning = Lightning();
  Engine::Transform* aim = lightning->skillPosition->transform();
  EXPECT_EQ(aim->localScale(), Engine::Vector3::one() * 2);
  demon->demonRain = true;
  Frames(1);
  EXPECT_EQ(aim->localScale(), Engine::Vector3::one() * 3);
  demon->demonRain = false;
  Frames(1);
  EXPECT_EQ(aim->localScale(), Engine::Vector3::one() * 2);
}

TEST_F(NetDemonTest, CallLightningsPassTwoAndReleaseFallInOneFrameAndTheUseEndsAtFourAndAHalfSeconds) {
  NetDemonCallLightning* lightning = Lightning();
  Activate(*lightning, 0);
  // didFinish is checked before every step, so the loop proves that both flags turn within the
  // same step. The one-second limit keeps it from running forever if pass 2 does not come; the
  // expectation after it then fails.
  while (!lightning->didPass2 && elapsed() < 1) {
    EXPECT_FALSE(lightning->didFinish);
    StepTo(elapsed() + 1.0f / 60.0f);
  }
  EXPECT_TRUE(lightning->didFinish) << "in the frame of pass 2";
  StepTo(4.45f);
  EXPECT_TRUE(lightning->isUsed);
  StepTo(4.6f);
  EXPECT_FALSE(lightning->isUsed);
  EXPECT_EQ(CooldownCalls(), 1);
}

TEST_F(NetDemonTest, StaticFieldTakesTheRainValueTheNextFrameAndItsResetWritesBackTheNormalOne) {
  auto* effect = Effect("Dome effect")->AddComponent<NetSkillEffect>();
  effect->effectHealthValue = {-10};
  auto* field = Equip<NetDemonStaticField>(*demon, 1, {.name = "Field"}, [&](NetDemonStaticField& s, NetSkill&) {
    s.effect = effect;
    s.rainMult = 1.5f;
    s.timeToFinish = {3};
  });
  Activate(*field, 1);
  EXPECT_EQ(CooldownCalls(), 1);
  StepTo(0.5f);
  demon->demonRain = true;
  StepTo(0.55f);
  EXPECT_FLOAT_EQ(effect->effectHealthValue[0], -15);
  StepTo(4.1f);
  EXPECT_FALSE(field->isUsed) << "a second after the dome's three";
  // Rain mode is still on at this point, so the -10 comes from the reset and not from the flag
  // going down.
  EXPECT_FLOAT_EQ(effect->effectHealthValue[0], -10);
  // One call came at activation, counted above, and the second comes with the end of the use.
  EXPECT_EQ(CooldownCalls(), 2);
}

TEST_F(NetDemonTest, StaticFieldsTickClockCarriesOverBetweenUses) {
  auto* field = Equip<NetDemonStaticField>(*demon, 1, {.name = "Field"},
                                           [](NetDemonStaticField& s, NetSkill&) { s.timeToFinish = {1.2f}; });
  Activate(*field, 1);
  StepTo(2.4f);
  ASSERT_FALSE(field->isUsed);
  const float carried = field->effectTimer;
  // A leftover clearly above zero is needed, or the two equality checks below would also hold for
  // a clock that had been cleared.
  EXPECT_GT(carried, 0.1f);
  StepTo(3.0f);
  EXPECT_FLOAT_EQ(field->effectTimer, carried) << "the clock counts time in use only";
  // The next use goes on from the leftover of the last one, so the time to its first tick depends
  // on how the previous use ended.
  Activate(*field, 1);
  EXPECT_FLOAT_EQ(field->effectTimer, carried) << "and is not cleared at activation";
}

TEST_F(NetDemonTest, ReapTheWhirlwindPlaysItsDrumAtTheFirstUseOnlyAndHoldsRainModeForItsTime) {
  auto* reap = Equip<NetDemonReapTheWhirlwind>(*demon, 3, {.name = "Reap"}, [](NetDemonReapTheWhirlwind& s, NetSkill& skill) {
    s.timeToFinish = {3};
    skill.sounds = {Tone(200), Tone(900)};
  });
  // The first pass expects sounds[0], the drum, and the second sounds[1]. Both passes use the same
  // script, since what is tested is its memory of having been used before.
  for (int use = 0; use < 2; ++use) {
    Activate(*reap, 3);
    EXPECT_TRUE(demon->demonRain);
    EXPECT_TRUE(demon->isRanged);
    StepTo(2.55f);
    EXPECT_TRUE(Playing(*reap->skill, demon->soundEffect.get(), use == 0 ? 0 : 1)) << "use " << use + 1;
    StepTo(4.1f);
    EXPECT_FALSE(reap->isUsed) << "a second after the storm's three";
    EXPECT_FALSE(demon->demonRain);
  }
}

TEST_F(NetDemonTest, DustDevilStunsAndDragsItsOpponentAndWithoutOneEndsAtOnce) {
  auto* devil = Equip<NetDemonDustDevil>(*demon, 2, {.name = "Devil"});
  // The use is over as soon as Activate returns, with no step in between, and no cooldown is asked
  // for. The same script must then still start normally once an opponent is set.
  Activate(*devil, 2);
  EXPECT_FALSE(devil->isUsed) << "no opponent";
  EXPECT_EQ(CooldownCalls(), 0);
  NetAttributesController* opponent = MakeEnemy("Opponent", {0, 0, 5});
  devil->skillPosition->myOpponent = opponent->gameObject();
  Activate(*devil, 2);
  StepTo(0.8f);
  EXPECT_TRUE(GraphOf(*opponent).IsInState("Stun"));
  EXPECT_FLOAT_EQ(GraphOf(*opponent).GetFloat("stunTime"), 2.6f);
  StepTo(1.8f);
  // The point is read from the hero's skillTarget child after the drag, so the test does not
  // depend on where the model places it.
  const Engine::Vector3 point = demon->transform()->Find("skillTarget")->position();
  EXPECT_LT(Engine::Vector3::Distance(opponent->transform()->position(), point), 0.01f) << "dragged to the hero's point";
  StepTo(4.05f);
  EXPECT_FALSE(devil->isUsed);
  // The count covers both activations: none for the one without an opponent and one for the other.
  EXPECT_EQ(CooldownCalls(), 1);
}

}  // namespace
}  // namespace NetTest
