#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// A symmetric set of pairs of small ids, a bit a pair: a row of bits for each id. Testing a pair
// reads one word, and the pairs of one id lie together, where a hashed set of pairs reads a slot
// anywhere in a table that grows with the square of a crowd.
class IdPairBits {
 public:
  bool Test(int a, int b) const {
    const auto row = static_cast<size_t>(a), column = static_cast<size_t>(b);
    if (row >= ids_ || column >= ids_) return false;
    return (bits_[row * stride_ + column / 64] >> (column % 64)) & 1u;
  }
  void Set(int a, int b, bool on);
  // Takes the id out of every pair.
  void ClearId(int id);
  void Clear();
  bool empty() const { return count_ == 0; }

 private:
  void Grow(size_t ids);
  void Flip(size_t row, size_t column, bool on);

  std::vector<uint64_t> bits_;
  size_t stride_ = 0;  // words a row
  size_t ids_ = 0;     // rows, and bits a row in use: stride_ * 64 at most
  size_t count_ = 0;   // pairs held
};

}  // namespace Engine
