/*
 * Builds new texts and arrays from pieces that need to live only for the duration of the call.
 */
#include "localization/TextComposition.h"

#include <string>
#include <vector>

Text Join(std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (const std::string_view piece : pieces) joined += piece;
  return Text(std::move(joined));
}

TextArray Values(std::initializer_list<std::string_view> values) {
  std::vector<Text> texts;
  texts.reserve(values.size());
  // Each Text copies its characters, so the result doesn't depend on the views.
  for (const std::string_view value : values) texts.emplace_back(value);
  return std::make_shared<const std::vector<Text>>(std::move(texts));
}

SkillStatsStrings StatLine(const Text& name, std::initializer_list<std::string_view> values) {
  // The label shares the caller's text object, while the values are always new.
  return SkillStatsStrings(name, Values(values));
}

SkillStatsArray StatLines(std::initializer_list<SkillStatsStrings> lines) {
  return std::make_shared<const std::vector<SkillStatsStrings>>(lines);
}

TextArray Texts(std::initializer_list<Text> texts) {
  return std::make_shared<const std::vector<Text>>(texts);
}
