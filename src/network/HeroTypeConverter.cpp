/*
 * Gives hero values 0 to 12 one shared template name.
 */
#include "network/HeroTypeConverter.h"

std::string HeroTypeConverter::Convert(HeroType hero) {
  return static_cast<uint8_t>(hero) < 13 ? kOwnerTemplate : "none";
}
