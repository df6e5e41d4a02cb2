#pragma once

#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class GameObject;
}

// Places units from their templates when the scene starts and sets them up as the match bootstrap
// does ("FindPathManager", then "AwakeCharacter", heroes with their record, slot, spawn point and
// level), so a scene file alone can hold a fight.
class UnitSpawner : public Engine::Behaviour {
 public:
  struct Entry {
    Engine::TemplateRef unit;
    Engine::Vector3 position;
    float yaw = 0;
    std::string side;  // "BlueSide" or "RedSide" for heroes; empty keeps the template's layers
    int heroSlot = 0;  // heroes: 1.. on blue, -1.. on red
    bool player = false;  // a blue hero the player controls, bound as the match binds the first one
    // Heroes: skill templates in place of the template's first slots, and the levels the slots
    // start at (a test fight with a chosen skill ready).
    std::vector<Engine::TemplateRef> skills{};
    std::vector<int> skillLevels{};

    void Reflect(Engine::Reflector& r);
  };

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  std::vector<Entry> units;
  int heroLevel = 1;
  // The layer given to each unit's minimap marker, so that only a minimap camera sees it; empty keeps
  // the template's.
  std::string markerLayer;
  Engine::Ref<Engine::GameObject> blueSpawn;
  Engine::Ref<Engine::GameObject> redSpawn;
};
