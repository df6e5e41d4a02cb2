/*
 * Keeps a list of calls to make later by method name and runs those that are due. Schedule checks
 * the method and adds an entry, Cancel only marks entries, and Run erases marked or ownerless ones
 * before and after its pass. Entries are found again by their sequence number, since a running
 * method may change the list.
 */
#include "platform/engine/InvokeScheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {

InvokeScheduler& InvokeScheduler::instance() {
  static InvokeScheduler scheduler;
  return scheduler;
}

void InvokeScheduler::Schedule(Behaviour* owner, const std::string& method, float delaySeconds, float repeatSeconds) {
  const ComponentType* type = ComponentRegistry::instance().TypeOf(*owner);
  if (!type || !type->FindMethod(method)) {
    Debug::LogError("Trying to Invoke method: " + (type ? type->name : std::string("?")) + "." + method +
                    " couldn't be called.", owner->name());
    return;
  }
  // A negative delay counts as 0, and a repeat of 0 or less makes a single call.
  calls_.push_back({Ref<Behaviour>(owner), owner, method, Time::timeAsDouble() + std::max(delaySeconds, 0.0f),
                    std::max(repeatSeconds, 0.0f), nextSequence_++});
}

void InvokeScheduler::Cancel(const Behaviour* owner) {
  for (Call& call : calls_) {
    if (call.ownerAddress == owner) call.cancelled = true;
  }
}

void InvokeScheduler::Cancel(const Behaviour* owner, const std::string& method) {
  for (Call& call : calls_) {
    if (call.ownerAddress == owner && call.method == method) call.cancelled = true;
  }
}

bool InvokeScheduler::IsScheduled(const Behaviour* owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    // The address alone is not enough: a new object may reuse that of a destroyed one, so the Ref
    // must still be alive too.
    return !call.cancelled && call.ownerAddress == owner && call.owner;
  });
}

bool InvokeScheduler::IsScheduled(const Behaviour* owner, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.ownerAddress == owner && call.method == method && call.owner;
  });
}

void InvokeScheduler::Run() {
  const double now = Time::timeAsDouble();
  std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.owner; });
  // Pairs sort by due time, then by sequence, so calls due at the same moment run in the order
  // they were scheduled. Calls added during the pass wait for the next Run.
  std::vector<std::pair<double, uint64_t>> due;
  for (const Call& call : calls_) {
    if (call.due <= now && call.owner->gameObject()->activeInHierarchy()) due.emplace_back(call.due, call.sequence);
  }
  if (due.empty()) return;
  std::sort(due.begin(), due.end());
  // A call may schedule or cancel others: find each by its number again before running it.
  for (const auto& [dueTime, sequence] : due) {
    auto it = std::find_if(calls_.begin(), calls_.end(),
                           [wanted = sequence](const Call& c) { return c.sequence == wanted; });
    if (it == calls_.end() || it->cancelled || !it->owner) continue;
    Behaviour* owner = it->owner.get();
    // Copied because the method may schedule another call, which can move the entries of calls_
    // and leave `it` dangling.
    const std::string method = it->method;
    if (it->repeat > 0) {
      // Moved on before the call, so a Cancel inside the method still counts. Due at 1.0 with a
      // repeat of 0.5, a run at 1.2 sets 1.5; a run at 3.0 sets 3.5.
      it->due += it->repeat;
      if (it->due <= now) it->due = now + it->repeat;  // after a stall, no burst of catch-up calls
    } else {
      it->cancelled = true;
    }
    ComponentRegistry::Call(*owner, method);
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled || !call.owner; });
}

}  // namespace Engine
