#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// A set of packed pairs, open-addressed: a lookup reads one slot or a few neighbours, where a node
// set chases a pointer per entry. A crowd whose units all ignore each other asks it for every pair
// of them that meets.
class PairSet {
 public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  bool Contains(uint64_t key) const;
  // False when the key was there already / was not there.
  bool Insert(uint64_t key);
  bool Erase(uint64_t key);
  // Erases the keys the test holds for; how many went.
  size_t EraseIf(const std::function<bool(uint64_t)>& test);
  void ForEach(const std::function<void(uint64_t)>& visit) const;
  void Clear();

 private:
  // No pair packs to it: the smaller half of a pair is never all ones.
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  size_t SlotOf(uint64_t key) const;
  void Grow();

  std::vector<uint64_t> slots_;  // a power of two in size, at most three quarters full
  size_t size_ = 0;
};

}  // namespace Engine
