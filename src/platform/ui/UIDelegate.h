#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast notification: subscribers are called in the order added; Add returns a handle
// for Remove. Subscribers may add or remove others while it fires.
template <typename... Args>
class UIDelegate {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }

  void operator()(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) entry.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace Engine
