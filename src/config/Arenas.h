#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ArenaInfoLoader.h"

// The arena file's root: ARENAS_DATA / ARENAS / ARENA...
class Arenas {
 public:
  std::vector<ArenaInfoLoader> arenas;

  // Null when the root is not ARENAS_DATA; std::runtime_error for text that does not parse or
  // a value of the wrong form.
  static std::unique_ptr<Arenas> FromXML(const std::string& text);
  std::string ToXML() const;
};
