#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace VantiryDetail {
// Enumerations and integers hash to their numeric value, as the library's keys expect.
template <typename T>
uint32_t KeyHash(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<uint32_t>(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<uint32_t>(value);
  } else {
    return static_cast<uint32_t>(std::hash<T>()(value));
  }
}
}  // namespace VantiryDetail

// The library's pair record, used as a composite dictionary key.
template <typename T1, typename T2>
struct Tuple {
  Tuple(T1 first, T2 second) : key1(first), key2(second) {}

  T1 key1;
  T2 key2;

  bool operator==(const Tuple& other) const { return key1 == other.key1 && key2 == other.key2; }
  // The 32-bit wrapping sum of the two hashes.
  uint32_t GetHashCode() const { return VantiryDetail::KeyHash(key1) + VantiryDetail::KeyHash(key2); }
};

template <typename T1, typename T2>
struct std::hash<Tuple<T1, T2>> {
  size_t operator()(const Tuple<T1, T2>& tuple) const { return tuple.GetHashCode(); }
};
