#pragma once

namespace Engine {
class GameObject;
}

// The stun a grabbing skill gives its victim for a time of its own, by the rules of an effect's
// stun: never a unit that is dead, respawning, invincible or invisible; a unit casting a skill
// has that skill reset first.
struct FixedStun {
  static void Apply(Engine::GameObject* unit, float seconds);
};
