/*
 * Shows desktop notifications through libnotify, or reports false where the build lacks it. Show
 * first asks available(), whose one-time probe also initialises the library, so the notification
 * calls do not run before that.
 */
#include "platform/notify/DesktopNotifier.h"

#include <cstdlib>

#include "platform/base/Log.h"

#if defined(BRIGHTMARCH_HAVE_LIBNOTIFY)
#include <libnotify/notify.h>
#endif

namespace Engine {
namespace {

constexpr const char* kLogContext = "DesktopNotifier";
constexpr const char* kApplicationName = "Brightmarch";

#if defined(BRIGHTMARCH_HAVE_LIBNOTIFY)
// Without a session bus, asking would start one on its own; a headless run must not.
bool AskService() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') return false;
  if (!notify_is_initted() && !notify_init(kApplicationName)) return false;
  // Asking for the server's details needs a reply, so a bus with no notification service is
  // noticed here. The name is allocated for the caller, and g_free accepts the null left by a
  // failed call.
  char* name = nullptr;
  const bool answered = notify_get_server_info(&name, nullptr, nullptr, nullptr);
  if (answered) Debug::Log(std::string("notifications shown by ") + (name ? name : "a desktop service"), kLogContext);
  g_free(name);
  return answered;
}
#else
bool AskService() { return false; }
#endif

}  // namespace

bool DesktopNotifier::available() {
  // The first answer holds for the whole process, so a service that starts or stops later does not
  // change it. The initialisation of a local static is thread-safe.
  static const bool answers = AskService();
  return answers;
}

bool DesktopNotifier::Show(const std::string& title, const std::string& body) {
  if (!available()) return false;
#if defined(BRIGHTMARCH_HAVE_LIBNOTIFY)
  NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  // The error may be unset even on failure, hence the fallback text.
  if (!shown) Debug::LogWarning(std::string("the desktop did not show a notification: ") + (error ? error->message : "?"), kLogContext);
  if (error) g_error_free(error);
  // Gives up the reference from notify_notification_new; without this each call would leak an
  // object.
  g_object_unref(G_OBJECT(notification));
  return shown;
#else
  return false;
#endif
}

}  // namespace Engine
