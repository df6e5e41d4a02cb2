#pragma once

#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class RenderComponent;
class Transform;
}

// The glowing blade of the Red Storm's sword ("ultimate_glow_arma"), lit by Charge and Shatter
// Blow: its renderer and its own clip go on and off together.
struct RedStormBlade {
  // Takes the blade below `hero`; both stay null when it is missing.
  void Find(Engine::Transform* hero);
  void Glow(bool on) const;

  Engine::Ref<Engine::RenderComponent> glowWeapon;
  Engine::Ref<Engine::Animation> glowAnimation;
};
