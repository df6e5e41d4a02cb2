// The Pill Bug's networked Chakram: the hand-in through SetTargets, the flight in hand-in order with
// its impacts cycling, a pause, the 1.5 s cut, the 3 s flight limit, and the second reset 0.7 s
// after the throw's end meeting an idle script or a new throw.
#include <gtest/gtest.h>

#include <algorithm>

#include "NetScriptFixture.h"
#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/skills/NetPillbugChakram.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace NetTest {
namespace {

using State = NetSkillController::state;

// Throws a ring at units that are handed in one call at a time, and follows it by the script's
// flags, the ring's transform and the sounds on the units it reaches. Activate opens the use, then
// HandIn supplies the units, and the call that completes the announced number launches the flight.
// Speed and distance are picked per test to decide what ends the throw: the last target, the 1.5 s
// finish or the 3 s flight limit. A second reset follows the end of a throw, so the last test has
// to look beyond the moment when isUsed falls.
class NetPillBugChakramTest : public NetScriptFixture {
 protected:
  NetPillbugChakram* Chakram(NetAttributesController& hero, float speed, int most = 3) {
    return Equip<NetPillbugChakram>(hero, 0, {.name = "Chakram"}, [speed, most](NetPillbugChakram& s, NetSkill& skill) {
      s.cooldown = {10};
      s.speed = speed;
      s.numberOfTargets = most;
      Engine::GameObject* pivot = Effect("pill_rang_pivot", skill.transform());
      Effect("trail", pivot->transform());
      Effect("pill_Rang", Engine::GameObject::Create("pill_rangAnimation", pivot->transform())->transform());
      for (int k = 1; k <= 4; ++k) Effect("chakram_hit" + std::to_string(k), pivot->transform());
      skill.sounds = {Tone(700), Tone(720), Tone(740)};
    });
  }
  NetAttributesController* PillBug() { return MakeHero({.model = "Heroes/07PillBug", .name = "PillBug"}); }
  // Enemies in a row ahead of the hero, `gap` apart.
  std::vector<NetAttributesController*> Row(int count, float gap) {
    std::vector<NetAttributesController*> row;
    // The first unit stands one gap ahead, not on the hero: a gap of 1.5 puts four units at z 1.5,
    // 3, 4.5 and 6.
    for (int k = 0; k < count; ++k) row.push_back(MakeEnemy("Enemy" + std::to_string(k), {0, 0, gap * (k + 1)}));
    return row;
  }
  // The hand-in as the network layer makes it: an opening call, then one per unit.
  static void HandIn(NetPillbugChakram& chakram, const std::vector<NetAttributesController*>& units, int numTargets) {
    // The opening call counts towards numTargets but brings no unit, so a full hand-in must
    // announce one more than it has units: 2 for one unit, 5 for four. Each call repeats the same
    // number.
    chakram.SetTargets(nullptr, numTargets);
    for (NetAttributesController* unit : units) chakram.SetTargets(unit->gameObject(), numTargets);
  }
  int CooldownCalls() const { return log_.Count("NetAttributesController: SetCoolDown;"); }
};

TEST_F(NetPillBugChakramTest, AHandInOfOneEndsTheThrowAtOnceWithoutFlying) {
  NetAttributesController* pillbug = PillBug();
  NetPillbugChakram* chakram = Chakram(*pillbug, 30);
  Activate(*chakram, 0);
  StepTo(0.3f);
  ASSERT_TRUE(chakram->holdingChakram);
  EXPECT_TRUE(chakram->holdingChakram->enabled()) << "the ring in the hand at 0.25 s";
  // An announced number of 1 is already met by the opening call, which brings no unit, so there is
  // nothing to fly to.
  chakram->SetTargets(nullptr, 1);
  EXPECT_FALSE(chakram->chakramMoving);
  EXPECT_FALSE(chakram->isUsed);
  EXPECT_FALSE(chakram->holdingChakram->enabled());
  EXPECT_EQ(CooldownCalls(), 1) << "at the reset";
}

TEST_F(NetPillBugChakramTest, TheUnitsOfCallsTwoOnAreReachedInCallOrderAtMostNumberOfTargets) {
  NetAttributesController* pillbug = PillBug();
  std::vector<NetAttributesController*> row = Row(4, 1.5f);
  NetPillbugChakram* chakram = Chakram(*pillbug, 40);
  Activate(*chakram, 0);
  // The order differs from the order of distance, so a flight to the nearest unit first would not
  // pass the check below.
  HandIn(*chakram, {row[2], row[0], row[1], row[3]}, 5);  // the last call brings the count to 5
  ASSERT_TRUE(chakram->chakramMoving);
  // The limit of 3 drops row[3], and the launch takes row[2] off the list as its first goal, which
  // leaves row[0] and row[1].
  EXPECT_EQ(chakram->targets.size(), 2u) << "three kept, the first taken";
  std::vector<NetAttributesController*> reached;
  for (int frame = 0; frame < 90 && chakram->chakramMoving; ++frame) {
    Frames(1);
    for (NetAttributesController* unit : row) {
      // Sound 2 on a unit's own source marks the moment the ring reaches it. The clip can go on
      // over several frames, so a unit is noted only the first time.
      if (Playing(*chakram->skill, unit->soundEffect.get(), 2) &&
          std::find(reached.begin(), reached.end(), unit) == reached.end()) {
        reached.push_back(unit);
      }
    }
  }
  EXPECT_EQ(reached, (std::vector<NetAttributesController*>{row[2], row[0], row[1]}));
  EXPECT_FALSE(chakram->isUsed);
}

TEST_F(NetPillBugChakramTest, ImpactEffectsCycleOneToFourAndBackToOne) {
  NetAttributesController* pillbug = PillBug();
  std::vector<NetAttributesController*> row = Row(6, 1.5f);
  // Six targets leave one to fly to after the fifth impact, so the return to the first effect is
  // seen while the throw is still going.
  NetPillbugChakram* chakram = Chakram(*pillbug, 10, 6);
  Activate(*chakram, 0);
  HandIn(*chakram, row, 7);
  const std::vector<int> expected{0, 1, 2, 3, 0};
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(FramesUntil([&] { return chakram->targetsCounter == static_cast<int>(k) + 1 || !chakram->chakramMoving; }, 60));
    Engine::Transform* hit = chakram->chakramHit[static_cast<size_t>(expected[k])].get();
    // The tolerance of 0.4 is far below the gap of 1.5, so an effect placed at a neighbouring unit
    // fails.
    EXPECT_NEAR(hit->position().z, row[k]->transform()->position().z, 0.4f);
    EXPECT_FLOAT_EQ(hit->position().y, 0.3f);
  }
}

TEST_F(NetPillBugChakramTest, APauseHoldsTheFlightAndAThrowStillFlyingAtOneAndAHalfSecondsIsCut) {
  NetAttributesController* pillbug = PillBug();
  std::vector<NetAttributesController*> row = Row(1, 10);
  // At speed 4 a unit 10 units away needs 2.5 s, so the finish at 1.5 s comes before the impact.
  NetPillbugChakram* chakram = Chakram(*pillbug, 4);
  Activate(*chakram, 0);
  HandIn(*chakram, row, 2);
  StepTo(0.3f);
  TimeManager::Pause();
  const Engine::Vector3 held = chakram->chakram->position();
  const float flown = chakram->chakramTimerTimeout;
  // Half a second goes by while paused. Both the ring's place and its flight timer must be exactly
  // unchanged, because a timer that ran on would bring the flight limit closer.
  StepTo(0.8f);
  EXPECT_EQ(chakram->chakram->position(), held);
  EXPECT_EQ(chakram->chakramTimerTimeout, flown);
  TimeManager::Resume();
  // The pause has set the script's clock behind the time StepTo counts, so from here the test
  // waits on timeToSkill itself.
  ASSERT_TRUE(FramesUntil([&] { return chakram->timeToSkill > 1.45f; }, 120));
  EXPECT_TRUE(chakram->chakramMoving);
  ASSERT_TRUE(FramesUntil([&] { return !chakram->isUsed; }, 10));
  EXPECT_NEAR(chakram->timeToSkill, 1.5f, 0.02f);
  EXPECT_FALSE(chakram->chakramMoving) << "cut by the finish";
  EXPECT_FALSE(chakram->isUsed);
  EXPECT_EQ(chakram->chakram->parent(), chakram->transform());
  EXPECT_FALSE(chakram->chakramRenderer->enabled());
  EXPECT_EQ(CooldownCalls(), 1);
}

TEST_F(NetPillBugChakramTest, ALaunchAfterTheResetFliesUntilItsThreeSecondLimitThenTakesTheIdlePath) {
  NetAttributesController* pillbug = PillBug();
  std::vector<NetAttributesController*> row = Row(1, 30);
  // At speed 2 the 30 units would take 15 s, so only a time limit can end this flight.
  NetPillbugChakram* chakram = Chakram(*pillbug, 2);
  Activate(*chakram, 0);
  // The reset leaves the script idle, so the finish at 1.5 s does not cut the flight and the 3 s
  // limit can be reached.
  chakram->gameObject()->SendMessage("ResetScript");
  const int fails = log_.Count("FALHOU");
  HandIn(*chakram, row, 2);
  ASSERT_TRUE(chakram->chakramMoving);
  // No frame runs between Activate and the hand-in, so the flight began at zero and StepTo's times
  // are also flight times.
  StepTo(2.95f);
  EXPECT_TRUE(chakram->chakramMoving);
  StepTo(3.05f);
  EXPECT_FALSE(chakram->chakramMoving);
  EXPECT_EQ(log_.Count("FALHOU"), fails + 1);
}

TEST_F(NetPillBugChakramTest, TheSecondResetPutsTheIdleOwnersSlotBackToReadyAndLeavesANewThrowRunning) {
  NetAttributesController* pillbug = PillBug();
  std::vector<NetAttributesController*> row = Row(1, 1);
  NetPillbugChakram* chakram = Chakram(*pillbug, 40);
  Activate(*chakram, 0);
  HandIn(*chakram, row, 2);
  ASSERT_TRUE(FramesUntil([&] { return !chakram->isUsed; }, 60));
  // The end of the throw alone does not free the owner's slot; it stays Using until the second
  // reset finds the script idle.
  EXPECT_EQ(pillbug->skillController->skillState[0], State::Using) << "the frame's reset leaves the slot";
  Frames(45);
  EXPECT_EQ(pillbug->skillController->skillState[0], State::Ready) << "the second reset, 0.7 s after the end";

  Activate(*chakram, 0);
  HandIn(*chakram, row, 2);
  ASSERT_TRUE(FramesUntil([&] { return !chakram->isUsed; }, 60));
  Frames(10);
  Activate(*chakram, 0);
  // Together with the 10 frames before the new activation this makes 50 since the throw ended,
  // more than the 45 that were enough for the second reset above. The new use gets no hand-in, so
  // it is simply waiting when that reset arrives.
  Frames(40);
  EXPECT_TRUE(chakram->isUsed) << "the earlier throw's second reset arrived during this one";
}

}  // namespace
}  // namespace NetTest
