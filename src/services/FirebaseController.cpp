/*
 * Runs a dependency check once asked, records its outcome and, on success, turns on messaging with
 * a token and a broadcast topic. InitAsync starts the check, OnCheckFinished takes the result, and
 * isAvailable is what other code asks before using the back-end. The state belongs to the process:
 * two atomics hold availability, and one mutex guards the token and the topics. A replacement
 * check has to be installed before InitAsync to be used.
 */
#include "services/FirebaseController.h"

#include <exception>
#include <mutex>

#include "platform/base/Log.h"
#include "services/AnalyticsController.h"

namespace {

constexpr const char* kLogContext = "Firebase";

// Availability needs both values. OnCheckFinished writes the status first, so on a first success a
// reader that sees m_initialized set also finds Available.
std::atomic<bool> m_initialized{false};
std::atomic<FirebaseController::DependencyStatus> m_status{FirebaseController::DependencyStatus::UnavailableOther};

// Built on first use, so it is ready even for calls made during static initialisation.
std::mutex& StateMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& TokenStore() {
  static std::string token;
  return token;
}

// The local messaging service has one device, and so one token.
std::string LocalMessagingToken() { return "local-messaging-device"; }

std::set<std::string>& Topics() {
  static std::set<std::string> topics;
  return topics;
}

FirebaseController::DependencyCheck& Check() {
  static FirebaseController::DependencyCheck check;
  return check;
}

// Completes inside the call, so with this check onInitialized has already run when InitAsync
// returns.
void LocalCheck(const FirebaseController::Completion& complete) {
  complete(FirebaseController::DependencyStatus::Available);
}

}  // namespace

bool FirebaseController::isAvailable() {
  return m_initialized.load() && m_status.load() == DependencyStatus::Available;
}

void FirebaseController::InitAsync(std::function<void(bool)> onInitialized) {
  // A call after success returns without calling onInitialized. After a failed check the flag is
  // still false, so a new call checks again.
  if (m_initialized.load()) return;
  // A copy is run, so replacing the stored check meanwhile does not destroy the one being
  // executed. An empty one selects LocalCheck.
  DependencyCheck check = Check() ? Check() : DependencyCheck(LocalCheck);
  try {
    // The callback is captured by value because the completion may come after InitAsync has
    // returned.
    check([onInitialized](DependencyStatus status) { OnCheckFinished(status, onInitialized); });
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("the dependency check could not start: ") + error.what(), kLogContext);
    AnalyticsController::SendCriticalForm(error.what());
    if (onInitialized) onInitialized(false);
  }
}

void FirebaseController::OnCheckFinished(DependencyStatus status, const std::function<void(bool)>& onInitialized) {
  m_status = status;
  if (status != DependencyStatus::Available) {
    const std::string report = std::string("[Firebase] Could not resolve all Firebase dependencies: ") + StatusName(status);
    Engine::Debug::LogError(report, kLogContext);
    AnalyticsController::SendCriticalForm(report);
  } else {
    // Must be set before StartMessaging: the topic subscription there returns early while
    // isAvailable is false, and the broadcast topic would be lost.
    m_initialized = true;
    StartMessaging();
  }
  if (onInitialized) onInitialized(isAvailable());
}

// The local messaging service hands out its token at once; received messages are ignored.
void FirebaseController::StartMessaging() {
  OnTokenReceived(LocalMessagingToken());
  ToggleMessagingTopicSubscriotion(kBroadcastTopic, true);
}

void FirebaseController::OnTokenReceived(const std::string& token) { SetFCMToken(token); }
void FirebaseController::OnMessageReceived(const std::string&) {}

// A request made while the back-end is unavailable is dropped, not queued. Subscribing twice or
// leaving an unknown topic changes nothing.
void FirebaseController::ToggleMessagingTopicSubscriotion(const std::string& topic, bool value) {
  if (!isAvailable()) return;
  std::lock_guard lock(StateMutex());
  if (value) {
    Topics().insert(topic);
  } else {
    Topics().erase(topic);
  }
}

std::string FirebaseController::FCMToken() {
  std::lock_guard lock(StateMutex());
  return TokenStore();
}

void FirebaseController::SetFCMToken(const std::string& token) {
  std::lock_guard lock(StateMutex());
  TokenStore() = token;
}

// Returns a copy, so the caller can walk it without holding the lock.
std::set<std::string> FirebaseController::subscribedTopics() {
  std::lock_guard lock(StateMutex());
  return Topics();
}

void FirebaseController::SetDependencyCheck(DependencyCheck check) { Check() = std::move(check); }

const char* FirebaseController::StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void FirebaseController::Reset() {
  // Availability goes first, so new topic requests are turned away before the sets are emptied.
  m_initialized = false;
  m_status = DependencyStatus::UnavailableOther;
  std::lock_guard lock(StateMutex());
  TokenStore().clear();
  Topics().clear();
  Check() = {};
}
