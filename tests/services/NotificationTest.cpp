/*
 * Schedules local notifications by a delay in seconds and reads the log to see which are shown,
 * replaced, cancelled or dropped. Entries live in a pending list and, as JSON, under a PlayerPrefs
 * key, from which Start picks them up again.
 */
#include <gtest/gtest.h>

#include "config/LiveProfile.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/Notification.h"
#include "services/ServicesFixture.h"

namespace {

class NotificationTest : public ServicesFixture {
 protected:
  static void SwitchOn(bool on) { LiveProfile().Save(Notification::kNotificationOnKey, on ? 1 : 0, true); }
};

TEST_F(NotificationTest, ShownWhenDueOnlyWhileTheOptionIsOn) {
  // The option has not been switched on yet, so the request is refused here and never becomes
  // pending.
  Notification::SetNotification(1, 1.0, "Chest ready", "");
  EXPECT_TRUE(Notification::pending().empty());

  SwitchOn(true);
  Engine::LogCapture log;
  Notification::SetNotification(1, 5.0, "Old title", "");
  Notification::SetNotification(1, 1.0, "Chest ready", "");  // the same id replaces
  Notification::SetNotification(2, 1.5, "Free chest", "");
  Notification::CancelNotification(2);
  ASSERT_EQ(Notification::pending().size(), 1u);
  Seconds(0.5f);
  EXPECT_FALSE(log.Contains("Notification 1"));
  // This brings the total to 1.5 s, past the 1.0 s of the first notification and up to the 1.5 s
  // at which the cancelled one would have come.
  Seconds(1.0f);
  EXPECT_EQ(log.Count("Notification 1: Chest ready"), 1);
  EXPECT_FALSE(log.Contains("Old title"));
  EXPECT_FALSE(log.Contains("Free chest"));
  EXPECT_TRUE(Notification::pending().empty());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Notification::kStoreKey), "[]");
}

TEST_F(NotificationTest, OneDueWhileClosedIsDroppedAtTheNextStart) {
  const int64_t now = Notification::NowMilliseconds();
  // Entry 3 was due a second ago, entry 4 is due in a minute and the last one is malformed, so
  // only entry 4 may survive.
  Engine::PlayerPrefs::SetString(Notification::kStoreKey,
                                 R"([{"id": 3, "due": )" + std::to_string(now - 1000) +
                                     R"(, "title": "Missed", "message": ""},
                                     {"id": 4, "due": )" + std::to_string(now + 60000) +
                                     R"(, "title": "Later", "message": ""}, {"id": "bad"}])");
  // Reset followed by Start plays a new launch over the stored text.
  Notification::Reset();
  Engine::LogCapture log;
  Notification::Start();
  EXPECT_TRUE(log.Contains("Notification 3 dropped: due while the game was closed (Missed)"));
  EXPECT_TRUE(log.Contains("a stored notification is not {id, due, title, message}; dropped"));
  ASSERT_EQ(Notification::pending().size(), 1u);
  EXPECT_EQ(Notification::pending()[0].title, "Later");
  Seconds(1.0f);
  EXPECT_FALSE(log.Contains("Notification 3: Missed"));
}

}  // namespace
