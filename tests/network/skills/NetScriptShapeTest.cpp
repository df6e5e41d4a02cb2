// The start and end every networked skill script shares: the index test, the slot write, the
// cooldown call, the idle reset, the sounds, and the delayed calls that belong to their use.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetDarkElfHailOfArrows.h"
#include "network/skills/NetDarkElfPoisonBolt.h"
#include "network/skills/NetDarkElfVoidStep.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Runs three Dark Elf scripts through the behaviour that networked skills share, on two heroes:
// one owned by the local player and one that is not. Most tests start a use with Activate, which
// restarts the fixture's clock, so the StepTo times count from the latest activation. The slot
// states, the log and the audio sources then show what the script did. Ownership matters
// throughout, because the scripts write the slot of the player's hero and leave the other hero's
// slot alone.
class NetScriptShapeTest : public NetScriptFixture {
 protected:
  void SetUp() override {
    NetScriptFixture::SetUp();
    player = MakeHero({.model = "Heroes/10DarkElf", .name = "Player"});
    other = MakeHero({.model = "Heroes/10DarkElf", .name = "Other", .isPlayer = false});
  }

  // The sound list has a deliberate gap at index 1, so the sounds at 0 and 2 can be tested around
  // a missing one.
  NetDarkElfHailOfArrows* Hail(NetAttributesController& hero, int slot) {
    return Equip<NetDarkElfHailOfArrows>(hero, slot, {.name = "Hail"}, [](NetDarkElfHailOfArrows& s, NetSkill& skill) {
      s.cooldown = {9, 8};
      skill.sounds = {Tone(440), "", Tone(660)};
    });
  }

  NetAttributesController* player = nullptr;
  NetAttributesController* other = nullptr;
};

TEST_F(NetScriptShapeTest, ASecondActivationDuringAUseChangesNothing) {
  NetDarkElfHailOfArrows* hail = Hail(*player, 0);
  Activate(*hail, 0);
  StepTo(1.0f);
  const int use = hail->use();
  // Calls the script directly, because Activate would restart the test clock. An accepted second
  // activation would show as a changed use() or as timeOnSkill back near 0.
  hail->ActivateSkill(0);
  EXPECT_EQ(hail->use(), use);
  EXPECT_NEAR(hail->timeOnSkill, 1.0f, 0.02f) << "the running use's clock goes on";
}

TEST_F(NetScriptShapeTest, AnotherSlotsIndexIsIgnoredWhereTheScriptTestsIt) {
  NetDarkElfHailOfArrows* hail = Hail(*player, 0);
  hail->skill->indexSkill = 0;
  hail->ActivateSkill(2);
  EXPECT_FALSE(hail->isUsed);
  auto* step = Equip<NetDarkElfVoidStep>(*player, 1, {.name = "Step"});
  // Void Step takes its slot from the argument, so skillIndex becomes 3 although the skill itself
  // says 1.
  step->skill->indexSkill = 1;
  step->ActivateSkill(3);
  EXPECT_TRUE(step->isUsed) << "Void Step has no index test";
  EXPECT_EQ(step->skillIndex, 3);
}

TEST_F(NetScriptShapeTest, AnIdleResetGivesThePlayersSlotBackUnlessItIsCoolingDown) {
  struct Case {
    NetAttributesController* hero;
    State before;
    State after;
  };
  NetDarkElfHailOfArrows* mine = Hail(*player, 0);
  NetDarkElfHailOfArrows* theirs = Hail(*other, 0);
  // No script has been activated here, so ResetScript takes its idle path. Anticipation goes back
  // to Ready for the player, a running cooldown survives, and the other hero's Anticipation stays
  // as it was.
  for (const Case& c : {Case{player, State::Anticipation, State::Ready}, Case{player, State::InCooldown, State::InCooldown},
                        Case{other, State::Anticipation, State::Anticipation}}) {
    NetDarkElfHailOfArrows* hail = c.hero == player ? mine : theirs;
    hail->skill->indexSkill = 0;
    c.hero->skillController->skillState[0] = c.before;
    hail->ResetScript();
    EXPECT_EQ(c.hero->skillController->skillState[0], c.after) << c.hero->name() << " from " << static_cast<int>(c.before);
  }
}

TEST_F(NetScriptShapeTest, AfterACompleteUseThePlayersSlotStaysUsingAndTheCooldownIsOnlyLogged) {
  NetDarkElfHailOfArrows* hail = Hail(*player, 0);
  Activate(*hail, 0);
  EXPECT_EQ(player->skillController->skillState[0], State::Using);
  StepTo(5.1f);
  EXPECT_FALSE(hail->isUsed);
  // The end of a use does not put the slot back to Ready, so code that waits for the end must look
  // at isUsed and not at the slot.
  EXPECT_EQ(player->skillController->skillState[0], State::Using);
  EXPECT_TRUE(log_.Contains("NetAttributesController: SetCoolDown;"));

  NetDarkElfHailOfArrows* theirs = Hail(*other, 1);
  Activate(*theirs, 1);
  EXPECT_EQ(other->skillController->skillState[1], State::Ready) << "another hero's slot is not written";
}

TEST_F(NetScriptShapeTest, AMissingSoundSilencesOnlyThatSound) {
  NetDarkElfHailOfArrows* hail = Hail(*player, 0);
  Activate(*hail, 0);
  StepTo(0.5f);
  EXPECT_TRUE(Playing(*hail->skill, player->soundEffect.get(), 0)) << "the launch sound";
  StepTo(2.2f);
  // Sound 0 comes from the hero's own source and sound 2 from the skill's aim source. The empty
  // entry between them must neither stop the sequence nor shift the indices.
  EXPECT_TRUE(Playing(*hail->skill, AimSourceOf(*hail->skill), 2)) << "the pentagram's sound after the missing impact sound";
}

TEST_F(NetScriptShapeTest, TheGraphsSkillStateActivatesTheScriptThroughTheWholePath) {
  NetDarkElfHailOfArrows* hail = Hail(*player, 2);
  hail->skill->skillRange = 8;
  // Goes through the behaviour graph instead of Activate, so the slot index 2 and the Using state
  // below have to come from the graph's own path.
  ASSERT_TRUE(UseThroughTheGraph(*player, 2, *hail, [](NetSkill& skill) { skill.skillPosition->SetSkillLocationTarget({0, 0, 5}); }));
  EXPECT_TRUE(GraphOf(*player).IsInState("Skill"));
  EXPECT_EQ(hail->skillIndex, 2);
  EXPECT_EQ(player->skillController->skillState[2], State::Using);
  StepTo(2.2f);
  EXPECT_FALSE(GraphOf(*player).IsInState("Skill")) << "the second pass lets the hero go";
}

// Poison Bolt's reset is scheduled 6 s after its hit; a use reset early and started again must not
// be ended by it.
TEST_F(NetScriptShapeTest, ALateDelayedCallOfAnEarlierUseLeavesANewUseRunning) {
  // The first hit at 0.6 s schedules a reset for 6.6 s. The early reset and new activation at 1.0
  // s restart the clock, which puts that old call at 5.6 s of the second use.
  auto* bolt = Equip<NetDarkElfPoisonBolt>(*player, 0, {.name = "Bolt"});
  NetAttributesController* enemy = MakeEnemy("Enemy", {0, 0, 30});
  Activate(*bolt, 0);
  StepTo(0.6f);
  bolt->SetTarget(enemy->transform());
  // Without an accepted hit no delayed reset would be pending, and the rest of the test would
  // prove nothing.
  ASSERT_TRUE(bolt->target);
  StepTo(1.0f);
  bolt->ResetScript();
  Activate(*bolt, 0);
  StepTo(0.7f);
  bolt->SetTarget(enemy->transform());
  // The second hit at 0.7 s schedules its reset for 6.7 s. Looking at 6.5 s and 7.1 s therefore
  // falls after the stale call and on either side of the valid one.
  StepTo(6.5f);
  EXPECT_TRUE(bolt->isUsed) << "the first use's reset, due at 5.6 s, ended the second";
  StepTo(7.1f);
  EXPECT_FALSE(bolt->isUsed) << "the second use's own reset ends it";
}

}  // namespace
}  // namespace NetTest
