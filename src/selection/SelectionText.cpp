#include "selection/SelectionText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/engine/EnumNames.h"
#include "platform/text/CaseMapping.h"

std::string SelectionText::TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string SelectionText::ThreeDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", value);
  return text;
}

std::string SelectionText::Format(std::string_view pattern, long long value) {
  std::string text(pattern);
  const std::string number = Number(value);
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
  for (const auto& [text, value] : Engine::EnumNames<CharacterSynergy>::values) {
    if (value == role) name = text;
  }
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}
