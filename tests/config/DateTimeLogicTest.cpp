/*
 * Checks which clock answers when the game asks for the time: the server while it is synced,
 * otherwise an anchor carried forward by the monotonic clock, otherwise the device clock.
 * FakeMachine supplies the clocks and the boot id through lambdas, so a test can change a field
 * after the objects are built and see the effect in the next answer. Parsing of date texts is
 * tested separately and needs no clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "ConfigFixture.h"
#include "config/DateTimeLogic.h"
#include "config/TrustedTime.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Vantiry::DateTime;
using Vantiry::DateTimeKind;
using Vantiry::TimeSpan;

static_assert(std::is_base_of_v<Vantiry::Game::IGameTimerDateTime, DateTimeLogic>);

// The result is dereferenced without a check, so the arguments must form a date and time that
// exist.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::FromUtcCivil({year, month, day, hour, minute, second, 0});
}

// A device clock the test sets, a monotonic clock it advances, and a boot id it can change.
struct FakeMachine {
  DateTime device = Utc(2026, 12, 26, 9, 0, 0);
  TrustedTime::Monotonic monotonic = std::chrono::hours(5);
  std::string bootId = "boot-1";

  // The lambdas capture this, so the machine must outlive whatever holds these sources.
  TrustedTime::Sources Sources() {
    return {[this] { return device; }, [this] { return monotonic; }, [this] { return bootId; }};
  }
  // Moves both clocks together, as passing time does. Assigning device alone imitates someone
  // changing the clock by hand.
  void Pass(std::chrono::seconds seconds) {
    monotonic += seconds;
    device = device + TimeSpan::FromSeconds(static_cast<double>(seconds.count()));
  }
};

class DateTimeLogicTest : public ConfigFixture {
 protected:
  DateTimeLogic Logic(TrustedTime& trusted) {
    return DateTimeLogic({[this] { return serverSynced_; }, [this] { return serverNow_; }}, trusted,
                         [this] { return machine_.device; });
  }

  FakeMachine machine_;
  bool serverSynced_ = false;
  DateTime serverNow_ = Utc(2026, 12, 26, 12, 0, 0);
};

TEST_F(DateTimeLogicTest, UnsyncedOnSystemTimeAnswersTheDeviceClockUntrusted) {
  TrustedTime trusted(machine_.Sources());
  const auto logic = Logic(trusted);
  EXPECT_TRUE(trusted.isRunningOnSystemTime());
  EXPECT_FALSE(logic.synced());
  machine_.device = Utc(2030, 1, 1);
  EXPECT_EQ(logic.UtcNow(), Utc(2030, 1, 1));
  EXPECT_EQ(logic.Now(), Utc(2030, 1, 1));
  EXPECT_EQ(logic.Now().kind(), DateTimeKind::Local);
}

TEST_F(DateTimeLogicTest, TheServerClockWinsAndAnchorsTheTrustedTime) {
  TrustedTime trusted(machine_.Sources());
  const auto logic = Logic(trusted);
  serverSynced_ = true;
  machine_.device = Utc(2031, 5, 5);  // the player moves the device clock
  EXPECT_TRUE(logic.synced());
  // No test code calls Anchor here, so reading the time while the server is synced must itself
  // leave the anchor that the second half relies on.
  EXPECT_EQ(logic.UtcNow(), serverNow_);
  EXPECT_EQ(logic.UtcNow().kind(), DateTimeKind::Utc);

  // The server goes away; the trusted time counts on from its answer.
  serverSynced_ = false;
  machine_.Pass(std::chrono::seconds(90));
  machine_.device = Utc(2040, 1, 1);
  EXPECT_FALSE(trusted.isRunningOnSystemTime());
  EXPECT_TRUE(logic.synced());
  // 12:00:00 plus the 90 seconds of monotonic time gives 12:01:30; the device clock, now in 2040,
  // has no say.
  EXPECT_EQ(logic.UtcNow(), serverNow_ + TimeSpan::FromSeconds(90));
}

TEST_F(DateTimeLogicTest, AnAnchorServesLaterRunsOfTheSameBootOnly) {
  {
    // This object is gone before the next one is built, so the anchor can only reach sameBoot
    // through storage.
    TrustedTime first(machine_.Sources());
    first.Anchor(serverNow_);
  }
  machine_.Pass(std::chrono::seconds(600));
  machine_.device = Utc(2035, 1, 1);
  TrustedTime sameBoot(machine_.Sources());
  EXPECT_FALSE(sameBoot.isRunningOnSystemTime());
  EXPECT_EQ(sameBoot.UtcNow(), serverNow_ + TimeSpan::FromSeconds(600));

  machine_.bootId = "boot-2";
  // A restart sets the monotonic clock back, so an anchor taken at 5 hours cannot be compared with
  // a reading of 30 seconds. The changed boot id must rule it out.
  machine_.monotonic = std::chrono::seconds(30);
  TrustedTime afterRestart(machine_.Sources());
  EXPECT_TRUE(afterRestart.isRunningOnSystemTime());
  EXPECT_EQ(afterRestart.UtcNow(), Utc(2035, 1, 1));
}

TEST_F(DateTimeLogicTest, ABrokenStoredAnchorIsLoggedAndIgnored) {
  // The boot id matches the machine's, so the anchor has to be refused for its unreadable middle
  // field and not for belonging to another boot.
  Engine::PlayerPrefs::SetString(TrustedTime::kAnchorKey, "boot-1|soon|12");
  Engine::LogCapture log;
  TrustedTime trusted(machine_.Sources());
  EXPECT_TRUE(trusted.isRunningOnSystemTime());
  EXPECT_TRUE(log.Contains(TrustedTime::kAnchorKey)) << log.text();
}

TEST_F(DateTimeLogicTest, TheRealTrustedTimeFollowsTheMonotonicClock) {
  TrustedTime trusted(TrustedTime::SystemSources());
  const DateTime before = trusted.UtcNow();
  EXPECT_LE(before, trusted.UtcNow());
  EXPECT_LT((DateTime::DeviceUtcNow() - before).TotalSeconds(), 5.0);

  const std::shared_ptr<Vantiry::Game::IGameTimerDateTime> feeder = DateTimeLogic::shared();
  EXPECT_EQ(&DateTimeLogic::instance(), feeder.get());
  EXPECT_LT((DateTime::DeviceUtcNow() - feeder->UtcNow()).TotalSeconds(), 5.0);
}

TEST(DateTimeParseTest, ReadsTheFixedFormsAndRejectsTheRest) {
  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // Only a text that names a zone yields Utc: 11:30 at +02:00 becomes 09:30. Equality passes
  // between values of different kinds, so the kind is compared on its own.
  const Case cases[] = {
      {"2026-12-26T09:30:00Z", Utc(2026, 12, 26, 9, 30), DateTimeKind::Utc},
      {"2026-12-26T11:30:00+02:00", Utc(2026, 12, 26, 9, 30), DateTimeKind::Utc},
      {"2026-12-26 09:30:15", Utc(2026, 12, 26, 9, 30, 15), DateTimeKind::Unspecified},
      {"2026-12-26T09:30", Utc(2026, 12, 26, 9, 30), DateTimeKind::Unspecified},
      {" 2026-12-26 ", Utc(2026, 12, 26), DateTimeKind::Unspecified},
      {"12/26/2026 09:30:00", Utc(2026, 12, 26, 9, 30), DateTimeKind::Unspecified},
      {"02/29/2024", Utc(2024, 2, 29), DateTimeKind::Unspecified},
  };
  for (const auto& c : cases) {
    const DateTime parsed = DateTimeLogic::Parse(c.text);
    EXPECT_EQ(parsed, c.expected) << c.text;
    EXPECT_EQ(parsed.kind(), c.kind) << c.text;
  }
  // Slash dates are month first, so 26/12/2026 asks for month 26 and fails.
  for (const char* bad : {"", "tomorrow", "2026-13-01", "02/30/2025", "26/12/2026", "2026-12-26 25:00",
                          "2026-12-26 09:30:00 junk"})
    EXPECT_THROW(DateTimeLogic::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
