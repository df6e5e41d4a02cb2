#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class Reflector;
}

namespace Loot {

// One chest definition. `name` is a key of the chest-name table; a chest that names a drop
// table opens from it instead of its loot tables.
struct LootChest {
  std::string name;
  uint8_t id = 0;
  uint8_t spriteId = 0;
  std::string dropTableId;
  bool canBeForced = false;
  int32_t openSecconds = 0;

  // "id.name", for analytics texts.
  std::string idName() const { return std::to_string(id) + "." + name; }
  void Reflect(Engine::Reflector& reflector);
};

}  // namespace Loot
