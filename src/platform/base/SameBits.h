#pragma once

#include <cstring>
#include <type_traits>

namespace Engine {

// Whether two values hold the same bits. What is kept because its inputs did not change compares
// them this way: 0 and -0 are equal numbers but may give answers of different signs, and the same
// bits always give the same answer.
template <typename T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace Engine
