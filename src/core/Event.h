#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantiry {

// A list of subscribers, raised in the order they subscribed. Add returns an id for Remove.
// Subscribers may add or remove others while the event is raised; the raise works on the list
// as it was when it began.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    const int id = nextId_++;
    Writable().emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(int id) {
    if (empty()) return;
    std::erase_if(Writable(), [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { handlers_.reset(); }
  bool empty() const { return !handlers_ || handlers_->empty(); }
  size_t count() const { return handlers_ ? handlers_->size() : 0; }

  // Holding the list keeps it as it was when the raise began: a change made meanwhile writes a
  // copy. Raising costs no copy of the handlers (events are raised every fixed step).
  void Invoke(Args... args) const {
    if (empty()) return;
    const std::shared_ptr<const List> raised = handlers_;
    for (const auto& [id, handler] : *raised) handler(args...);
  }

 private:
  using List = std::vector<std::pair<int, Handler>>;

  // Copies of an event and raises under way share the list until one of them changes it.
  List& Writable() {
    if (!handlers_) handlers_ = std::make_shared<List>();
    else if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
  int nextId_ = 1;
};

}  // namespace Vantiry
