#pragma once

#include <string>
#include <string_view>

// The one way numbers and composed texts reach the menu's labels: in Persian they take the
// Persian digits and the right-to-left letter forms; in every other language they pass unchanged.
class MenuText {
 public:
  static std::string Shaped(std::string_view text);
  static std::string Number(long long value) { return Shaped(std::to_string(value)); }
  // The pattern with "{0}" replaced by the number, shaped.
  static std::string Format(std::string_view pattern, long long value);
};
