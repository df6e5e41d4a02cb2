/*
 * Stateless float helpers for clamping, interpolation, wrapping and angles. The angle functions
 * build on Repeat, which maps values of either sign into one period.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Scalar helpers in the form the game's tuning code expects (degrees, clamped lerps).
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = std::numeric_limits<float>::epsilon();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // std::clamp requires min <= max.
  static float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
  static int Clamp(int value, int min, int max) { return std::clamp(value, min, max); }
  static float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they give 0. Reversed ends work: 4 between 10 and 0
    // gives 0.6.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target here prevents overshooting.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static float Repeat(float t, float length) {
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, 4 stays 4 in the period of 6 and folds back to 2.
    return length - std::fabs(t - length);
  }
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the shorter way round: 350 to 10 wraps -340 to 20.
    return delta > 180.0f ? delta - 360.0f : delta;
  }
  // The result is not wrapped; 350 to 10 ends at 370.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the values, with a fixed floor for those near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flattens both ends: 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  // Rounds half to even, as the game's rounding of damage and prices expects.
  static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
};

}  // namespace Engine
