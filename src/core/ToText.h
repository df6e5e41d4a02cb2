#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/EnumNames.h"

namespace Vantiry {

// The text of a value as the library's dumps show it: booleans as "True"/"False", named
// enumerations by name, records by their ToString().
template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (Engine::NamedEnum<T>) {
      for (const auto& [name, member] : Engine::EnumNames<T>::values) {
        if (member == value) return std::string(name);
      }
    }
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

}  // namespace Vantiry
