#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

// How a touch or an aim picks one unit among the colliders near a point, for every control that
// picks by touch (the player's input, skill aiming, their networked twins).
namespace TargetSearch {

inline constexpr float kNoCandidate = 100000;

struct EnemyLayers {
  int units = -1;
  int structures = -1;
};

// A unit on the blue side looks for red units and structures; any other for blue ones.
inline EnemyLayers EnemiesOf(int ownLayer, int blueSide, int redSide, int blueStructures, int redStructures) {
  const bool blue = ownLayer == blueSide;
  return {blue ? redSide : blueSide, blue ? redStructures : blueStructures};
}

// The collider nearest to `point` (by its object's position) among those that `counts`: each must
// be strictly nearer than the best before it, starting from kNoCandidate, so the first found wins
// a tie. `onNearer(collider, distance)` hears every new best; null when none counts.
template <typename Counts, typename OnNearer>
Engine::Collider* Nearest(const std::vector<Engine::Collider*>& colliders, Engine::Vector3 point, Counts counts,
                          OnNearer onNearer) {
  Engine::Collider* nearest = nullptr;
  float best = kNoCandidate;
  for (Engine::Collider* collider : colliders) {
    if (!collider || !counts(*collider)) continue;
    const float distance = Engine::Vector3::Distance(collider->transform()->position(), point);
    if (distance < best) {
      best = distance;
      nearest = collider;
      onNearer(*collider, distance);
    }
  }
  return nearest;
}

template <typename Counts>
Engine::Collider* Nearest(const std::vector<Engine::Collider*>& colliders, Engine::Vector3 point, Counts counts) {
  return Nearest(colliders, point, counts, [](const Engine::Collider&, float) {});
}

}  // namespace TargetSearch
