// The Ravager's networked Vicious Swing: its four passes for the owner and a proxy, an end that
// comes before pass 3, a reset before pass 3, and the swing clip's half speed.
#include <gtest/gtest.h>

#include <vector>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/skills/NetOrcViciousSwing.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "control/ParticleSystemsController.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Takes one swing through trails, particle, effect and end, and reads each pass from its flag, its
// renderers and its sound. Swing equips the script with a time for the effect and a time for the
// finish, 0.7 and 1.2 s unless a test says otherwise, while the trails and the particle keep their
// fixed times near 0.25 and 0.5 s. The effect pass is the one that sends the skill object away to
// its parking place. Tests that end the swing before it therefore compare the object's position to
// show that the pass did not run.
class NetRavagerTest : public NetScriptFixture {
 protected:
  NetOrcViciousSwing* Swing(NetAttributesController& hero, float effect = 0.7f, float finish = 1.2f) {
    Engine::Transform* particle = hero.transform()->Find("Graphics/ViciousSwing_particle");
    // A controller is added only when the model has the particle but no controller on it, so
    // calling this twice for one hero does not add a second.
    if (particle && !particle->GetComponent<ParticleSystemsController>()) {
      particle->gameObject()->AddComponent<ParticleSystemsController>();
    }
    return Equip<NetOrcViciousSwing>(hero, 0, {.name = "ViciousSwing"}, [=](NetOrcViciousSwing& s, NetSkill& skill) {
      s.cooldown = {10, 9};
      s.timeToEffect = effect;
      s.timeToFinish = finish;
      // The tests look sounds up by their place in this list: 0 at the start, 2 with the particle,
      // 3 at the effect and 4 at an end, so the order must stay.
      skill.sounds = {Tone(300), "", Tone(500), Tone(600), Tone(700)};
    });
  }
  static bool TrailsOn(const NetOrcViciousSwing& swing) {
    for (const auto& trail : swing.trails) {
      // True needs every trail present and enabled, and at least one trail. False therefore means
      // that some trail is off, not that all of them are.
      if (!trail || !trail->enabled()) return false;
    }
    return !swing.trails.empty();
  }
  static bool ParticleOn(const NetOrcViciousSwing& swing) {
    auto* renderer = RendererOf(swing.explosion.get());
    return renderer && renderer->enabled();
  }
};

TEST_F(NetRavagerTest, OwnersAndProxysSwingsRunTheFourPassesAndOnlyTheOwnersWritesTheSlot) {
  struct Row {
    bool isPlayer;
    int slotAfter;
  };
  // Both slots start as Ready. The owner's is Using after the swing, since the end does not put it
  // back, while the proxy's is left untouched.
  for (const Row row : {Row{true, static_cast<int>(State::Using)}, Row{false, static_cast<int>(State::Ready)}}) {
    SCOPED_TRACE(row.isPlayer ? "owner" : "proxy");
    NetAttributesController* orc =
        MakeHero({.model = "Heroes/01Orc", .name = row.isPlayer ? "Ravager" : "OtherRavager", .isPlayer = row.isPlayer});
    NetOrcViciousSwing* swing = Swing(*orc);
    const int slotBefore = static_cast<int>(orc->skillController->skillState[0]);
    ASSERT_EQ(slotBefore, static_cast<int>(State::Ready));
    Activate(*swing, 0);
    ASSERT_TRUE(swing->isUsed);
    // Sound 2 plays before the skill object is placed: within earshot only where the object waits.
    swing->transform()->SetPosition(orc->transform()->position());
    EXPECT_TRUE(Playing(*swing->skill, orc->soundEffect.get(), 0));
    // Landing exactly on 0.25 s must not start the trails yet; the pass compares with "greater
    // than", and 0.27 s is the first check beyond it.
    StepTo(0.25f);
    EXPECT_FALSE(TrailsOn(*swing)) << "strictly past 0.25 s";
    StepTo(0.27f);
    EXPECT_TRUE(TrailsOn(*swing));
    StepTo(0.52f);
    EXPECT_TRUE(swing->didFX);
    EXPECT_TRUE(ParticleOn(*swing));
    EXPECT_TRUE(Playing(*swing->skill, AimSourceOf(*swing->skill), 2));
    // The two heroes have different names, so each round finds exactly one line of its own
    // although the log is shared.
    EXPECT_EQ(log_.Count(std::string("SKILL SOLTADO PELO") + orc->gameObject()->name()), 1);
    EXPECT_EQ(log_.Count("SKILL SOLTADO PELO "), 0) << "no blank before the name";
    StepTo(0.72f);
    EXPECT_TRUE(swing->didEffect);
    // The effect pass parks the skill object far away and takes the trails off, but the particle
    // stays on until the end.
    EXPECT_EQ(swing->transform()->position(), NetSkillScript::kFarPark);
    EXPECT_FALSE(TrailsOn(*swing));
    EXPECT_TRUE(Playing(*swing->skill, AimSourceOf(*swing->skill), 3));
    StepTo(1.22f);
    EXPECT_FALSE(swing->isUsed);
    EXPECT_FALSE(ParticleOn(*swing));
    EXPECT_EQ(swing->timeToSkill, 0);
    EXPECT_EQ(static_cast<int>(orc->skillController->skillState[0]), row.slotAfter);
  }
}

TEST_F(NetRavagerTest, AnEndBeforeTheEffectSkipsPassThreeAndLeavesTheSkillObjectWhereItWas) {
  NetAttributesController* orc = MakeHero({.model = "Heroes/01Orc", .name = "Ravager"});
  // The effect is set at 1.5 s and the finish at 0.9 s, so the end comes first and pass three
  // never gets its turn.
  NetOrcViciousSwing* swing = Swing(*orc, 1.5f, 0.9f);
  Activate(*swing, 0);
  StepTo(0.6f);
  // Read at 0.6 s, after the particle pass and before the end, so an unchanged position later
  // rules out the move to the parking place.
  const Engine::Vector3 placed = swing->transform()->position();
  StepTo(1.0f);
  ASSERT_FALSE(swing->isUsed);
  EXPECT_FALSE(swing->didEffect);
  EXPECT_FALSE(Playing(*swing->skill, AimSourceOf(*swing->skill), 3));
  EXPECT_TRUE(Playing(*swing->skill, AimSourceOf(*swing->skill), 4));
  EXPECT_EQ(swing->transform()->position(), placed);
  EXPECT_EQ(log_.Count("NetAttributesController: SetCoolDown;"), 1);
}

TEST_F(NetRavagerTest, AResetBeforeTheEffectHidesParticleAndTrailsWithoutLettingTheHeroGo) {
  NetAttributesController* orc = MakeHero({.model = "Heroes/01Orc", .name = "Ravager"});
  NetOrcViciousSwing* swing = Swing(*orc);
  Activate(*swing, 0);
  StepTo(0.6f);
  ASSERT_TRUE(ParticleOn(*swing));
  const Engine::Vector3 placed = swing->transform()->position();
  // Lowered by hand, because only then would a reset that raises the flag show up in the check
  // below.
  swing->skill->exitSkillState = false;
  swing->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(swing->isUsed);
  EXPECT_FALSE(ParticleOn(*swing));
  EXPECT_FALSE(TrailsOn(*swing));
  EXPECT_FALSE(swing->skill->exitSkillState);
  EXPECT_EQ(swing->transform()->position(), placed);
  EXPECT_EQ(log_.Count("NetAttributesController: SetCoolDown;"), 1);
}

TEST_F(NetRavagerTest, TheSwingClipKeepsHalfSpeedForLaterPlaysAndASecondSwingRunsAllPassesAgain) {
  NetAttributesController* orc = MakeHero({.model = "Heroes/01Orc", .name = "Ravager"});
  NetOrcViciousSwing* swing = Swing(*orc);
  Activate(*swing, 0);
  StepTo(1.3f);
  ASSERT_FALSE(swing->isUsed);
  Engine::AnimationState* clip = swing->heroAnimation->GetState("skill1");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->speed, 0.5f);
  // The half speed sits on the clip's state and not on a single play, so it also holds when the
  // clip is started from outside the script.
  swing->heroAnimation->CrossFade("skill1");
  EXPECT_EQ(clip->speed, 0.5f);
  Activate(*swing, 0);
  // Checked before any frame has run: the activation itself must have cleared the flags of the
  // first swing, or its passes would count as done and be skipped.
  EXPECT_FALSE(swing->didTrail);
  StepTo(0.3f);
  EXPECT_TRUE(TrailsOn(*swing));
  StepTo(0.75f);
  EXPECT_TRUE(swing->didEffect);
}

}  // namespace
}  // namespace NetTest
