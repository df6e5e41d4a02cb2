/*
 * Provides rounded random draws and easing curves over a progress p, normally from 0 to 1.
 * LerpDamper picks a rising curve by type, and Damper gives its complement, so for the same type
 * and p the two add up to 1 apart from float rounding.
 */
#include "core/MathU.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"

namespace Vantiry {
namespace {
constexpr float kPi = 3.1415927f;
}

int MathU::Random(int min, int max) {
  return Engine::Mathf::RoundToInt(Engine::Random::Range(static_cast<float>(min), static_cast<float>(max)));
}

// Because Random rounds, the end values get half the share of the inner ones: with an even draw
// GotRandom(1, 2) needs a 0, which is a 25% chance and not a third. A range of 0 never succeeds
// when max is not negative, and one above max always does.
bool MathU::GotRandom(int range, int max) { return Random(0, max) < range; }

float MathU::CalcMultiplyFactor(float value) { return 1.0f - std::clamp(value, 0.0f, 1.0f); }

float MathU::EasyInFactor(float p) { return 1.0f - std::cos(p * kPi / 2.0f); }
float MathU::EasyOutFactor(float p) { return std::sin(p * kPi / 2.0f); }
float MathU::EasyInOutFactor(float p) { return p * p * (3.0f - 2.0f * p); }
float MathU::SmootherInOutFactor(float p) { return p * p * p * (p * (6.0f * p - 15.0f) + 10.0f); }
// Stays at 0 for the first half, then climbs linearly: p = 0.75 gives 0.5.
float MathU::HalfOutFactor(float p) { return std::clamp(2.0f * p - 1.0f, 0.0f, 1.0f); }

float MathU::LerpDamper(DamperType type, float p) {
  switch (type) {
    case DamperType::Linear: return p;
    case DamperType::EasyIn: return EasyInFactor(p);
    case DamperType::EasyOut: return EasyOutFactor(p);
    case DamperType::EasyInOut: return EasyInOutFactor(p);
    case DamperType::SmootherInOut: return SmootherInOutFactor(p);
    case DamperType::HalfOut: return HalfOutFactor(p);
  }
  Engine::Debug::LogWarning("LerpDamper: unhandled case");
  return p;
}

float MathU::Damper(DamperType type, float p) {
  switch (type) {
    case DamperType::Linear: return 1.0f - p;
    // One minus the ease-in curve, 1 - (1 - cos), reduces to the cosine itself.
    case DamperType::EasyIn: return std::cos(p * kPi / 2.0f);
    case DamperType::EasyOut: return 1.0f - EasyOutFactor(p);
    case DamperType::EasyInOut: return 1.0f - EasyInOutFactor(p);
    case DamperType::SmootherInOut: return 1.0f - SmootherInOutFactor(p);
    case DamperType::HalfOut: return 1.0f - HalfOutFactor(p);
  }
  Engine::Debug::LogWarning("Damper: unhandled case");
  return 1.0f - p;
}

}  // namespace Vantiry
