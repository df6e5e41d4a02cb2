/*
 * Formats a vector to two decimals; snprintf cuts text too long for the buffer.
 */
#include "platform/base/Vector.h"

#include <cstdio>

namespace Engine {

std::string Vector3::ToString() const {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", x, y, z);
  return text;
}

}  // namespace Engine
