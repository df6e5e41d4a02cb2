#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

// A list that keeps its first N items in place and only the rest on the heap: what a call takes
// a snapshot of before calling out (receivers of a contact or a message) is mostly one or two.
template <typename T, size_t N>
class SmallList {
 public:
  void Add(T value) {
    if (size_ < N) local_[size_] = std::move(value);
    else extra_.push_back(std::move(value));
    ++size_;
  }
  bool empty() const { return size_ == 0; }
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0; i < size_; ++i) visit(i < N ? local_[i] : extra_[i - N]);
  }

 private:
  std::array<T, N> local_{};
  size_t size_ = 0;
  std::vector<T> extra_;
};

}  // namespace Engine
