/*
 * Enlarges a match that is already running and counts what happens in it. Join grows both minion
 * pools through GrowPool, keeps a reference to the pooled minions of both sides, retunes the wave
 * spawner and then lets AddHeroes describe four more heroes. MinionsInPlay reads the references
 * gathered by Join and so gives zero until a Join has succeeded. The two death counts read the
 * statistics of the current match instead and need no StressFight object.
 */
#include "StressFight.h"

#include <string>

#include "ai/SpawnMinion.h"
#include "config/MapInfoLoader.h"
#include "flow/AIStats.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"
#include "units/UnitSpawner.h"

namespace Bench {

namespace {

// Waves this far apart take half of each side's pool: a minion back from the dead walks again soon.
constexpr float kWaveSeconds = 5;

// Null both when no object has this name and when the object carries no SpawnMinion; Join answers
// false to either.
SpawnMinion* Waves() {
  Engine::GameObject* object = Engine::GameObject::Find("SpawnController");
  return object ? object->GetComponent<SpawnMinion>() : nullptr;
}

}  // namespace

bool StressFight::Join(SceneInitializer& match) {
  SpawnMinion* waves = Waves();
  if (!waves || !match.aiStats) return false;
  for (const bool blue : {true, false}) {
    const int pool = static_cast<int>((blue ? match.aiStats->blueMinions : match.aiStats->redMinions).size());
    // GrowPool gets the shortfall, not the target: with 30 a side wanted and 12 in the pool it
    // makes 18. A pool that is already larger gives a negative number, and the loop there makes
    // none.
    if (!GrowPool(match, *waves, blue, minionsPerSide_ - pool)) return false;
  }
  // Gathered after both pools have grown, so the list holds the match's own minions as well as the
  // added ones.
  for (const auto& minion : match.aiStats->blueMinions) minions_.push_back(minion);
  for (const auto& minion : match.aiStats->redMinions) minions_.push_back(minion);
  waves->SetMaxMinions(minionsPerSide_);
  waves->m_spawnDelay = kWaveSeconds;
  waves->timerToSpawn = kWaveSeconds;  // the first wave on the next frame
  AddHeroes();
  return true;
}

// Made as the bootstrap makes its pool: parked far away, woken, and readied by its graph.
bool StressFight::GrowPool(SceneInitializer& match, SpawnMinion& waves, bool blue, int extra) {
  const auto& pool = blue ? match.aiStats->blueMinions : match.aiStats->redMinions;
  // The first minion of the pool lends its type and level to the new ones, so an empty pool fails
  // even when nothing has to be added. This points at the unit itself, not at the list's element,
  // and so stays good when emplace_back below moves the list's storage.
  const AttributesController* model = pool.empty() ? nullptr : pool.front().get();
  const auto minion =
      Engine::Resources::LoadTemplate("Minions/" + (blue ? MapInfoLoader::minionMeleeId : MapInfoLoader::enemyMinionMeleeId));
  if (!minion || !model) return false;
  for (int i = 0; i < extra; ++i) {
    Engine::GameObject* object =
        Engine::Object::Instantiate(minion.get(), SceneInitializer::kMinionPark, Engine::Quaternion::identity());
    auto* unit = object ? object->GetComponent<AttributesController>() : nullptr;
    if (!unit) return false;
    // The factor multiplies the scale the template came with. A template without this child, or
    // without the minimap marker, is left as it is.
    if (Engine::Transform* graphics = object->transform()->Find("Graphics"))
      graphics->SetLocalScale(graphics->localScale() * SceneInitializer::scaleModifier);
    if (Engine::Transform* marker = object->transform()->Find("x_minimap"))
      marker->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Minimap"));
    match.AddIgnoreCollision(object->GetComponent<Engine::Collider>());
    object->SetName(blue ? "MinionBlue" : "MinionRed");
    unit->characterType = model->characterType;
    unit->SetLevel(model->levelCurrent);
    match.ApplyGlobalBuff(object);
    object->BroadcastMessage("FindPathManager", {}, Engine::SendMessageOptions::DontRequireReceiver);
    object->BroadcastMessage("AwakeCharacter", {}, Engine::SendMessageOptions::DontRequireReceiver);
    (blue ? match.aiStats->blueMinions : match.aiStats->redMinions).emplace_back(unit);
    // The unit has to be in both lists: the side's pool, which Join sizes and reads, and the wave
    // spawner's own list of minions.
    waves.totalMinions.emplace_back(unit);
  }
  return true;
}

// Fills the list of a UnitSpawner instead of instantiating the heroes here. The pairs stand six
// units apart along x, at 29 and 35, with opposite yaws; blue takes slots 4 and 5, red the same
// numbers negated.
void StressFight::AddHeroes() {
  auto* spawner = Engine::GameObject::Create("StressFightHeroes")->AddComponent<UnitSpawner>();
  spawner->heroLevel = 3;
  spawner->blueSpawn = Engine::GameObject::Find("BlueSpawn1");
  spawner->redSpawn = Engine::GameObject::Find("RedSpawn1");
  const auto add = [&](const std::string& name, Engine::Vector3 at, float yaw, const std::string& side, int slot) {
    spawner->units.push_back({Engine::Resources::LoadTemplate("Heroes/" + name), at, yaw, side, slot});
  };
  add("05MindEater", {29, 0, 25.5f}, 90, "BlueSide", 4);
  add("12Giant", {29, 0, 27}, 90, "BlueSide", 5);
  add("09GhostEmperor", {35, 0, 25.5f}, -90, "RedSide", -4);
  add("11ElectricDemon", {35, 0, 27}, -90, "RedSide", -5);
}

int StressFight::MinionsInPlay() const {
  int count = 0;
  for (const auto& minion : minions_) {
    const AttributesController* unit = minion.get();
    // A null reference, a minion waiting in the pool and one without health left all add nothing.
    count += unit && !unit->readyToSpawn && unit->hpCurrent > 0 ? 1 : 0;
  }
  return count;
}

// Adds up both sides. Without a match or its statistics the answer is zero, so a caller need not
// check for either first.
int StressFight::HeroDeaths() {
  const SceneInitializer* match = SceneInitializer::instance();
  const AIStats* stats = match ? match->aiStats.get() : nullptr;
  return stats ? stats->GetMatchDeadBlueHero() + stats->GetMatchDeadRedHero() : 0;
}

int StressFight::MinionDeaths() {
  const SceneInitializer* match = SceneInitializer::instance();
  const AIStats* stats = match ? match->aiStats.get() : nullptr;
  return stats ? stats->GetMatchDeadBlueMinion() + stats->GetMatchDeadRedMinion() : 0;
}

}  // namespace Bench
