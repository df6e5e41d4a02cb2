#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/LookupStamp.h"
#include "platform/engine/Ref.h"

class AttributesController;
namespace Engine {
class GameObject;
}  // namespace Engine

// The units of objects asked about again and again (those inside a trigger volume, a hero's
// friends and enemies in sight): each is looked up once and kept while no lookup may have
// changed (see LookupStamp). An object without a unit is kept as one.
class KeptUnits {
 public:
  AttributesController* UnitOf(const Engine::GameObject& object);

 private:
  struct Entry {
    uint64_t key;  // the object's id
    Engine::Ref<AttributesController> unit;
  };
  std::vector<Entry> entries_;  // sorted by key
  Engine::LookupStamp at_;
};
