#pragma once

#include <string>

#include "config/HeroType.h"

// The network template name of a lobby hero. Every hero type maps to the one template of the first
// hero's networked owner (the transport builds the owner, proxy and creator from it); None and
// any other value map to "none".
class HeroTypeConverter {
 public:
  static constexpr const char* kOwnerTemplate = "01OrcNetOwner";
  static std::string Convert(HeroType hero);
};
