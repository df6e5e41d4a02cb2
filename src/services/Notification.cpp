/*
 * Keeps a list of timed notifications, mirrors it in PlayerPrefs as JSON and shows each one when
 * its time comes. Kept is the gateway to the list: its first call loads the store and drops what
 * is overdue, and later calls return the same list. SetNotification and CancelNotification change
 * the list and store it at once. A persistent NotificationClock object calls ShowDue from its
 * Update, so without that object nothing is shown. Loading, scheduling and checking all take their
 * time from NowMilliseconds.
 */
#include "services/Notification.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ServicesHooks.h"

namespace {

constexpr const char* kLogContext = "Notification";

// Two readings taken together, from which later times are derived. With 1000000 ms at engine time
// 5.0 s, engine time 7.5 s gives 1002500 ms.
struct Clock {
  int64_t epochAtStart = 0;
  double realtimeAtStart = 0;
};

struct NotificationState {
  std::optional<Clock> clock;
  // No value means the store has not been read yet; an empty list means it was read and holds
  // nothing.
  std::optional<std::vector<Notification::Pending>> pending;
  Engine::Ref<NotificationClock> host;
};

NotificationState& State() {
  static NotificationState state;
  return state;
}

int64_t WallMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<Notification::Pending> ReadOne(const Engine::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto id = entry.find("id");
  const auto due = entry.find("due");
  const auto title = entry.find("title");
  const auto message = entry.find("message");
  // The id and due time must be whole numbers, so an id of 1.5 rejects the entry. The delay is
  // optional: when absent or not a number it reads as 0 and the entry still counts.
  if (id == entry.end() || !id->is_number_integer() || due == entry.end() || !due->is_number_integer() ||
      title == entry.end() || !title->is_string() || message == entry.end() || !message->is_string())
    return std::nullopt;
  const auto delay = entry.find("delay");
  const double delaySeconds = delay != entry.end() && delay->is_number() ? delay->get<double>() : 0.0;
  return Notification::Pending{id->get<int>(), due->get<int64_t>(), delaySeconds, title->get<std::string>(),
                               message->get<std::string>()};
}

std::vector<Notification::Pending> Load() {
  std::vector<Notification::Pending> pending;
  const std::string text = Engine::PlayerPrefs::GetString(Notification::kStoreKey);
  // Nothing stored is the normal first run, so it returns before the parser and logs no error.
  if (text.empty()) return pending;
  const Engine::Json json = Engine::ParseJson(text, Notification::kStoreKey);
  if (!json.is_array()) {
    Engine::Debug::LogError(std::string("stored notifications (") + Notification::kStoreKey +
                                ") are not a JSON list; none kept",
                            kLogContext);
    return pending;
  }
  for (const auto& entry : json) {
    // Entries are judged one by one, so a malformed one does not cost the rest. It stays in the
    // stored text until the next Store rewrites the list.
    if (auto one = ReadOne(entry)) pending.push_back(std::move(*one));
    else Engine::Debug::LogWarning("a stored notification is not {id, due, title, message}; dropped", kLogContext);
  }
  return pending;
}

void Store(const std::vector<Notification::Pending>& pending) {
  Engine::Json list = Engine::Json::array();
  for (const auto& one : pending)
    list.push_back({{"id", one.id},
                    {"due", one.dueMilliseconds},
                    {"delay", one.delaySeconds},
                    {"title", one.title},
                    {"message", one.message}});
  // Rewrites the whole list under the names ReadOne looks up, so the two must change together.
  // Saving at once keeps a scheduled notification even if the process ends abruptly.
  Engine::PlayerPrefs::SetString(Notification::kStoreKey, list.dump());
  Engine::PlayerPrefs::Save();
}

// The first use in a process is the start: what fell due meanwhile was never shown, and goes.
std::vector<Notification::Pending>& Kept() {
  NotificationState& state = State();
  // The overdue check below runs once per process, or again after Reset. Later calls must skip it,
  // or notifications falling due during play would be dropped instead of shown.
  if (state.pending) return *state.pending;
  state.pending = Load();
  const int64_t now = Notification::NowMilliseconds();
  // Moves the entries still to come to the front, in their old order, and returns where the
  // overdue ones begin. One due exactly now counts as overdue.
  const auto overdue = std::stable_partition(state.pending->begin(), state.pending->end(),
                                             [now](const auto& one) { return one.dueMilliseconds > now; });
  for (auto it = overdue; it != state.pending->end(); ++it)
    Engine::Debug::Log("Notification " + std::to_string(it->id) + " dropped: due while the game was closed (" +
                           it->title + ")",
                       kLogContext);
  // The store is written only if something was dropped.
  if (overdue != state.pending->end()) {
    state.pending->erase(overdue, state.pending->end());
    Store(*state.pending);
  }
  return *state.pending;
}

void EnsureClock() {
  NotificationState& state = State();
  // One host serves all notifications. It is created again only when the reference no longer holds
  // one, and is kept over scene changes so that checking goes on.
  if (state.host) return;
  Engine::GameObject* host = Engine::GameObject::Create("_Notifications");
  state.host = host->AddComponent<NotificationClock>();
  Engine::Object::DontDestroyOnLoad(host);
}

}  // namespace

int64_t Notification::NowMilliseconds() {
  NotificationState& state = State();
  // The wall clock is read once, at the first call. Changing the system time during play therefore
  // neither delays nor hastens a notification.
  if (!state.clock) state.clock = Clock{WallMilliseconds(), Engine::Time::realtimeAsDouble()};
  return state.clock->epochAtStart +
         static_cast<int64_t>((Engine::Time::realtimeAsDouble() - state.clock->realtimeAtStart) * 1000.0);
}

void Notification::SetNotification(int id, double delaySeconds, const std::string& title, const std::string& message) {
  // The option guards new requests only: those already kept are still shown after it is switched
  // off, unless they are cancelled.
  if (ServicesHooks::profile().getInt(kNotificationOnKey) != 1) return;
  std::vector<Pending>& pending = Kept();
  std::erase_if(pending, [id](const Pending& one) { return one.id == id; });
  // A negative delay counts as 0, which makes the notification due at the next ShowDue. A delay of
  // 2.5 adds 2500 ms.
  const double delay = std::max(delaySeconds, 0.0);
  pending.push_back({id, NowMilliseconds() + static_cast<int64_t>(delay * 1000.0), delay, title, message});
  Store(pending);
  EnsureClock();
}

void Notification::CancelNotification(int id) {
  std::vector<Pending>& pending = Kept();
  // An id that is not kept changes nothing and causes no write.
  if (std::erase_if(pending, [id](const Pending& one) { return one.id == id; }) > 0) Store(pending);
}

void Notification::Start() {
  // Called for its effect, the load and the dropping of overdue entries; the list itself is not
  // needed here.
  Kept();
  EnsureClock();
}

void Notification::ShowDue() {
  std::vector<Pending>& pending = Kept();
  const int64_t now = NowMilliseconds();
  const auto due = std::stable_partition(pending.begin(), pending.end(),
                                         [now](const Pending& one) { return one.dueMilliseconds > now; });
  if (due == pending.end()) return;
  // The due entries are copied out, removed and stored before any is shown, so an interruption
  // while showing does not bring them back at the next start. They appear in list order, not by
  // due time.
  const std::vector<Pending> shown(due, pending.end());
  pending.erase(due, pending.end());
  Store(pending);
  for (const Pending& one : shown) {
    Engine::Debug::Log("Notification " + std::to_string(one.id) + ": " + one.title);
    Engine::DesktopNotifier::Show(one.title, one.message);
  }
}

// Returns a copy, so a caller can neither alter the list nor be left with a reference that later
// changes invalidate.
std::vector<Notification::Pending> Notification::pending() { return Kept(); }

std::optional<Notification::Pending> Notification::Requested(int id) {
  for (const Pending& one : Kept())
    if (one.id == id) return one;
  return std::nullopt;
}

void Notification::Reset() {
  NotificationState& state = State();
  // The stored text is untouched: the next use reads it again, takes a new clock start and drops
  // what is overdue by then.
  state.clock.reset();
  state.pending.reset();
  state.host = nullptr;
}

void NotificationClock::Update() { Notification::ShowDue(); }
