#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/TypeName.h"
#include "platform/engine/EnumNames.h"

namespace Vantiry {

// Flag tests and stepping over enumerations whose members are listed in Engine::EnumNames.
class EnumExtension {
 public:
  // Every bit of `value` set in `variable`. The value must be one declared member, not a
  // combination; a missing variable gives false, a missing value is an argument error.
  template <Engine::NamedEnum E>
  static bool HasFlagVantiry(const std::optional<E>& variable, const std::optional<E>& value) {
    if (!variable) return false;
    if (!value) throw std::invalid_argument("Value cannot be null. (Parameter 'value')");
    if (!IsDeclared(*value)) {
      throw std::invalid_argument("Enumeration type mismatch.  The flag is of type '" + TypeName<E>() +
                                  "', was expecting '" + TypeName<E>() + "'.");
    }
    const uint64_t bits = Unsigned(*value);
    return (Unsigned(*variable) & bits) == bits;
  }

  template <Engine::NamedEnum E>
  static bool HasFlagVantiry(E variable, E value) {
    return HasFlagVantiry<E>(std::optional<E>(variable), std::optional<E>(value));
  }

  // The member after `value` in ascending unsigned order, wrapping to the first; a value that is
  // not a member gives the first.
  template <typename T>
  static T Next(T value) {
    if constexpr (!std::is_enum_v<T>) {
      throw std::invalid_argument("Argument " + FullTypeName(typeid(T)) + " is not an Enum");
    } else {
      static_assert(Engine::NamedEnum<T>, "Next needs Engine::EnumNames of the enumeration");
      std::vector<T> members;
      for (const auto& [name, member] : Engine::EnumNames<T>::values) members.push_back(member);
      std::stable_sort(members.begin(), members.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
      const auto at = std::find(members.begin(), members.end(), value);
      if (at == members.end() || at + 1 == members.end()) return members.front();
      return *(at + 1);
    }
  }

 private:
  template <typename E>
  static uint64_t Unsigned(E value) {
    return static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value));
  }
  template <typename E>
  static bool IsDeclared(E value) {
    for (const auto& [name, member] : Engine::EnumNames<E>::values) {
      if (member == value) return true;
    }
    return false;
  }
};

}  // namespace Vantiry
