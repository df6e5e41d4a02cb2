#pragma once

#include <cstdint>

#include "platform/base/Vector.h"

namespace Engine {

// The engine's global random generator. Seeded from entropy unless InitState is called
// (the game's --seed option does so at start-up).
class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t seed();
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [min, max): the maximum is excluded; min when max <= min.
  static int Range(int min, int max);
  static float value();  // [0, 1]
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
};

}  // namespace Engine
