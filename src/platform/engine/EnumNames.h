#pragma once

#include <string_view>
#include <utility>

namespace Engine {

// Specialise for an enumeration that files name by its members' names:
//   template <> struct EnumNames<Kind> {
//     static constexpr std::pair<std::string_view, Kind> values[] = {{"Hero", Kind::Hero}, ...};
//   };
// Enumerations without names are read and written as numbers.
template <typename E>
struct EnumNames {};

template <typename E>
concept NamedEnum = requires { EnumNames<E>::values; };

}  // namespace Engine
