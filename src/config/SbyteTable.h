#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A table keyed by a signed byte that keeps insertion order (the arena list and the stage list
// are shown in file order).
template <typename V>
class SbyteTable {
 public:
  using Entry = std::pair<int8_t, V>;

  // False, and nothing added, when the key is already present.
  bool Add(int8_t key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  const V* Find(int8_t key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(int8_t key) { return const_cast<V*>(static_cast<const SbyteTable&>(*this).Find(key)); }
  bool Contains(int8_t key) const { return Find(key) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
