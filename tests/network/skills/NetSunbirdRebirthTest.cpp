// The Sunbird's networked Rebirth: the timeline of one use (flare, phoenix form, egg, hatch, end),
// the egg's limit counted when reached, one long frame, a reset in the egg and a late "SkillPass6".
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPhoenixRebirth.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// The tests share one pattern: make a Sunbird, equip the skill in slot 0 through Rebirth(),
// activate it, then compare the script's own flags with what shows on the hero, the egg, the sound
// source and the log. Times passed to StepTo count from the latest Activate, so they restart with
// each use.
class NetSunbirdRebirthTest : public NetScriptFixture {
 protected:
  // Builds by hand the child objects that the skill needs, under the names given here, while Equip
  // sets the skill up. The eggTime argument is how long the egg lasts: with the default 2, an egg
  // entered at 2.5 s hatches at 4.5 s.
  NetPhoenixRebirth* Rebirth(NetAttributesController& hero, float eggTime = 2) {
    NetPhoenixRebirth* rebirth =
        Equip<NetPhoenixRebirth>(hero, 0, {.name = "Rebirth"}, [eggTime](NetPhoenixRebirth& s, NetSkill& skill) {
          s.cooldown = {40};
          s.buffDuration = eggTime;
          Engine::GameObject* egg = Effect("rebirth_egg", skill.transform());
          Clips(*Effect("fireeffect", egg->transform()), {"fire"});
          Clips(*Effect("HitPivot", skill.transform()), {"hit"});
          Engine::GameObject* explosions =
              Engine::GameObject::Create("Explosions", Engine::GameObject::Create("TargetsPosition", skill.transform())->transform());
          for (const char* name : {"rebirth_explosion1", "rebirth_explosion2", "rebirth_explosion3"}) {
            Clips(*Effect(name, explosions->transform()), {"boom"});
          }
          // Order matters: the timeline test checks these by index, 0 for the flare, 2 for the
          // phoenix form, 3 for the egg and 4 for the hatch.
          skill.sounds = {Tone(300), "", Tone(320), Tone(340), Tone(360), Tone(380), Tone(400)};
        });
    // ModelShown reads the front of this list, so it must hold a renderer before any test asks. A
    // hero that already has one keeps it.
    if (hero.heroRenderer.empty()) hero.heroRenderer.emplace_back(RendererOf(Effect("Body", hero.transform()->Find("Graphics"))));
    return rebirth;
  }
  NetAttributesController* Sunbird(bool isPlayer = true) {
    return MakeHero({.model = "Heroes/06Phoenix", .name = isPlayer ? "Sunbird" : "OtherSunbird", .isPlayer = isPlayer});
  }
  static bool ModelShown(const NetAttributesController& hero) { return hero.heroRenderer.front()->enabled(); }
  // Counts over the whole captured log, so a test that makes several uses has to compare against a
  // count taken beforehand.
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetSunbirdRebirthTest, OneUseFlaresTakesThePhoenixFormHidesInTheEggHatchesAndEnds) {
  struct Row {
    bool isPlayer;
    State slotDuring;
  };
  // Both rows expect the same timeline; only the slot differs, since the owner's goes to Using
  // while the proxy's stays Ready.
  for (const Row row : {Row{true, State::Using}, Row{false, State::Ready}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* sunbird = Sunbird(row.isPlayer);
    NetPhoenixRebirth* rebirth = Rebirth(*sunbird);
    ASSERT_TRUE(rebirth->effect && rebirth->yellowPhoenix && rebirth->rebirthFireBall && rebirth->rebirthEgg);
    Engine::AudioSource* source = AimSourceOf(*rebirth->skill);
    // The proxy's row starts with the owner's call already in the log, hence a baseline instead of
    // a fixed number.
    const int calls = CooldownCalls();
    Activate(*rebirth, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1);
    EXPECT_EQ(sunbird->skillController->skillState[0], row.slotDuring);
    EXPECT_TRUE(sunbird->isInvincible);
    // Checks come in pairs just before and just after a pass: 0.38 and 0.42 around 0.4, 1.08 and
    // 1.12 around 1.1, 2.48 and 2.52 around 2.5.
    StepTo(0.38f);
    EXPECT_FALSE(rebirth->didPass1);
    StepTo(0.42f);
    EXPECT_TRUE(Playing(*rebirth->skill, source, 0));
    StepTo(1.08f);
    EXPECT_FALSE(rebirth->didPass3);
    StepTo(1.12f);
    EXPECT_TRUE(Playing(*rebirth->skill, source, 2));
    EXPECT_TRUE(RendererOf(rebirth->yellowPhoenix->gameObject())->enabled());
    StepTo(2.48f);
    EXPECT_FALSE(rebirth->isEgg);
    StepTo(2.52f);
    EXPECT_TRUE(rebirth->isEgg);
    EXPECT_TRUE(Playing(*rebirth->skill, source, 3));
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(ModelShown(*sunbird));
    EXPECT_TRUE(rebirth->rebirthEgg->activeSelf());
    EXPECT_TRUE(sunbird->isInvincible);
    StepTo(4.48f);
    EXPECT_TRUE(rebirth->isEgg);
    StepTo(4.55f);
    EXPECT_FALSE(rebirth->isEgg) << "hatched at 2.5 + 2";
    EXPECT_TRUE(Playing(*rebirth->skill, source, 4));
    EXPECT_TRUE(ModelShown(*sunbird));
    EXPECT_FALSE(sunbird->isInvincible);
    EXPECT_FALSE(rebirth->rebirthEgg->activeSelf());
    EXPECT_EQ(rebirth->rebirthFireBall->localPosition(), (Engine::Vector3{0, 0.6f, 0}));
    // The end is due at 6.5 s: egg at 2.5, hatch 2 s later at 4.5, and SkillPass6 another 2 s on.
    StepTo(6.45f);
    EXPECT_TRUE(rebirth->isUsed);
    StepTo(6.6f);
    EXPECT_FALSE(rebirth->isUsed) << "SkillPass6 2 s after the hatch";
    EXPECT_EQ(rebirth->transform()->position(), (Engine::Vector3{0, -5000, 0}));
    EXPECT_EQ(CooldownCalls(), calls + 1) << "none at the reset";
  }
}

TEST_F(NetSunbirdRebirthTest, OneLongFrameRunsPassesOneThreeAndFourInOrderAndAnEmptyEggHatchesInThatFrame) {
  for (const float eggTime : {0.0f, 3.0f}) {
    SCOPED_TRACE(eggTime);
    NetAttributesController* sunbird = Sunbird();
    NetPhoenixRebirth* rebirth = Rebirth(*sunbird, eggTime);
    // The passes brought within the engine's longest frame, so that one frame crosses all three.
    rebirth->timeToPass1 = 0.05f;
    rebirth->timeToPass3 = 0.1f;
    rebirth->timeToPass4 = 0.15f;
    Activate(*rebirth, 0);
    loop_->RunFrame(Engine::Time::kMaxGameSecondsPerFrame);
    EXPECT_TRUE(rebirth->didPass1 && rebirth->didPass3 && rebirth->didPass4);
    // A limit of 0 is already reached when the egg begins, so the hero must be visible again
    // without waiting for another frame. A limit of 3 s cannot be reached in this one.
    if (eggTime == 0) {
      EXPECT_FALSE(rebirth->isEgg) << "hatched in the frame of pass 4";
      EXPECT_TRUE(ModelShown(*sunbird));
    } else {
      EXPECT_TRUE(rebirth->isEgg);
      EXPECT_GT(rebirth->timerCounter, 0.19f) << "the egg counts from the frame of pass 4, its time included";
    }
    // Ends this row's use before the next row makes another Sunbird; with the 3 s limit the egg is
    // still running here.
    rebirth->gameObject()->SendMessage("ResetScript");
  }
}

TEST_F(NetSunbirdRebirthTest, AResetInTheEggShowsTheHeroAgainAndHidesTheEgg) {
  NetAttributesController* sunbird = Sunbird();
  NetPhoenixRebirth* rebirth = Rebirth(*sunbird);
  Activate(*rebirth, 0);
  // Inside the egg's span of 2.5 to 4.5 s, so the reset has a hidden model, a shown egg and a
  // looping sound to undo.
  StepTo(3);
  ASSERT_TRUE(rebirth->isEgg);
  rebirth->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(sunbird->isInvincible);
  EXPECT_TRUE(ModelShown(*sunbird));
  EXPECT_FALSE(rebirth->rebirthEgg->activeSelf());
  EXPECT_FALSE(rebirth->hitPivot->activeSelf());
  EXPECT_FALSE(AimSourceOf(*rebirth->skill)->isPlaying()) << "the egg's loop stops";
  // The single call comes from the activation; the reset adds none.
  EXPECT_EQ(CooldownCalls(), 1);
}

TEST_F(NetSunbirdRebirthTest, ALateSkillPass6LeavesANewUseRunningAndOnAnIdleScriptTakesTheIdlePath) {
  NetAttributesController* sunbird = Sunbird();
  // With a 0.5 s egg the hatch falls at 3.0 s and its SkillPass6 at 5.0 s. Stopping at 3.2 s
  // therefore leaves that pass pending for another 1.8 s.
  NetPhoenixRebirth* rebirth = Rebirth(*sunbird, 0.5f);
  Activate(*rebirth, 0);
  StepTo(3.2f);
  ASSERT_FALSE(rebirth->isEgg);
  // isEgg is also false before the egg begins, so this flag is what proves that the hatch has
  // happened.
  ASSERT_TRUE(rebirth->didPass4) << "hatched";
  rebirth->gameObject()->SendMessage("ResetScript");
  Activate(*rebirth, 0);
  // 2.4 s is past the 1.8 s at which the old pass lands, yet before this use's own egg at 2.5 s.
  // This use never hatches, so it leaves no late pass of its own for the part below.
  StepTo(2.4f);
  EXPECT_TRUE(rebirth->isUsed) << "the first use's SkillPass6 arrived during this one";
  rebirth->gameObject()->SendMessage("ResetScript");

  Activate(*rebirth, 0);
  StepTo(3.2f);
  rebirth->gameObject()->SendMessage("ResetScript");
  // Cleared after the reset, so that finding it true at the end can only come from the late pass.
  rebirth->skill->exitSkillState = false;
  const int fails = log_.Count("FALHOU");
  StepTo(4.9f);
  EXPECT_EQ(rebirth->transform()->position(), (Engine::Vector3{0, -5000, 0})) << "parked by the reset, not yet by the late pass";
  // The pass is due about 5.0 s after the activation, shortly after the check at 4.9 s. The change
  // of parking place from the reset's to kFarPark marks its arrival, so the frames are polled
  // instead of naming an exact one.
  ASSERT_TRUE(FramesUntil([&] { return rebirth->transform()->position() == NetSkillScript::kFarPark; }, 30))
      << "the late pass ends through the idle reset";
  EXPECT_TRUE(rebirth->skill->exitSkillState);
  EXPECT_EQ(log_.Count("FALHOU"), fails + 1);
}

TEST_F(NetSunbirdRebirthTest, AProxysActivationRaisesItsInvincibilityAndLeavesItsSlot) {
  NetAttributesController* proxy = Sunbird(false);
  NetPhoenixRebirth* rebirth = Rebirth(*proxy);
  // Read after equipping and before activating, so the comparison covers the activation alone.
  const State before = proxy->skillController->skillState[0];
  Activate(*rebirth, 0);
  EXPECT_TRUE(proxy->isInvincible);
  EXPECT_EQ(proxy->skillController->skillState[0], before);
}

}  // namespace
}  // namespace NetTest
