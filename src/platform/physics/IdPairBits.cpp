/*
 * Stores each pair as two mirrored bits in a square table, so that a row lists all partners of its
 * id. Set and ClearId change both bits together and count the pair once; Grow widens the table
 * when an added id does not fit.
 */
#include "platform/physics/IdPairBits.h"

#include <algorithm>
#include <bit>

namespace Engine {

void IdPairBits::Set(int a, int b, bool on) {
  if (a < 0 || b < 0 || a == b) return;
  const auto first = static_cast<size_t>(a), second = static_cast<size_t>(b);
  // Only adding enlarges the table; a pair beyond it cannot be held, so removing one is already
  // done.
  if (on) Grow(std::max(first, second) + 1);
  else if (std::max(first, second) >= ids_) return;
  // Keeps count_ right when a pair is added or removed twice.
  if (Test(a, b) == on) return;
  Flip(first, second, on);
  Flip(second, first, on);
  count_ = on ? count_ + 1 : count_ - 1;
}

void IdPairBits::ClearId(int id) {
  const auto row = static_cast<size_t>(id);
  if (id < 0 || row >= ids_) return;
  for (size_t word = 0; word < stride_; ++word) {
    // Walks the set bits of a copy of the word, dropping the lowest each time; bit 6 of word 1 is
    // partner 70. Flip clears the mirror bit in the partner's row, and this row's word is zeroed
    // afterwards.
    for (uint64_t bits = bits_[row * stride_ + word]; bits != 0; bits &= bits - 1) {
      Flip(word * 64 + static_cast<size_t>(std::countr_zero(bits)), row, false);
      --count_;
    }
    bits_[row * stride_ + word] = 0;
  }
}

void IdPairBits::Clear() {
  std::fill(bits_.begin(), bits_.end(), 0);
  count_ = 0;
}

void IdPairBits::Flip(size_t row, size_t column, bool on) {
  uint64_t& word = bits_[row * stride_ + column / 64];
  const uint64_t bit = uint64_t{1} << (column % 64);
  word = on ? word | bit : word & ~bit;
}

void IdPairBits::Grow(size_t ids) {
  if (ids <= ids_) return;
  const size_t stride = std::max(stride_, (ids + 63) / 64);
  if (stride != stride_) {
    // Room for twice the ids, so that a growing crowd copies the rows seldom.
    const size_t wider = std::max(stride, 2 * stride_);
    // Holds wider * 64 rows of wider words. Going from stride 1 to 65 ids needs stride 2, which
    // gives 128 rows and 256 words.
    std::vector<uint64_t> bits(wider * wider * 64, 0);
    // Rows are copied one by one because each starts at a new offset under the wider stride.
    for (size_t row = 0; row < ids_; ++row)
      std::copy_n(bits_.begin() + static_cast<std::ptrdiff_t>(row * stride_), stride_,
                  bits.begin() + static_cast<std::ptrdiff_t>(row * wider));
    bits_.swap(bits);
    stride_ = wider;
  }
  // Within the same stride this is all that is needed: the further rows and columns are already
  // allocated and zero.
  ids_ = ids;
}

}  // namespace Engine
