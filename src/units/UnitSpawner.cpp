/*
 * Creates the units listed in a scene and makes them ready to play, all within Start. The work
 * goes in passes over the whole group instead of finishing one unit at a time: create and assign
 * sides, find paths, awaken, set minions walking, level the heroes, apply chosen skill levels, and
 * last move the minimap markers to their layer. Later passes build on what earlier ones left, so
 * their order matters.
 */
#include "units/UnitSpawner.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Layers.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"
#include "units/SkillController.h"

void UnitSpawner::Entry::Reflect(Engine::Reflector& r) {
  r.Field("unit", unit);
  r.Field("position", position);
  r.Field("yaw", yaw);
  r.Field("side", side);
  r.Field("heroSlot", heroSlot);
  r.Field("player", player);
  r.Field("skills", skills);
  r.Field("skillLevels", skillLevels);
}

void UnitSpawner::Reflect(Engine::Reflector& r) {
  r.Field("units", units);
  r.Field("heroLevel", heroLevel);
  r.Field("blueSpawn", blueSpawn);
  r.Field("redSpawn", redSpawn);
  r.Field("markerLayer", markerLayer);
}

void UnitSpawner::Start() {
  std::vector<AttributesController*> spawned, heroes;
  // These pairs point into `units`, so that list must not change before the skill levels are
  // applied below.
  std::vector<std::pair<SkillController*, const Entry*>> chosenSkills;
  for (const Entry& entry : units) {
    // An entry without a template is skipped silently, while one whose object is no unit is logged
    // and its copy destroyed; the remaining entries still go ahead.
    if (!entry.unit) continue;
    const Engine::Quaternion facing = Engine::Quaternion::Euler(0, entry.yaw, 0);
    Engine::GameObject* object = Engine::Object::Instantiate(entry.unit.get(), entry.position, facing);
    auto* unit = object ? object->GetComponent<AttributesController>() : nullptr;
    if (!unit) {
      Engine::Debug::LogError("\"" + entry.unit.path() + "\" is not a unit", "UnitSpawner");
      if (object) Engine::Object::Destroy(object);
      continue;
    }
    // The side comes first because the choice of spawn point below asks which layer the unit is
    // on. An empty side keeps the template's layers.
    if (!entry.side.empty()) unit->SetLayers(entry.side);
    if (object->CompareTag(AttributesController::TAG_HERO)) {
      unit->LoadHeroStats(false);
      unit->heroSlot = entry.heroSlot;
      unit->isPlayer = entry.player;
      // A hero that is not on the blue layer takes the red spawn point.
      Engine::GameObject* spawn = unit->onBlueLayer() ? blueSpawn.get() : redSpawn.get();
      if (spawn) unit->spawnPoint = spawn->transform();
      heroes.push_back(unit);
      if (auto* skills = object->GetComponent<SkillController>(); skills && !(entry.skills.empty() && entry.skillLevels.empty())) {
        // Templates are swapped before the unit is awakened; the levels wait for a later pass. Two
        // skills in an entry replace the first two slots and leave the rest, and surplus skills
        // are ignored.
        for (size_t i = 0; i < entry.skills.size() && i < skills->skillTemplates.size(); ++i) skills->skillTemplates[i] = entry.skills[i];
        chosenSkills.emplace_back(skills, &entry);
      }
    }
    spawned.push_back(unit);
  }
  // By now the whole group exists with its sides set, so a receiver that looks for other units can
  // find them.
  for (auto* unit : spawned) {
    unit->gameObject()->BroadcastMessage("FindPathManager", {},
                                         Engine::SendMessageOptions::DontRequireReceiver);
  }
  for (auto* unit : spawned) unit->AwakeCharacter();
  // A placed minion starts its walk as a wave's does, from where it stands: parked, it would never move.
  for (auto* unit : spawned) {
    if (!unit->gameObject()->CompareTag(AttributesController::TAG_MINION)) continue;
    if (Engine::Rigidbody* body = unit->rigidbody()) body->isKinematic = false;
    // The target is moved onto the unit before the event is sent, so the graph does not start with
    // a target left elsewhere.
    if (unit->target) unit->target->transform()->SetPosition(unit->transform()->position());
    if (Engine::BehaviourGraph* graph = unit->behavior()) graph->SendEvent("Spawn");
    unit->readyToSpawn = false;
  }
  for (auto* hero : heroes) {
    // Maximum hit points follow the level, so the level is set before the hit points are started.
    hero->SetLevel(heroLevel);
    hero->StartHP();
  }
  for (const auto& [skills, entry] : chosenSkills) {
    // Written after SetLevel, so the entry's levels have the last word here. Slots beyond the
    // entry's list keep the level they have.
    for (size_t i = 0; i < entry->skillLevels.size() && i < skills->skillLevels.size(); ++i) {
      skills->skillLevels[i] = entry->skillLevels[i];
    }
  }
  // Without a layer name the markers stay on the layer they came with.
  if (markerLayer.empty()) return;
  const int layer = Engine::LayerMask::NameToLayer(markerLayer);
  // An unknown name yields a negative number, which is no layer to assign. The units are already
  // complete here, so only the markers go without the change.
  if (layer < 0) {
    Engine::Debug::LogError("no layer \"" + markerLayer + "\" for the minimap markers", "UnitSpawner");
    return;
  }
  for (auto* unit : spawned) {
    const HealthManager* health = unit->healthManager.get();
    // Units without a health manager or a marker are passed over.
    if (health && health->mapX) health->mapX->gameObject()->SetLayer(layer);
  }
}
