#pragma once

#include <string>

#include "platform/input/KeyCode.h"

namespace Engine {

// One named axis or button of content/input.json.
struct VirtualAxis {
  enum class Source { Keys, MouseX, MouseY, MouseWheel };
  std::string name;
  Source source = Source::Keys;
  KeyCode positive = KeyCode::None, negative = KeyCode::None;
  KeyCode altPositive = KeyCode::None, altNegative = KeyCode::None;
  float gravity = 3.0f;      // units per second back to rest
  float sensitivity = 3.0f;  // units per second towards a held key; scale for mouse sources
  float dead = 0.001f;
  bool snap = true;          // pressing the opposite key jumps through zero
  float value = 0.0f;        // smoothed value of a key axis
};

}  // namespace Engine
