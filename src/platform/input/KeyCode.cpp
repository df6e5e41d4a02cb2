/*
 * Converts between key codes and their lower-case names through one table indexed by the enum's
 * value.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {

namespace {

// A name's position must equal its KeyCode value, so a key added to the enum needs its name at the
// same place here.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "escape", "return", "space", "backspace", "tab", "delete",
    "minus", "equals", "[-]", "[+]",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "up", "down", "left", "right",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "mouse 0", "mouse 1", "mouse 2",
};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Starts at 1 so that "none" is refused like an unknown name instead of being returned as a key.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  // A value outside the table, such as Count, reads as "none".
  return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace Engine
