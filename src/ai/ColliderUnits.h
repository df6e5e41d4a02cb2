#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/LookupStamp.h"
#include "platform/engine/Ref.h"

class AttributesController;
namespace Engine {
class Collider;
}  // namespace Engine

// The units of the colliders a trigger volume meets, for a volume asked about the same ones on
// every physics step: each is looked up once and kept while no lookup may have changed (see
// LookupStamp). A collider without a unit is kept as one.
class ColliderUnits {
 public:
  AttributesController* UnitOf(Engine::Collider& collider);

 private:
  struct Entry {
    uint64_t key;  // the collider's object id
    Engine::Ref<AttributesController> unit;
  };
  std::vector<Entry> entries_;  // sorted by key
  Engine::LookupStamp at_;
};
