// The Pill Bug's networked Flash Bomb: the timeline of one throw (explosion about 0.6 s after the
// throw whatever the distance, the reset 1 s later), a reset before the throw, the cooldown only
// at a running use's reset, and a late "ResetScript" meeting a new use.
#include <gtest/gtest.h>

#include "NetScriptFixture.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillPosition.h"
#include "network/skills/NetPillbugFlashBomb.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

// Follows a bomb from the hand to the landing point and checks each stage through the visibility
// of two separate objects, the one held and the one thrown. FlashBomb builds the small object tree
// and equips the script; a test then sets the aimed point and activates. The aimed point must be
// set early, as a change made after the hand bomb is out no longer counts. The finish step and the
// reset are separate events, so a use stays open for a while after the hero may leave the skill.
class NetPillBugFlashBombTest : public NetScriptFixture {
 protected:
  NetPillbugFlashBomb* FlashBomb(NetAttributesController& hero) {
    return Equip<NetPillbugFlashBomb>(hero, 0, {.name = "FlashBomb"}, [](NetPillbugFlashBomb& s, NetSkill& skill) {
      s.cooldown = {18};
      Effect("bomb", Effect("FlashBomb_pivot", skill.transform())->transform());
      Engine::GameObject* pivot = Engine::GameObject::Create(
          "explosion_pivot", Engine::GameObject::Create("TargetsPosition", skill.transform())->transform());
      Clips(*Effect("FlashBomb_explosion", pivot->transform()), {"flash"});
      skill.sounds = {Tone(800), Tone(820)};
    });
  }
  NetAttributesController* PillBug() { return MakeHero({.model = "Heroes/07PillBug", .name = "PillBug"}); }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetPillBugFlashBombTest, TheBombIsThrownExplodesAboutSixTenthsAfterTheThrowAndTheUseResetsOneSecondLater) {
  // The throw comes at about 0.5 s and the explosion at about 1.1 s for both distances, so the
  // bomb has to fly six times as fast for 12 as for 2.
  for (const float distance : {2.0f, 12.0f}) {
    SCOPED_TRACE(distance);
    NetAttributesController* pillbug = PillBug();
    NetPillbugFlashBomb* bomb = FlashBomb(*pillbug);
    ASSERT_TRUE(bomb->holdingBomb && bomb->flashBomb && bomb->explosion);
    bomb->skillPosition->tmpLocation = {0, 0, distance};
    // The log runs on through both rounds, so the second round needs its own starting count.
    const int calls = CooldownCalls();
    Activate(*bomb, 0);
    StepTo(0.27f);
    EXPECT_TRUE(bomb->holdingBomb->enabled());
    bomb->skillPosition->tmpLocation = {5, 0, 5};  // too late: the landing point is taken
    StepTo(0.52f);
    EXPECT_FALSE(bomb->holdingBomb->enabled());
    EXPECT_TRUE(bomb->flashBomb->gameObject()->activeSelf());
    const bool heard = distance < 5;  // the aiming object sits on the landing point; far off, sounds are skipped
    EXPECT_EQ(Playing(*bomb->skill, AimSourceOf(*bomb->skill), 0), heard);
    StepTo(1.08f);
    EXPECT_TRUE(bomb->flashBomb->gameObject()->activeSelf());
    StepTo(1.15f);
    EXPECT_FALSE(bomb->flashBomb->gameObject()->activeSelf()) << "exploded";
    // Had the late change to {5, 0, 5} been taken, z would be 5, which is off by 3 in the first
    // round and by 7 in the second.
    EXPECT_NEAR(bomb->flashBomb->position().z, distance, 0.3f);
    EXPECT_EQ(Playing(*bomb->skill, AimSourceOf(*bomb->skill), 1), heard);
    StepTo(1.27f);
    EXPECT_TRUE(bomb->skill->exitSkillState || bomb->didFinish);
    EXPECT_TRUE(bomb->isUsed) << "the finish step does not reset";
    // The explosion at about 1.1 s plus 1 s puts the reset near 2.1 s, between this check and the
    // next.
    StepTo(2.08f);
    EXPECT_TRUE(bomb->isUsed);
    StepTo(2.17f);
    EXPECT_FALSE(bomb->isUsed) << "1 s after the explosion";
    EXPECT_EQ(CooldownCalls(), calls + 1);
  }
}

TEST_F(NetPillBugFlashBombTest, AResetBeforeTheThrowNeverThrowsAndHidesTheHandBomb) {
  NetPillbugFlashBomb* bomb = FlashBomb(*PillBug());
  // Sent before any activation: a reset asks for a cooldown only when it closes a running use.
  bomb->gameObject()->SendMessage("ResetScript");
  EXPECT_EQ(CooldownCalls(), 0) << "an idle reset requests none";
  Activate(*bomb, 0);
  StepTo(0.3f);
  bomb->gameObject()->SendMessage("ResetScript");
  EXPECT_FALSE(bomb->holdingBomb->enabled());
  EXPECT_EQ(CooldownCalls(), 1);
  // Two seconds are well past both the throw near 0.5 s and the explosion near 1.1 s, so a step
  // left over from the cancelled use would have shown itself.
  StepTo(2);
  EXPECT_FALSE(bomb->didPass2);
  EXPECT_FALSE(bomb->flashBomb->gameObject()->activeSelf());
}

TEST_F(NetPillBugFlashBombTest, ALateResetLeavesANewUseRunning) {
  NetPillbugFlashBomb* bomb = FlashBomb(*PillBug());
  bomb->skillPosition->tmpLocation = {0, 0, 3};
  Activate(*bomb, 0);
  // At 1.2 s the bomb has exploded but the use is still open, its own reset being due near 2.1 s.
  // The reset by hand frees the script, so the next Activate is accepted at once.
  StepTo(1.2f);
  bomb->gameObject()->SendMessage("ResetScript");
  Activate(*bomb, 0);
  StepTo(0.3f);
  EXPECT_TRUE(bomb->isUsed) << "the first use's ResetScript arrived during this one";
  StepTo(2.2f);
  EXPECT_FALSE(bomb->isUsed);
}

}  // namespace
}  // namespace NetTest
