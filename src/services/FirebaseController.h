#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>

// Start-up and availability of the remote back-end behind event analytics, remote configuration
// and push messaging. The local back-end's dependency check succeeds at once, on the calling
// (main) thread; a test or another back-end installs its own check, whose completion may come on
// any thread or never. A failed check is reported to the makers (SendCriticalForm).
class FirebaseController {
 public:
  enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                                UnavailableOther };
  using Completion = std::function<void(DependencyStatus)>;
  using DependencyCheck = std::function<void(Completion)>;

  static constexpr const char* kBroadcastTopic = "/topics/qz";

  static bool isAvailable();
  // Reports once through onInitialized whether the back-end is usable; nothing at all once a
  // check has succeeded.
  static void InitAsync(std::function<void(bool)> onInitialized);
  static void ToggleMessagingTopicSubscriotion(const std::string& topic, bool value);

  static std::string FCMToken();
  static void SetFCMToken(const std::string& token);
  // The messaging service's notifications: a new token replaces the last; messages are ignored.
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const std::string& message);
  static std::set<std::string> subscribedTopics();

  static void SetDependencyCheck(DependencyCheck check);
  static const char* StatusName(DependencyStatus status);
  // Back to a process that never started the back-end (test fixtures).
  static void Reset();

 private:
  static void OnCheckFinished(DependencyStatus status, const std::function<void(bool)>& onInitialized);
  static void StartMessaging();
};
