#include "ai/ColliderUnits.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

AttributesController* ColliderUnits::UnitOf(Engine::Collider& collider) {
  // Every entry goes at once when one may be out of date: a unit came or went somewhere.
  if (!at_.Holds()) {
    entries_.clear();
    at_.Take();
  }
  const Engine::ObjectId id = collider.objectId();
  const uint64_t key = (static_cast<uint64_t>(id.index) << 32) | id.generation;
  auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& entry, uint64_t wanted) { return entry.key < wanted; });
  if (at == entries_.end() || at->key != key) {
    at = entries_.insert(at, {key, collider.gameObject()->GetComponent<AttributesController>()});
  }
  return at->unit.get();
}
