/*
 * Runs the entries of an event list, either by calling a stored function or by sending a named
 * message to a target object, and edits such lists. Functions are not reflected, so they have to
 * be set by code.
 */
#include "platform/ui/EventDelegate.h"

#include "platform/engine/Reflector.h"

namespace Engine {

void EventDelegate::Execute() const {
  // A function takes precedence: when one is set, the target and method name are ignored.
  if (callback) {
    callback();
  } else if (GameObject* object = target.get(); object != nullptr && !methodName.empty()) {
    object->SendMessage(methodName);
  }
}

void EventDelegate::Reflect(Reflector& reflector) {
  reflector.Field("target", target);
  reflector.Field("method", methodName);
  reflector.Field("oneShot", oneShot);
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
  // A callback may change the list (a button's click that clears its own list), so run a copy.
  const std::vector<EventDelegate> snapshot = list;
  bool anyOneShot = false;
  // Since the copy is walked, an entry that an earlier callback removed from the list still runs
  // this time.
  for (const EventDelegate& entry : snapshot) {
    entry.Execute();
    anyOneShot = anyOneShot || entry.oneShot;
  }
  if (anyOneShot) std::erase_if(list, [](const EventDelegate& e) { return e.oneShot; });
}

void EventDelegate::Add(std::vector<EventDelegate>& list, std::function<void()> callback, bool oneShot) {
  list.emplace_back(std::move(callback), oneShot);
}

// The function is taken by value, so clearing the list cannot destroy it even if it came from one
// of the entries.
void EventDelegate::Set(std::vector<EventDelegate>& list, std::function<void()> callback) {
  list.clear();
  list.emplace_back(std::move(callback));
}

void EventDelegate::Remove(std::vector<EventDelegate>& list, GameObject* object, const std::string& method) {
  // Duplicates that match are all removed.
  std::erase_if(list, [&](const EventDelegate& e) { return !e.callback && e.target.get() == object && e.methodName == method; });
}

}  // namespace Engine
