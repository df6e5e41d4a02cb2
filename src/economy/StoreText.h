#pragma once

#include <string>
#include <string_view>

// Texts of the store's labels: numbers and composed texts pass the Arabic-script shaping, which
// changes them only while Persian is the language.
struct StoreText {
  static std::string Shaped(std::string_view text);
  static std::string Number(long long value) { return Shaped(std::to_string(value)); }
};
