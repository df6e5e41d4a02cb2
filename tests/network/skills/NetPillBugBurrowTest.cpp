// The Pill Bug's networked Burrow: the timeline for two armour times, the exit hole with a short
// armour time, the flags after the reset, a reset mid-burrow showing the hero again, the armour
// pile shown for the use, and a proxy's end without a graph event.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPillbugBurrow.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

// Drives one burrow through its whole timeline and looks just before and just after each step, so
// that a step which moves in time fails on one side or the other. Burrow equips the script with a
// chosen armour time, and PillBug makes either the owner or a proxy. The steps up to going under
// come at fixed times, while ArmorDown and what follows it shift with the armour time. Hero flags,
// model visibility, the hole, the pile and the sounds are the visible results, and the shared log
// counts the cooldown requests.
class NetPillBugBurrowTest : public NetScriptFixture {
 protected:
  NetPillbugBurrow* Burrow(NetAttributesController& hero, float armourTime) {
    NetPillbugBurrow* burrow =
        Equip<NetPillbugBurrow>(hero, 0, {.name = "Burrow"}, [armourTime](NetPillbugBurrow& s, NetSkill& skill) {
          s.cooldown = {14};
          s.duration = {armourTime};
          skill.sounds = {Tone(200), Tone(220), Tone(240)};
        });
    // ModelShown reads the front of this list, so a hero without a renderer gets one here; a hero
    // that already has some keeps its own. Call Burrow before ModelShown.
    if (hero.heroRenderer.empty()) hero.heroRenderer.emplace_back(RendererOf(Effect("Body", hero.transform()->Find("Graphics"))));
    return burrow;
  }
  NetAttributesController* PillBug(bool isPlayer = true) {
    return MakeHero({.model = "Heroes/07PillBug", .name = isPlayer ? "PillBug" : "OtherPillBug", .isPlayer = isPlayer});
  }
  static bool ModelShown(const NetAttributesController& hero) { return hero.heroRenderer.front()->enabled(); }
  static bool AnyFlag(const NetAttributesController& hero) {
    // Joined with "or", so a check that this is false proves all four flags are down at once.
    return hero.cannotAttack || hero.isInvincible || hero.isInvisible || hero.disableSkills;
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetPillBugBurrowTest, TheStepsComeAtTheirTimesForTheArmourTime) {
  for (const float d : {1.0f, 2.5f}) {
    SCOPED_TRACE(d);
    NetAttributesController* pillbug = PillBug();
    NetPillbugBurrow* burrow = Burrow(*pillbug, d);
    // The lines below dereference these parts, so a missing one must stop the test here.
    ASSERT_TRUE(burrow->hole && burrow->pile && burrow->explosion);
    Engine::AudioSource* aim = AimSourceOf(*burrow->skill);
    EXPECT_EQ(aim->dopplerLevel, 1);
    EXPECT_EQ(aim->minDistance, 3);
    EXPECT_EQ(aim->maxDistance, 22);
    // Both rounds of the loop write to the same log, so the count is compared with this starting
    // value and not with a fixed number.
    const int calls = CooldownCalls();
    Activate(*burrow, 0);
    EXPECT_EQ(CooldownCalls(), calls + 1);
    EXPECT_TRUE(pillbug->disableSkills && pillbug->isInvincible);
    StepTo(0.02f);
    EXPECT_TRUE(pillbug->isInvisible && pillbug->cannotAttack);
    EXPECT_TRUE(burrow->holeRenderer->enabled());
    StepTo(0.88f);
    // Sound 0 is due at about 0.9 s. The gaps of 0.02 to 0.05 s around each step leave room for
    // the frame on which it falls.
    EXPECT_FALSE(Playing(*burrow->skill, aim, 0));
    StepTo(0.92f);
    EXPECT_TRUE(Playing(*burrow->skill, aim, 0));
    StepTo(1.18f);
    EXPECT_TRUE(ModelShown(*pillbug));
    StepTo(1.22f);
    EXPECT_FALSE(ModelShown(*pillbug));
    EXPECT_EQ(burrow->hole->transform()->parent(), nullptr) << "the hole stays where the hero dug";
    StepTo(1.28f);
    EXPECT_FALSE(burrow->isUnder);
    StepTo(1.33f);
    EXPECT_TRUE(burrow->isUnder);
    EXPECT_TRUE(Playing(*burrow->skill, pillbug->soundEffect.get(), 1));
    StepTo(1.48f);
    EXPECT_FALSE(burrow->skill->exitSkillState);
    StepTo(1.52f);
    EXPECT_TRUE(burrow->skill->exitSkillState || !burrow->isUsed) << "the graph may leave Skill";
    // ArmorDown is due at 1.5 s plus the armour time: 2.5 s for 1.0 and 4.0 s for 2.5. The later
    // checks build on it, with the model back at 2.2 + d and the end at 3.5 + d.
    StepTo(1.48f + d);
    EXPECT_TRUE(burrow->isUnder);
    StepTo(1.53f + d);
    EXPECT_FALSE(burrow->isUnder) << "ArmorDown";
    EXPECT_FALSE(Playing(*burrow->skill, pillbug->soundEffect.get(), 1));
    StepTo(2.18f + d);
    EXPECT_FALSE(ModelShown(*pillbug));
    StepTo(2.23f + d);
    EXPECT_TRUE(ModelShown(*pillbug)) << "BringPillbugBack 0.7 s after ArmorDown";
    EXPECT_TRUE(Playing(*burrow->skill, pillbug->soundEffect.get(), 2));
    StepTo(3.48f + d);
    EXPECT_TRUE(burrow->isUsed);
    StepTo(3.53f + d);
    EXPECT_FALSE(burrow->isUsed) << "Finished 2 s after ArmorDown";
    EXPECT_FALSE(AnyFlag(*pillbug));
    // The request made at activation is the only one; the end of the use adds none.
    EXPECT_EQ(CooldownCalls(), calls + 1);
  }
}

TEST_F(NetPillBugBurrowTest, WithAShortArmourTimeTheFirstFadeHidesAndReattachesTheOpenExitHole) {
  NetAttributesController* pillbug = PillBug();
  // With 0.5 s of armour, ArmorDown comes at 1.5 + 0.5 = 2.0 s and the exit hole opens 0.3 s
  // later, while the first fade still has 0.9 s to run. Entry and exit share one hole object, so
  // the end of that fade acts on the hole that is open now. The use itself would last until 4.0 s,
  // so the hole is hidden by the fade and not by the reset.
  NetPillbugBurrow* burrow = Burrow(*pillbug, 0.5f);
  Activate(*burrow, 0);
  StepTo(2.35f);  // OpenHoleOut at 2.3, the first fade ends at 3.2
  EXPECT_TRUE(burrow->holeRenderer->enabled());
  StepTo(3.25f);
  EXPECT_FALSE(burrow->holeRenderer->enabled());
  EXPECT_EQ(burrow->hole->transform()->parent(), burrow->holeParent.get());
  EXPECT_EQ(burrow->hole->transform()->localScale(), (Engine::Vector3{0, 0, 0}));
}

TEST_F(NetPillBugBurrowTest, AResetMidBurrowShowsTheHeroAgainLowersEveryFlagAndHidesThePile) {
  NetAttributesController* pillbug = PillBug();
  NetPillbugBurrow* burrow = Burrow(*pillbug, 2);
  EXPECT_FALSE(burrow->pileParent->gameObject()->activeSelf());
  Activate(*burrow, 0);
  EXPECT_TRUE(burrow->pileParent->gameObject()->activeSelf()) << "the pile is seen on a device";
  // At 2 s the model has been hidden since 1.2 s and ArmorDown is not due until 3.5 s, so the
  // reset has both a hidden hero and raised flags to undo.
  StepTo(2);
  ASSERT_FALSE(ModelShown(*pillbug));
  burrow->gameObject()->SendMessage("ResetScript");
  EXPECT_TRUE(ModelShown(*pillbug));
  EXPECT_FALSE(AnyFlag(*pillbug));
  EXPECT_FALSE(burrow->pileParent->gameObject()->activeSelf());
  EXPECT_EQ(CooldownCalls(), 1) << "only the activation's";
  Activate(*burrow, 0);
  // The first use's ArmorDown would fall 3.5 s after its start, which is 1.5 s into this use.
  // Stepping to 2.5 s passes that moment, while this use's own ArmorDown is still 1 s away, so
  // isUnder can only stay true if the old one had no effect.
  StepTo(2.5f);
  EXPECT_TRUE(burrow->isUsed) << "the first use's ArmorDown and Finished do nothing to this one";
  EXPECT_TRUE(burrow->isUnder);
}

// The owner's branch of Finished (the graph event, the chase cleared, the idle clip) is seen here
// by its idle clip.
TEST_F(NetPillBugBurrowTest, OnlyTheOwnersFinishedTakesItsOwnBranchAndBothReset) {
  for (const bool isPlayer : {true, false}) {
    SCOPED_TRACE(isPlayer ? "owner" : "proxy");
    NetAttributesController* pillbug = PillBug(isPlayer);
    NetPillbugBurrow* burrow = Burrow(*pillbug, 0.5f);
    Activate(*burrow, 0);
    StepTo(1);
    // Makes sure the idle clip is not already playing, so that finding it afterwards can be put
    // down to Finished.
    ASSERT_FALSE(burrow->heroAnimation->IsPlaying("idle"));
    // Called directly at 1 s, long before the timeline would reach it, so the two branches are
    // compared without the later steps.
    burrow->Finished();
    EXPECT_FALSE(burrow->isUsed);
    EXPECT_EQ(burrow->heroAnimation->IsPlaying("idle"), isPlayer);
  }
}

}  // namespace
}  // namespace NetTest
