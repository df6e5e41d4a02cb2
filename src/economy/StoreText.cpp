#include "economy/StoreText.h"

#include "config/Constants.h"
#include "platform/text/ArabicShaper.h"
#include "selection/SelectionText.h"

std::string StoreText::Shaped(std::string_view text) {
  if (Constants::LANGUAGE != Constants::LANGUAGES::PERSIAN) return std::string(text);
  // Persian writes its own digits, as the menus' other numbers are.
  return Engine::ArabicShaper::Shape(SelectionText::LocalDigits(text));
}
