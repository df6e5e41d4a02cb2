/*
 * Checks timers that regain one unit per interval up to a maximum. GameTimerManager owns the
 * timers and updates them in groups while frames run; the time they measure comes from a clock
 * given to the manager, here one that moves only when a test moves it. A timer keeps its value
 * with the stamp from which the running interval counts, and can save both in PlayerPrefs. So a
 * typical test spends units, moves the clock, runs a group update and then reads value and
 * remaining span. All moments count from 09:30 on the clock's first day.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "CoreFixture.h"
#include "core/DateTime.h"
#include "core/GameTimerManager.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace CoreTest {
namespace {

using Vantiry::DateTime;
using Vantiry::TimeSpan;
using Vantiry::Game::GameTimer;
using Vantiry::Game::GameTimerManager;
using Vantiry::Game::GameTimerOptions;
using Engine::PlayerPrefs;

// Plain fields behind the interface, so a test can jump in time or lose the sync between two
// updates. Running frames does not move it.
class FakeClock : public Vantiry::Game::IGameTimerDateTime {
 public:
  bool synced() const override { return isSynced; }
  DateTime UtcNow() const override { return now; }
  bool isSynced = true;
  DateTime now = *DateTime::FromUtcCivil({2026, 12, 26, 9, 30, 0, 0});
};

constexpr TimeSpan kHour = TimeSpan::FromHours(1);

class GameTimerTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    manager_ = Engine::GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>();
    // The clock has to be in place before a timer is created, as a new timer already takes its
    // stamp from it.
    manager_->SetDateTimeFeeder(clock_);
    changes_.clear();
  }
  // Fetches the timer back from the manager, which keeps ownership. The change handler is added
  // after creation, so changes_ holds only what the test causes. With an id that already exists
  // the old timer is returned and its other arguments are ignored.
  GameTimer* Create(const std::string& id, int max, GameTimerOptions options, TimeSpan interval = kHour) {
    manager_->CreateTimer(id, interval, max, options);
    GameTimer* timer = manager_->GetTimer(id);
    timer->onValueChange.Add([this](int change) { changes_.push_back(change); });
    return timer;
  }
  // Enough frames for one update of the default group (0.9 s).
  void GroupUpdate() { Frames(60); }

  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  GameTimerManager* manager_ = nullptr;
  std::vector<int> changes_;
};

// A full timer has nothing to regain: three days pass, yet the value stays at the maximum, the
// remaining span is zero and no change is reported.
TEST_F(GameTimerTest, NewTimerStartsFullAndStaysWithoutAClock) {
  GameTimer* timer = Create("freeChest", 1, GameTimerOptions::AutoSaveData);
  EXPECT_EQ(timer->value(), 1);
  clock_->now = clock_->now + TimeSpan::FromDays(3);
  GroupUpdate();
  EXPECT_EQ(timer->value(), 1);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::Zero());
  EXPECT_TRUE(changes_.empty());
}

// Leaving the maximum starts the interval, so the stamp is the moment of spending. After the hour
// the unit is back and the stamp has moved on by one interval, to 10:30.
TEST_F(GameTimerTest, SpendingFromFullSavesAndAnHourLaterTheGroupUpdateRefills) {
  GameTimer* timer = Create("matchChest", 2, GameTimerOptions::AutoSaveData);
  timer->Add(-1);
  EXPECT_EQ(timer->value(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("matchChest_value"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("matchChest_lostValueStamp"), "2026-12-26T09:30:00.000Z");
  EXPECT_EQ(timer->remainingSpan(), kHour);
  EXPECT_EQ(changes_, std::vector<int>{-1});

  std::vector<std::string> updated;
  manager_->onTimerUpdate = [&](const std::string& id) { updated.push_back(id); };
  clock_->now = clock_->now + kHour;
  GroupUpdate();
  EXPECT_EQ(updated, std::vector<std::string>{"matchChest"});  // once per 0.9 s group interval
  EXPECT_EQ(timer->value(), 2);
  // Spending reports its amount, -1, while the refill by an update reports 0, so a listener has to
  // read the new value from the timer.
  EXPECT_EQ(changes_, (std::vector<int>{-1, 0}));
  EXPECT_EQ(PlayerPrefs::GetInt("matchChest_value"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("matchChest_lostValueStamp"), "2026-12-26T10:30:00.000Z");
}

// A stamp renewed by each spending would throw away the progress made. Spending at 09:30 and 10:00
// leaves 1, and the stamp of 09:30 gives a unit back at 10:30, which makes 2.
TEST_F(GameTimerTest, SpendingBelowFullKeepsTheOldStamp) {
  GameTimer* timer = Create("t", 3, GameTimerOptions::None);
  timer->Add(-1);
  const DateTime stamp = timer->lostValueTimeStamp();
  clock_->now = clock_->now + TimeSpan::FromMinutes(30);
  timer->Add(-1);
  EXPECT_EQ(timer->lostValueTimeStamp(), stamp);
  clock_->now = clock_->now + TimeSpan::FromMinutes(30);
  GroupUpdate();
  EXPECT_EQ(timer->value(), 2);
}

// 3 + 5 is 8 with a maximum of 5. The surplus stays unless ForceMax cuts it to 5, and three more
// hours neither add to it nor take it away.
TEST_F(GameTimerTest, GrantingAboveTheMaximumKeepsTheSurplusUnlessForceMax) {
  const struct {
    GameTimerOptions options;
    int expected;
  } cases[] = {{GameTimerOptions::None, 8}, {GameTimerOptions::ForceMax, 5}};
  int n = 0;
  for (const auto& c : cases) {
    // Each case needs its own id, because creating an existing one changes nothing.
    GameTimer* timer = Create("grant" + std::to_string(n++), 5, c.options);
    timer->Set(3);
    timer->Add(5);
    EXPECT_EQ(timer->value(), c.expected);
    clock_->now = clock_->now + TimeSpan::FromHours(3);
    GroupUpdate();
    EXPECT_EQ(timer->value(), c.expected);
  }
}

// While the feeder is not synced the timer freezes and shows its last state. The time is not lost:
// after the sync it counts from the old stamp, so 30 min + 2 h give two units and leave 30 min of
// the third hour.
TEST_F(GameTimerTest, OnlyOnlineStandsStillUntilTheFeederIsSynced) {
  GameTimer* timer = Create("chestOpenSlot", 3, GameTimerOptions::OnlyOnline);
  timer->Set(0);
  clock_->now = clock_->now + TimeSpan::FromMinutes(30);
  GroupUpdate();
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromMinutes(30));
  clock_->isSynced = false;
  clock_->now = clock_->now + TimeSpan::FromHours(2);
  GroupUpdate();
  EXPECT_EQ(timer->value(), 0);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromMinutes(30));
  clock_->isSynced = true;
  GroupUpdate();
  EXPECT_EQ(timer->value(), 2);  // 2 h 30 min since the stamp
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromMinutes(30));
}

// The passed units are (now - stamp) / interval, cut towards zero. 90 minutes before the stamp
// that is -1, so 3 shows as 2; 30 minutes before it is 0 and the 3 is back. The value is thus
// worked out from the kept one each time, not reduced step by step, and the lower value is not
// saved.
TEST_F(GameTimerTest, ClockSetBackBeforeTheStampGivesNegativePassedUnits) {
  GameTimer* timer = Create("t", 5, GameTimerOptions::AutoSaveData);
  timer->Set(3);
  const int savedValue = PlayerPrefs::GetInt("t_value");
  clock_->now = clock_->now - TimeSpan::FromMinutes(90);
  GroupUpdate();
  EXPECT_EQ(timer->value(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("t_value"), savedValue);
  clock_->now = clock_->now + TimeSpan::FromMinutes(60);  // 30 min before the stamp
  GroupUpdate();
  EXPECT_EQ(timer->value(), 3);
  // The 30 minutes up to the stamp are added to the full hour.
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromMinutes(90));
}

TEST_F(GameTimerTest, DisabledTimersAreNotUpdated) {
  GameTimer* timer = Create("t", 2, GameTimerOptions::None);
  timer->Add(-1);
  manager_->DisableTimer("t");
  clock_->now = clock_->now + TimeSpan::FromHours(2);
  GroupUpdate();
  EXPECT_EQ(timer->value(), 1);
  // GetTimer has this side effect, so merely looking at a disabled timer sets it going; the next
  // update then catches up on the two hours.
  EXPECT_EQ(manager_->GetTimer("t"), timer);  // reading enables it again
  GroupUpdate();
  EXPECT_EQ(timer->value(), 2);
}

TEST_F(GameTimerTest, SpansAndIntervals) {
  GameTimer* timer = Create("freeChest", 1, GameTimerOptions::DynamicInterval | GameTimerOptions::AutoSaveData);
  timer->SetInterval(TimeSpan::FromHours(4));
  // The key holds milliseconds: 4 h are 14,400 s or 14,400,000 ms.
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_intervalSeconds"), 14'400'000);
  EXPECT_EQ(timer->intervalSeconds(), 14'400);
  timer->Add(-1);
  // Taking 3 h off the 4 h interval leaves 1 h, a quarter of it. AddSpan works the other way, 1 h
  // + 2 h = 3 h. Each is read after a group update.
  timer->RemoveSpan(TimeSpan::FromHours(3));
  GroupUpdate();
  EXPECT_EQ(timer->remainingSpan(), kHour);
  EXPECT_EQ(timer->remainingSpanFormated(), "01:00:00");
  EXPECT_FLOAT_EQ(timer->normalizedRemainingSpan(), 0.25f);
  timer->AddSpan(TimeSpan::FromHours(2));
  GroupUpdate();
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromHours(3));

  GameTimer* daily = Create("daily", 1, GameTimerOptions::None, TimeSpan::FromHours(26));
  daily->Add(-1);
  // 26 h less 56 min 56 s leaves 25 h 3 min 4 s, a span of more than a day.
  clock_->now = clock_->now + TimeSpan::FromMinutes(56) + TimeSpan::FromSeconds(56);
  GroupUpdate();
  EXPECT_EQ(daily->remainingSpan(), TimeSpan::FromHours(25) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4));
  EXPECT_EQ(daily->remainingSpanFormated(), "01:03:04");  // the whole day is dropped

  GameTimer* fixed = Create("matchChest", 2, GameTimerOptions::AutoSaveData);
  // Without DynamicInterval the call has no effect: the interval stays at one hour and no key is
  // written.
  fixed->SetInterval(TimeSpan::FromHours(4));
  EXPECT_EQ(fixed->intervalMilliseconds(), 3'600'000);
  EXPECT_FALSE(PlayerPrefs::HasKey("matchChest_intervalSeconds"));
}

TEST_F(GameTimerTest, UnknownAndDuplicateIdsChangeNothing) {
  Create("t", 2, GameTimerOptions::None);
  EXPECT_EQ(manager_->GetTimer("missing"), nullptr);
  EXPECT_EQ(manager_->timerCount(), 1u);
  manager_->CreateTimer("t", kHour, 9, GameTimerOptions::None);
  EXPECT_EQ(manager_->GetTimer("t")->maxValue(), 2);
  EXPECT_EQ(manager_->timerCount(), 1u);
}

// The stored stamp is not ISO 8601, so it is logged and replaced by the current time. The saved
// value of 0 is kept, and the hour since the old stamp is not credited.
TEST_F(GameTimerTest, StampInAnOlderFormCountsAsMissingWithALogLine) {
  PlayerPrefs::SetInt("chest_value", 0);
  PlayerPrefs::SetString("chest_lostValueStamp", "12/26/2026 8:30:00 AM");
  Engine::LogCapture log;
  GameTimer* timer = Create("chest", 2, GameTimerOptions::None);
  EXPECT_TRUE(log.Contains("chest_lostValueStamp"));
  EXPECT_EQ(timer->lostValueTimeStamp(), clock_->now);
  EXPECT_EQ(timer->value(), 0);
}

TEST_F(GameTimerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsTimers) {
  Create("t", 2, GameTimerOptions::None);
  // Held by a Ref, which turns false when the object is destroyed; by the next frame the second
  // manager has removed its whole object.
  Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("Another");
  second->AddComponent<GameTimerManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameTimerManager::instance(), manager_);
  EXPECT_NE(manager_->GetTimer("t"), nullptr);
}

// The first half runs in a child process that exits; the second half reads what it left.
TEST_F(GameTimerTest, TimersSurviveARestartThroughThePreferenceStore) {
  // Closed before the fork, so that parent and child do not both hold the store open.
  PlayerPrefs::Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child starts as a copy of the parent's memory, so the inherited engine state is dropped
    // before it builds its own loop and manager.
    Engine::EngineLoop::ResetAll();
    PlayerPrefs::Open(dataDir_);
    Engine::EngineLoop loop(true);
    auto* manager = Engine::GameObject::Create("GameTimerManager")->AddComponent<GameTimerManager>();
    auto clock = std::make_shared<FakeClock>();
    manager->SetDateTimeFeeder(clock);
    manager->CreateTimer("matchChest", kHour, 2, GameTimerOptions::ForceMax | GameTimerOptions::AutoSaveData);
    manager->GetTimer("matchChest")->Add(-2);
    manager->CreateTimer("freeChest", kHour, 1, GameTimerOptions::DynamicInterval | GameTimerOptions::AutoSaveData);
    manager->GetTimer("freeChest")->SetInterval(TimeSpan::FromHours(4));
    // Closed by hand, because _exit skips destructors and exit handlers. That in turn keeps the
    // child from running the rest of the test program.
    PlayerPrefs::Close();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A failed child would leave an empty or partial store, so there is no point in going on.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  ASSERT_TRUE(PlayerPrefs::Open(dataDir_));
  // The child spent both units at 09:30. At 11:00, 90 minutes later, one is back and 30 minutes
  // remain until the second.
  clock_->now = clock_->now + TimeSpan::FromMinutes(90);
  GameTimer* timer = Create("matchChest", 2, GameTimerOptions::ForceMax | GameTimerOptions::AutoSaveData);
  EXPECT_EQ(timer->lostValueTimeStamp(), *DateTime::FromUtcCivil({2026, 12, 26, 9, 30, 0, 0}));
  GroupUpdate();
  EXPECT_EQ(timer->value(), 1);
  EXPECT_EQ(timer->remainingSpan(), TimeSpan::FromMinutes(30));
  manager_->CreateTimer("freeChest", kHour, 1, GameTimerOptions::DynamicInterval);
  // The timer is created with one hour, but with DynamicInterval the four hours saved by the child
  // win.
  EXPECT_EQ(manager_->GetTimer("freeChest")->intervalMilliseconds(), 14'400'000);
}

}  // namespace
}  // namespace CoreTest
