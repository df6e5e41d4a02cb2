#pragma once

#include "platform/base/Vector.h"

// The Red Storm's rules that do not depend on a skill framework, kept once for the single-player
// scripts and their networked twins.
namespace RedStormRules {

// The sword's joint in the hero's model, where its trail, fire, glow and sparkle hang.
inline constexpr const char* kWeapon = "Graphics/root/spine1/spine2/torax/r_cravicle/r_forarm/r_arm/r_hand/joint22/";

// Caladbolg's wave alpha at `speed`: 0.5 at the starting speed, 0 at `least`; 0 when the start is
// not above the least speed.
inline float WaveAlpha(float speed, float least, float original) {
  const float span = original - least;
  return span > 0 ? 0.5f * (speed - least) / span : 0.0f;
}

// The wave's area after a step: wider and deeper by `widen`, its height kept.
inline Engine::Vector3 WidenedWave(Engine::Vector3 scale, float widen) { return {scale.x * widen, scale.y, scale.z * widen}; }

// Shatter Blow's cost to the hero: 15 % of its maximum, but never its last hit point.
inline float ShatterCost(int hpMax) { return -0.15f * static_cast<float>(hpMax); }
inline float ShatterCostKept(float cost, int hpCurrent) {
  return static_cast<float>(hpCurrent) + cost < 1 ? static_cast<float>(1 - hpCurrent) : cost;
}

}  // namespace RedStormRules
