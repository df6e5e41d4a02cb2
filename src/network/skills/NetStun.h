#pragma once

class NetAttributesController;

// The stun a networked skill puts on an opponent on this device (Summoning, Dust Devil): a unit
// that is dead, respawning, spawning or not yet started, invisible, on "Morto" or invincible takes
// none; a skill the unit is using is reset first; the unit's graph gets the stun time and "ToStun".
namespace NetStun {
inline constexpr float kStunTime = 2.6f;
void Apply(NetAttributesController* unit, float stunTime = kStunTime);
}  // namespace NetStun
