#include "ai/KeptUnits.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "units/AttributesController.h"

AttributesController* KeptUnits::UnitOf(const Engine::GameObject& object) {
  // Every entry goes at once when one may be out of date: something came or went somewhere.
  if (!at_.Holds()) {
    entries_.clear();
    at_.Take();
  }
  const Engine::ObjectId id = object.objectId();
  const uint64_t key = (static_cast<uint64_t>(id.index) << 32) | id.generation;
  auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& entry, uint64_t wanted) { return entry.key < wanted; });
  if (at == entries_.end() || at->key != key) {
    at = entries_.insert(at, {key, object.GetComponent<AttributesController>()});
  }
  return at->unit.get();
}
