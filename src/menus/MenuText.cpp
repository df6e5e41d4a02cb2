/*
 * Fills a number into a label's pattern, then shapes the whole text once.
 */
#include "menus/MenuText.h"

#include "economy/StoreText.h"

std::string MenuText::Shaped(std::string_view text) { return StoreText::Shaped(text); }

std::string MenuText::Format(std::string_view pattern, long long value) {
  std::string text(pattern);
  const std::string number = std::to_string(value);
  // Searching resumes after the inserted digits: "{0}/{0}" with 12 gives "12/12".
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) {
    text.replace(at, 3, number);
  }
  return Shaped(text);
}
