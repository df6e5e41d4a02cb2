// A networked unit's buffs and effects over time: how applications meet, run down and are swept,
// and that effects over time change hit points on the server only.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "NetFixtures.h"
#include "ScopedNetworkRole.h"
#include "network/NetAttributesController.h"

namespace NetTest {
namespace {

using Management = NetAttributesController::EffectManagement;
using Buff = NetAttributesController::BuffType;

// Each test starts with a match and one awake minion on the red side. SetUp takes no server role,
// so a test that needs the server opens a ScopedNetworkRole itself.
class NetBuffsTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    unit = MakeUnit({.tag = "Minion", .layer = "RedSide"});
  }
  // The hit point changes over `seconds`, in their order.
  std::vector<int> ChangesOver(float seconds) {
    // Compares hit points once a frame, so two changes within one frame would show as their sum.
    // At 60 frames a second, 5 seconds are 300 comparisons.
    std::vector<int> changes;
    // The baseline is read when the call starts: a hit dealt before it is not in the result.
    int last = unit->hpCurrent;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Frames(1);
      if (unit->hpCurrent != last) changes.push_back(unit->hpCurrent - last);
      last = unit->hpCurrent;
    }
    return changes;
  }
  void DamageOverTime(bool applyBeforeFirstInterval) {
    unit->SetHealthOverTime(7, 1, nullptr, Management::Duration, -5, -1, 3, 1, 10, true, false,
                            applyBeforeFirstInterval, false);
  }
  NetAttributesController* unit = nullptr;
};

TEST_F(NetBuffsTest, TheEdgeCasesOfTheLists) {
  ScopedNetworkRole server(NetworkRole::Server);
  struct Case {
    const char* name;
    std::function<void(NetAttributesController&)> check;
  };
  const Case cases[] = {
      {"a duration that does not stack is superseded, yet counts until a sweep",
       [](NetAttributesController& u) {
         u.SetBuff(1, 0, nullptr, Buff::ArmorBuff, 3, Management::Duration, 5, 1, 0, true, false);
         u.SetBuff(1, 0, nullptr, Buff::ArmorBuff, 3, Management::Duration, 5, 1, 0, true, false);
         // The assertion guards the indexing below. When it fails it leaves just this lambda, so
         // the loop still destroys the unit and goes on with the next case.
         ASSERT_EQ(u.listBuffAttributes.size(), 2u);
         EXPECT_TRUE(u.listBuffAttributes[0].expired);
         // Both entries still count: 3 from the superseded one plus 3 from the new one.
         EXPECT_EQ(u.armorBuff, 6);
         // The sweep comes before the new total, so that the sum is taken over the one remaining
         // entry: 3.
         u.RefreshBuffList();
         u.RefreshBuffValues();
         EXPECT_EQ(u.listBuffAttributes.size(), 1u);
         EXPECT_EQ(u.armorBuff, 3);
       }},
      {"an aura that comes back into range is renewed in place",
       [](NetAttributesController& u) {
         u.SetBuff(2, 0, nullptr, Buff::DamageBuff, 1, Management::Aura, 3, 1, 0, true, false);
         u.OutOfEffectRange(2);
         // Half of the 3 seconds is marked as used by hand; without it the timer check below could
         // pass with no renewal at all.
         u.listBuffAttributes[0].buffDurationTimer = 1.5f;
         u.SetBuff(2, 0, nullptr, Buff::DamageBuff, 1, Management::Aura, 3, 1, 0, true, false);
         ASSERT_EQ(u.listBuffAttributes.size(), 1u);
         EXPECT_EQ(u.listBuffAttributes[0].buffDurationTimer, 0);
         EXPECT_FALSE(u.listBuffAttributes[0].expired);
         EXPECT_FALSE(u.listBuffAttributes[0].outrangedAura);
       }},
      {"two sweeps keep every live entry in its order",
       [](NetAttributesController& u) {
         for (int id : {3, 4, 5}) u.SetBuff(id, 0, nullptr, Buff::MovementBuff, 1, Management::Permanent, 0, 1, 0, true, true);
         u.listBuffAttributes[1].expired = true;
         u.RefreshBuffList();
         // Nothing is expired any more at the second sweep, so entries 3 and 5 must come through
         // unchanged.
         u.RefreshBuffList();
         ASSERT_EQ(u.listBuffAttributes.size(), 2u);
         EXPECT_EQ(u.listBuffAttributes[0].ID, 3);
         EXPECT_EQ(u.listBuffAttributes[1].ID, 5);
         EXPECT_TRUE(u.tmpListBuffAttributes.empty());
       }},
      {"the bonus is the value times the applications, truncated for whole-number stats",
       [](NetAttributesController& u) {
         // 2.5 applied once is cut to 2 for the hit points, while 1.5 applied twice stays a float,
         // 3.0.
         u.SetBuff(6, 0, nullptr, Buff::HealthBuff, 2.5f, Management::Permanent, 0, 1, 0, true, true);
         u.SetBuff(7, 0, nullptr, Buff::MovementBuff, 1.5f, Management::Permanent, 0, 1, 0, true, true);
         u.listBuffAttributes[1].applicationTimesCounter = 2;
         u.RefreshBuffValues();
         EXPECT_EQ(u.hpMaxBuff, 2);
         EXPECT_FLOAT_EQ(u.movementBuff, 3.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh unit for each case keeps the list indexes and totals starting from nothing.
    NetAttributesController* fresh = MakeUnit({.name = "Buffed", .tag = "Minion", .layer = "RedSide"});
    c.check(*fresh);
    Engine::Object::DestroyImmediate(fresh->gameObject());
  }
}

// A duration effect of -5 growing by -1, three times a second apart, then over.
TEST_F(NetBuffsTest, DamageOverTimeOnTheServerDealsItsApplicationsThenExpires) {
  ScopedNetworkRole server(NetworkRole::Server);
  // When applied at once, the -5 lands inside DamageOverTime, before ChangesOver reads its
  // baseline, so -6 and -7 are left to see.
  const std::pair<bool, std::vector<int>> cases[] = {{false, {-5, -6, -7}}, {true, {-6, -7}}};
  for (const auto& [atOnce, later] : cases) {
    // Hit points are not reset between the cases: the first takes 18, so the second starts at 482
    // and has to be measured from there.
    const int before = unit->hpCurrent;
    DamageOverTime(atOnce);
    EXPECT_EQ(unit->hpCurrent - before, atOnce ? -5 : 0);
    EXPECT_EQ(ChangesOver(5), later) << (atOnce ? "first at once" : "first after a second");
    EXPECT_TRUE(unit->listHealthOverTime.empty()) << "expired and swept";
  }
}

TEST_F(NetBuffsTest, OnAClientAnEffectOverTimeRunsDownAndChangesNothing) {
  DamageOverTime(true);
  EXPECT_EQ(ChangesOver(5), std::vector<int>{});
  // ChangesOver cannot see a hit dealt inside DamageOverTime, hence the check against the 500 the
  // unit is made with.
  EXPECT_EQ(unit->hpCurrent, 500);
  EXPECT_TRUE(unit->listHealthOverTime.empty());
}

TEST_F(NetBuffsTest, AnAuraOutOfRangeLastsItsDurationThenGoes) {
  unit->SetBuff(9, 0, nullptr, Buff::ArmorBuff, 4, Management::Aura, 1, 1, 0, true, false);
  EXPECT_EQ(unit->armorBuff, 4);
  // 80 steps are 96 frames or 1.6 seconds, longer than the aura's 1 second.
  PhysicsSteps(80);
  EXPECT_EQ(unit->armorBuff, 4) << "in range an aura has no end by time";
  unit->OutOfEffectRange(9);
  // 40 steps are 0.8 seconds out of range, still inside the duration; the 20 that follow bring it
  // to 1.2 seconds and past the end.
  PhysicsSteps(40);
  EXPECT_EQ(unit->armorBuff, 4);
  PhysicsSteps(20);
  EXPECT_EQ(unit->armorBuff, 0);
  EXPECT_TRUE(unit->listBuffAttributes.empty());
}

}  // namespace
}  // namespace NetTest
