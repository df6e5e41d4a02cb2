#pragma once

#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class GameObject;
class Transform;
}  // namespace Engine

// The Sunbird's Rebirth pieces, for the single-player skill and its networked twin: the flare,
// sparkles and fireball on the hero's model, the egg with its fire column and landing hit, and the
// three explosions under the skill object.
struct RebirthParts {
  // Looks every piece up below the hero and below the skill object.
  void FindParts(Engine::Transform* heroRoot, Engine::Transform* skillRoot);
  // The egg and its landing hit, on or off.
  void ShowEgg(bool shown) const;
  // The egg shows with its landing hit and its fire column at its standard size.
  void LayEgg() const;
  // The hatch: the fire column and explosions play, the fireball shows above the hero.
  void Burst() const;

  Engine::Ref<Engine::Transform> effect, yellowPhoenix, rebirthFireBall;
  Engine::Ref<Engine::GameObject> rebirthEgg, hitPivot;
  Engine::Ref<Engine::Animation> fireUp, explosion1, explosion2, explosion3, rebirthEggHit;
};
