#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace Engine {

// Hashes a name as a string_view, so that a map keyed by std::string (with std::equal_to<>) is
// searched by a view without making a string: names are looked up every frame.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

}  // namespace Engine
