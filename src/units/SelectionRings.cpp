/*
 * Marks the units a skill would reach. EnableSides decides which sides to mark, Collect fills one
 * ring list per side, Hang gives rings to units in turn and Park returns them to their holder. The
 * caller keeps the lists and the ring index between calls.
 */
#include "units/SelectionRings.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace SelectionRings {

// The flags are only raised, so calls for several effects add up; clearing them is left to the
// caller.
void EnableSides(EffectTarget target, int ownerLayer, int blueSide, int redSide, bool& enableBlue, bool& enableRed) {
  const bool blueOwner = ownerLayer == blueSide;
  const bool redOwner = ownerLayer == redSide;
  if (target == EffectTarget::AllyTeam) {
    if (blueOwner) enableBlue = true;
    if (redOwner) enableRed = true;
  } else if (target == EffectTarget::EnemyTeam) {
    if (blueOwner) enableRed = true;
    if (redOwner) enableBlue = true;
  }
}

// Appends without clearing, so a second call on the same lists would enter the rings twice.
void Collect(const Engine::Transform& skillObject, Rings& blue, Rings& red) {
  for (int i = 0; i < skillObject.childCount(); ++i) {
    Engine::Transform* child = skillObject.GetChild(i);
    if (child->gameObject()->name() == kBlueRing) blue.emplace_back(child);
    if (child->gameObject()->name() == kRedRing) red.emplace_back(child);
  }
}

void Hang(const Rings& rings, int& index, Engine::Transform* unit) {
  if (rings.empty() || !unit) return;
  Engine::Transform* ring = rings[index % rings.size()].get();
  if (ring) {
    ring->SetParent(unit, false);
    ring->SetLocalPosition(Engine::Vector3::zero());
    ring->SetLocalScale(Engine::Vector3::one());
  }
  // The index moves on even when this ring is gone; with 3 rings, 2 wraps to 0.
  index = (index + 1) % static_cast<int>(rings.size());
}

void Park(const Rings& rings, Engine::Transform& holder, Engine::Vector3 parked, bool all,
          const std::function<bool(const Engine::Transform& unit)>& marked) {
  for (const auto& ring : rings) {
    if (!ring) continue;
    Engine::Transform* unit = ring->parent();
    if (unit == &holder) continue;
    // A ring with no parent has no unit to ask about and is taken back too.
    if (!all && unit && marked(*unit)) continue;
    ring->SetParent(&holder, false);
    ring->SetPosition(parked);
    ring->SetLocalScale(Engine::Vector3::one());
  }
}

}  // namespace SelectionRings
