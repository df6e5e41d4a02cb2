#include "economy/StoreText.h"

#include "config/Constants.h"
#include "platform/text/ArabicShaper.h"

std::string StoreText::Shaped(std::string_view text) {
  if (Constants::LANGUAGE != Constants::LANGUAGES::PERSIAN) return std::string(text);
  return Engine::ArabicShaper::Shape(text);
}
