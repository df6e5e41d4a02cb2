#pragma once

#include <functional>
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
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& [id, handler] : snapshot) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace Vantiry
