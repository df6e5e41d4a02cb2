#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"
#include "units/EffectReach.h"

namespace Engine {
class GameObject;
class Transform;
}

// The selection rings an aiming marker hangs on the units its skill would reach, as every skill's
// aiming feedback handles them: one list of rings per side, used round robin.
namespace SelectionRings {

using Rings = std::vector<Engine::Ref<Engine::Transform>>;
inline constexpr const char* kBlueRing = "SelectionBlue";
inline constexpr const char* kRedRing = "SelectionRed";

// The sides marked for one effect of the skill: an ally effect marks the owner's side, an enemy
// effect the other one; an owner on neither side marks nothing.
void EnableSides(EffectTarget target, int ownerLayer, int blueSide, int redSide, bool& enableBlue, bool& enableRed);
// The skill object's direct children named as rings, in child order.
void Collect(const Engine::Transform& skillObject, Rings& blue, Rings& red);
// Hangs the ring at `index` on the unit and moves `index` to the next ring, back to the first after
// the last: with more units than rings the earliest marked unit loses its ring.
void Hang(const Rings& rings, int& index, Engine::Transform* unit);
// Takes rings back under `holder`, at world position `parked`: all of them, or those whose unit is
// no longer `marked`; a ring already under the holder stays as it is.
void Park(const Rings& rings, Engine::Transform& holder, Engine::Vector3 parked, bool all,
          const std::function<bool(const Engine::Transform& unit)>& marked);

}  // namespace SelectionRings
