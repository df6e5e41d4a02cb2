#include "menus/MenuText.h"

#include "config/Constants.h"
#include "platform/text/ArabicShaper.h"

namespace {

// U+06F0 .. U+06F9, the extended Arabic-Indic digits Persian writes.
std::string PersianDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      const int code = 0x06F0 + (c - '0');
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string MenuText::Shaped(std::string_view text) {
  if (Constants::LANGUAGE != Constants::LANGUAGES::PERSIAN) return std::string(text);
  return Engine::ArabicShaper::Shape(PersianDigits(text));
}

std::string MenuText::Format(std::string_view pattern, long long value) {
  std::string text(pattern);
  const std::string number = std::to_string(value);
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) {
    text.replace(at, 3, number);
  }
  return Shaped(text);
}
