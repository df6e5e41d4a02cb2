#pragma once

#include <string>
#include <string_view>

#include "config/CharacterSynergy.h"

// Numbers, ids and sprite names as the selection screens write them into labels and sprites.
class SelectionText {
 public:
  // 4 -> "04", and "004".
  static std::string TwoDigits(int value);
  static std::string ThreeDigits(int value);
  static std::string Number(long long value) { return std::to_string(value); }
  // The pattern with "{0}" replaced by the number.
  static std::string Format(std::string_view pattern, long long value);
  static std::string Upper(std::string_view text);
  // A role's sprite: its name in lower case ("nature").
  static std::string RoleSprite(CharacterSynergy role);
};
