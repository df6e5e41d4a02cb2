#include "platform/physics/PairSet.h"

namespace Engine {

size_t PairSet::SlotOf(uint64_t key) const {
  // The pairs' halves are small numbers: mixing spreads them over the whole table.
  uint64_t h = key * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return static_cast<size_t>(h) & (slots_.size() - 1);
}

bool PairSet::Contains(uint64_t key) const {
  if (size_ == 0 || key == kEmpty) return false;
  for (size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    if (slots_[slot] == key) return true;
    if (slots_[slot] == kEmpty) return false;
  }
}

bool PairSet::Insert(uint64_t key) {
  if (key == kEmpty) return false;
  if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
  size_t slot = SlotOf(key);
  for (; slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1))
    if (slots_[slot] == key) return false;
  slots_[slot] = key;
  ++size_;
  return true;
}

bool PairSet::Erase(uint64_t key) {
  if (size_ == 0 || key == kEmpty) return false;
  const size_t mask = slots_.size() - 1;
  size_t hole = SlotOf(key);
  while (slots_[hole] != key) {
    if (slots_[hole] == kEmpty) return false;
    hole = (hole + 1) & mask;
  }
  // Pull back the keys after the hole that would not be found past it any more.
  for (size_t next = (hole + 1) & mask; slots_[next] != kEmpty; next = (next + 1) & mask) {
    const size_t home = SlotOf(slots_[next]);
    // Whether home lies cyclically in (hole, next]: then the key may stay where it is.
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = kEmpty;
  --size_;
  return true;
}

size_t PairSet::EraseIf(const std::function<bool(uint64_t)>& test) {
  std::vector<uint64_t> doomed;
  for (const uint64_t key : slots_)
    if (key != kEmpty && test(key)) doomed.push_back(key);
  for (const uint64_t key : doomed) Erase(key);
  return doomed.size();
}

void PairSet::ForEach(const std::function<void(uint64_t)>& visit) const {
  for (const uint64_t key : slots_)
    if (key != kEmpty) visit(key);
}

void PairSet::Clear() {
  slots_.clear();
  size_ = 0;
}

void PairSet::Grow() {
  std::vector<uint64_t> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, kEmpty);
  size_ = 0;
  for (const uint64_t key : old)
    if (key != kEmpty) Insert(key);
}

}  // namespace Engine
