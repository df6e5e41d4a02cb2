#pragma once

#include <map>
#include <optional>
#include <string>

// Local notifications. The desktop shows none: a request is only kept, by id, with what it asked
// for, so the menus' reminders can be seen in the log and in tests.
class Notification {
 public:
  struct Request {
    int delaySeconds = 0;
    std::string title, message;
  };

  static void SetNotification(int id, int delaySeconds, const std::string& title, const std::string& message);
  static void CancelNotification(int id);
  static std::optional<Request> Requested(int id);
  static void Clear() { requests_.clear(); }

 private:
  static inline std::map<int, Request> requests_;
};
