#include "platform/base/Random.h"

#include <cmath>
#include <random>

namespace Engine {

namespace {

struct Generator {
  uint64_t seed;
  std::mt19937_64 engine;
  Generator() : seed(std::random_device{}()), engine(seed) {}
};

// Kept by design: a process starts the generator from entropy, so the point it has reached is as
// good a start as a new one; a seeded run seeds it (InitState).
Generator& State() {
  static Generator generator;
  return generator;
}

// 24 random bits spread over [0, 1] so that both ends can come up.
float UnitInclusive() {
  constexpr uint64_t steps = (1u << 24);
  return static_cast<float>(State().engine() % (steps + 1)) / static_cast<float>(steps);
}

}  // namespace

void Random::InitState(uint64_t seed) {
  State().seed = seed;
  State().engine.seed(seed);
}

uint64_t Random::seed() { return State().seed; }

float Random::value() { return UnitInclusive(); }

float Random::Range(float min, float max) { return min + (max - min) * UnitInclusive(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(State().engine() % span));
}

Vector2 Random::insideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace Engine
