#pragma once

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

// How the networked mode writes its texts.
namespace NetText {

// Latin letters in upper case, as the HUD's older labels show names and messages.
inline std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A float in its shortest usual form: whole numbers without a point, others with up to seven
// significant digits ("300", "12.5").
inline std::string Float(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace NetText
