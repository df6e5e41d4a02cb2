/*
 * Turns numbers, patterns and role values into the strings that labels and sprites take. Format
 * gets its digits from Number, which passes through LocalDigits, so Persian numerals are produced
 * in one place; the two padding helpers bypass it and keep ASCII digits.
 */
#include "selection/SelectionText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/Constants.h"
#include "platform/engine/EnumNames.h"
#include "platform/text/CaseMapping.h"

std::string SelectionText::TwoDigits(int value) {
  char text[16];
  // The width is a minimum: 123 stays "123".
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string SelectionText::ThreeDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", value);
  return text;
}

namespace {

constexpr size_t kColourCodeLength = 8;

bool IsColourCode(std::string_view text) {
  if (text.size() < kColourCodeLength || text[0] != '[' || text[kColourCodeLength - 1] != ']') return false;
  // Only the six characters between the brackets are tested, in either letter case.
  return std::all_of(text.begin() + 1, text.begin() + kColourCodeLength - 1,
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::string SelectionText::LocalDigits(std::string_view text) {
  if (Constants::LANGUAGE != Constants::LANGUAGES::PERSIAN) return std::string(text);
  // U+06F0 .. U+06F9, the extended Arabic-Indic digits Persian writes.
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t at = 0; at < text.size(); ++at) {
    // A colour code ("[F5AF00]") is markup, not a number: its digits stay as they are.
    if (IsColourCode(text.substr(at))) {
      out += text.substr(at, kColourCodeLength);
      // The loop's own increment adds the eighth character.
      at += kColourCodeLength - 1;
      continue;
    }
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      // Two-byte UTF-8: '7' gives U+06F7, written as DB B7.
      const int code = 0x06F0 + (c - '0');
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += c;
    }
  }
  return out;
}

std::string SelectionText::Format(std::string_view pattern, long long value) {
  std::string text(pattern);
  const std::string number = Number(value);
  // The search resumes after the inserted number, so inserted text is never scanned again.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) {
    text.replace(at, 3, number);
  }
  return text;
}

std::string SelectionText::Upper(std::string_view text) {
  return Engine::CaseMapping::Upper(text);
}

std::string SelectionText::RoleSprite(CharacterSynergy role) {
  std::string name;
  // A value without a name leaves the string empty; if names share a value, the last one wins.
  for (const auto& [text, value] : Engine::EnumNames<CharacterSynergy>::values) {
    if (value == role) name = text;
  }
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}
