/*
 * Applies buffs and health-over-time effects to one awoken unit and checks the running sums, the
 * entry lists and the ticks. Time moves only when Steps calls the two behaviour methods, so
 * durations and intervals are counted in steps, 50 to a second. The cases cover how values are cut
 * to whole numbers, how entries sharing an id replace, stack or renew, and what DebuffAll leaves
 * behind.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"

namespace UnitsTest {
namespace {

class BuffsTest : public UnitsFixture {
 protected:
  void SetUp() override {
    UnitsFixture::SetUp();
    unit = MakeAwakeUnit("unit", "Minion", "BlueSide");
  }
  // Physics steps of 0.02 s, driven directly.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      unit->BuffBehaviour();
      unit->HealthOverTimeBehaviour();
    }
  }
  // The defaults give one application that lasts 100 seconds, longer than any stepping done here,
  // so an entry runs out only where a test passes a shorter duration.
  void Buff(int id, BuffType type, BuffCalculationType calc, float value, EffectManagement management,
            float duration = 100, int times = 1, float interval = 0, bool before = true, bool stackable = false) {
    unit->SetBuff(id, nullptr, type, calc, value, management, duration, times, interval, before, stackable);
  }
  AttributesController* unit = nullptr;
};

TEST_F(BuffsTest, RawArmourBuffGrowsOnceASecondForThreeApplications) {
  // The flag decides whether the first application counts at once or after the first interval. The
  // two rounds use different ids, and DebuffAll clears the previous round's entry.
  for (const bool before : {false, true}) {
    unit->DebuffAll();
    Buff(before ? 2 : 1, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 10, EffectManagement::Duration, 10, 3, 1,
         before);
    std::vector<int> seen{unit->armorBuff};
    for (int second = 0; second < 3; ++second) {
      // 52 steps make 1.04 s, clear of the one-second boundary where float sums could fall short.
      // The surplus reaches only 0.12 s after three rounds, too little for an extra application.
      Steps(52);  // a little over a second: the timer keeps its remainder
      seen.push_back(unit->armorBuff);
    }
    EXPECT_EQ(seen, before ? (std::vector<int>{10, 20, 30, 30}) : (std::vector<int>{0, 10, 20, 30}));
  }
}

TEST_F(BuffsTest, SumsCutEachEntryAndPercentagesCompound) {
  unit->hpMax = 455;
  unit->armor = 10;
  Buff(1, BuffType::DamageBuff, BuffCalculationType::RawBonus, 2.5f, EffectManagement::Permanent);
  Buff(2, BuffType::DamageBuff, BuffCalculationType::RawBonus, 2.5f, EffectManagement::Permanent);
  Buff(3, BuffType::HealthBuff, BuffCalculationType::PercentFromBase, 0.1f, EffectManagement::Permanent);
  // Ten percent of the total 10 gives 1; the next buff sees 11, gets 1.1 and adds 1 again.
  Buff(4, BuffType::ArmorBuff, BuffCalculationType::PercentFromTotal, 0.1f, EffectManagement::Permanent);
  EXPECT_EQ(unit->armorBuff, 1);
  Buff(5, BuffType::ArmorBuff, BuffCalculationType::PercentFromTotal, 0.1f, EffectManagement::Permanent);
  // Each 2.5 is cut to 2 before adding, so the sum is 4 and not 5.
  EXPECT_EQ(unit->damageBuff, 4);
  // Ten percent of 455 is 45.5, cut to 45.
  EXPECT_EQ(unit->hpMaxBuff, 45);
  EXPECT_EQ(unit->armorBuff, 2);  // 1.0 then 1.1, each cut
}

TEST_F(BuffsTest, SameIdStackingRules) {
  // Non-stackable duration: replaced, the old entry leaves at the next step.
  Buff(1, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 3, EffectManagement::Duration);
  Buff(1, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 5, EffectManagement::Duration);
  Steps(1);
  EXPECT_EQ(unit->armorBuff, 5);
  EXPECT_EQ(unit->listBuffAttributes.size(), 1u);
  // Stackable duration and permanent entries add up.
  Buff(2, BuffType::DamageBuff, BuffCalculationType::RawBonus, 2, EffectManagement::Duration, 100, 1, 0, true, true);
  Buff(2, BuffType::DamageBuff, BuffCalculationType::RawBonus, 2, EffectManagement::Duration, 100, 1, 0, true, true);
  EXPECT_EQ(unit->damageBuff, 4);
  // RemoveBuff takes only the first of the stacked entries.
  unit->RemoveBuff(2);
  EXPECT_EQ(unit->damageBuff, 2);
  // An aura is renewed, never doubled; out of range it runs out after its duration.
  Buff(3, BuffType::MovementBuff, BuffCalculationType::RawBonus, 10, EffectManagement::Aura, 1);
  // Leaving the range starts the one-second countdown. 40 steps use 0.8 s of it, then the renewal
  // cancels that; after the second exit 40 steps again leave 0.2 s, and 15 more pass the end at
  // 1.1 s.
  unit->OutOfEffectRange(3);
  Steps(40);
  Buff(3, BuffType::MovementBuff, BuffCalculationType::RawBonus, 10, EffectManagement::Aura, 1);
  // One armour entry, the remaining damage entry and a single aura.
  EXPECT_EQ(unit->listBuffAttributes.size(), 3u);
  unit->OutOfEffectRange(3);
  Steps(40);
  EXPECT_FLOAT_EQ(unit->movementBuff, 10);  // the countdown restarted
  Steps(15);
  EXPECT_FLOAT_EQ(unit->movementBuff, 0);
}

TEST_F(BuffsTest, DebuffAllKeepsPermanentBuffs) {
  Buff(1, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 4, EffectManagement::Permanent);
  Buff(2, BuffType::ArmorBuff, BuffCalculationType::RawBonus, 6, EffectManagement::Aura);
  unit->DebuffAll();
  EXPECT_EQ(unit->armorBuff, 4);
  EXPECT_EQ(unit->listBuffAttributes.size(), 1u);
}

TEST_F(BuffsTest, PoisonTicksGrowAndAnEarlyTickComesAtOnce) {
  std::vector<int> ticks;
  unit->onReceiveDamage.Add([&](int h) { ticks.push_back(h); });
  // The first tick is -12 and each later one adds -2, for four ticks a second apart. The 300 steps
  // cover 6 s, so a fifth tick would show up in the list.
  unit->SetHealthOverTime(1, nullptr, EffectManagement::Duration, -12, -2, 4, 1, 100, true, false, false, false);
  Steps(300);
  EXPECT_EQ(ticks, (std::vector<int>{-12, -14, -16, -18}));
  EXPECT_TRUE(unit->listHealthOverTime.empty());

  ticks.clear();
  // Here the third flag is set, which brings the first tick inside the call itself. That tick
  // counts as one of the three.
  unit->SetHealthOverTime(2, nullptr, EffectManagement::Duration, -5, 0, 3, 1, 100, true, false, true, false);
  EXPECT_EQ(ticks.size(), 1u);
  Steps(300);
  EXPECT_EQ(ticks, (std::vector<int>{-5, -5, -5}));
}

TEST_F(BuffsTest, ATickThatKillsLeavesTheListSound) {
  unit->hpCurrent = 10;
  // Both entries come due on the same step and either one alone exceeds the 10 hit points, so the
  // unit dies while the list is being worked through.
  unit->SetHealthOverTime(1, nullptr, EffectManagement::Permanent, -20, 0, 0, 0.1f, 0, true, false, false, false);
  unit->SetHealthOverTime(2, nullptr, EffectManagement::Permanent, -20, 0, 0, 0.1f, 0, true, false, false, false);
  Steps(20);
  EXPECT_EQ(unit->hpCurrent, 0);
}

}  // namespace
}  // namespace UnitsTest
