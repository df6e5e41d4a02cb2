#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

// Points of a unit's body by its collider's bounds, the unit's own position when it has none: where a
// shot strikes it and where a mark under its feet sits.
namespace BodyPoints {

inline Engine::Vector3 Center(const Engine::Transform& unit) {
  const auto* body = unit.GetComponent<Engine::Collider>();
  return body ? body->bounds().center : unit.position();
}

inline Engine::Vector3 Feet(const Engine::Transform& unit) {
  const auto* body = unit.GetComponent<Engine::Collider>();
  return body ? body->bounds().center - Engine::Vector3{0, body->bounds().extents().y, 0} : unit.position();
}

}  // namespace BodyPoints
