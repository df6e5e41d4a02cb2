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
  // The number in the digits of the text language: Persian writes its own (U+06F0 on).
  static std::string Number(long long value) { return LocalDigits(std::to_string(value)); }
  // The text with its ASCII digits in the language's digits; other languages keep them.
  static std::string LocalDigits(std::string_view text);
  // The pattern with "{0}" replaced by the number.
  static std::string Format(std::string_view pattern, long long value);
  static std::string Upper(std::string_view text);
  // A role's sprite: its name in lower case ("nature").
  static std::string RoleSprite(CharacterSynergy role);
};
