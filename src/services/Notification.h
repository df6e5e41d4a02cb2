#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

// Local notifications. While the notification option (profile integer kNotificationOnKey) is 1,
// SetNotification keeps one notification per id (a later one replaces it) with its due time,
// title and message, in the store under kStoreKey. When one falls due it is logged
// "Notification ID: TITLE" and shown on the desktop. One that fell due while the game was closed
// is dropped at the next start, logged. Times are the wall clock at start-up moved on by the
// engine's real time, so headless runs keep their own pace.
class Notification {
 public:
  static constexpr const char* kStoreKey = "localNotifications";
  static constexpr const char* kNotificationOnKey = "_notificationOn";

  struct Pending {
    int id = 0;
    int64_t dueMilliseconds = 0;  // since the epoch
    double delaySeconds = 0;      // as asked for
    std::string title;
    std::string message;
  };

  static void SetNotification(int id, double delaySeconds, const std::string& title, const std::string& message);
  static void CancelNotification(int id);
  // At start-up: drops what fell due while the game was closed and starts the clock object.
  static void Start();
  // Shows every notification now due; the clock object calls it each frame.
  static void ShowDue();

  static std::vector<Pending> pending();
  // The kept notification of an id, if any.
  static std::optional<Pending> Requested(int id);
  static int64_t NowMilliseconds();
  // Forgets what was read from the store and the start-up clock (test fixtures).
  static void Reset();
};

// The clock object's component, "_Notifications", kept across scenes.
class NotificationClock : public Engine::Behaviour {
 public:
  void Update() override;
};
