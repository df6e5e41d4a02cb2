#pragma once

#include <string>

namespace Engine {

// Notifications on the desktop, through a notification service on the session's desktop bus.
// Without a session bus, a service on it, or libnotify in the build, nothing is shown.
class DesktopNotifier {
 public:
  // True when a notification service took the notification.
  static bool Show(const std::string& title, const std::string& body);
  // Whether a notification service answers; asked once per process.
  static bool available();
};

}  // namespace Engine
