/*
 * Collects the units touching the sensor's trigger into a friend and an enemy list, and turns
 * those into counts per kind for the Brain on the parent object. AwakeCharacter has to run first,
 * because it resolves the layers that tell friend from enemy. OnTriggerStay then fills the lists,
 * FixedUpdate reports the first listed enemy again, and Update counts, publishes and clears. The
 * brain is given pointers to the lists, which OnDestroy withdraws.
 */
#include "ai/AISensor.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

namespace {

// By handle: a gone entry's handle names no living object, so none reads the objects.
bool Listed(const Brain::Team& team, Engine::GameObject* object) {
  const Engine::ObjectId id = Engine::Ref<Engine::GameObject>(object).id();
  return std::any_of(team.begin(), team.end(),
                     [id](const Engine::Ref<Engine::GameObject>& entry) { return entry.id() == id; });
}

// Null counts as invalid, so the result of a component lookup can be passed in unchecked.
bool ValidUnit(const AttributesController* unit) { return unit && unit->graphIsValid(); }

}  // namespace

// The sensor sits on a child object, so the hero is its parent's object; null when there is no
// parent.
Engine::GameObject* AISensor::hero() const {
  const Engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

Brain* AISensor::FindBrain() const {
  const Engine::GameObject* owner = hero();
  return owner ? owner->GetComponent<Brain>() : nullptr;
}

void AISensor::AwakeCharacter() {
  Engine::GameObject* owner = hero();
  if (!owner) return;
  myLayer = Engine::LayerMask::FromLayer(owner->layer());
  brain = FindBrain();
  const int blue = Engine::LayerMask::NameToLayer("BlueSide");
  const int red = Engine::LayerMask::NameToLayer("RedSide");
  const int blueStructures = Engine::LayerMask::NameToLayer("BlueStructures");
  const int redStructures = Engine::LayerMask::NameToLayer("RedStructures");
  // A hero on neither side's layer leaves the four team layers as they were, -1 at first, and
  // contacts then match no side.
  if (owner->layer() == red) {
    friendUnitLayer = red;
    friendStructureLayer = redStructures;
    enemyUnitLayer = blue;
    enemyStructureLayer = blueStructures;
  } else if (owner->layer() == blue) {
    friendUnitLayer = blue;
    friendStructureLayer = blueStructures;
    enemyUnitLayer = red;
    enemyStructureLayer = redStructures;
  }
  attributes = owner->GetComponent<AttributesController>();
  behavior = attributes ? attributes->behavior() : nullptr;
}

// A disabled sensor is blocked outright; an enabled one whose hero has no graph is not.
bool AISensor::Blocked() const {
  if (!enabled()) return true;
  const Engine::BehaviourGraph* graph = behavior.get();
  return graph && blockingStates_.HasActive(*graph);
}

// While an enemy structure is listed, contacts only re-report it: the first listed structure
// holds the brain's attention until the next frame.
// The entries passed over stay passed over (a tag never changes, a gone entry never comes back),
// so every stay goes on from the first one not yet passed.
bool AISensor::ReportListedStructure() {
  // A list emptied or refilled since by another hand starts over.
  if (passedEnemies_ > enemyTeam.size() || (passedEnemies_ > 0 && enemyTeam[passedEnemies_ - 1].id() != lastPassed_)) {
    passedEnemies_ = 0;
  }
  // With a gone minion, a living minion and a tower listed, the first call moves the index to 2
  // and stops at the tower. Later calls compare only entry 1's id with lastPassed_ and go straight
  // to the tower.
  for (; passedEnemies_ < enemyTeam.size(); ++passedEnemies_) {
    Engine::GameObject* object = enemyTeam[passedEnemies_].get();
    if (object && (object->CompareTag("Nexus") || object->CompareTag(TAG_TOWER))) {
      if (Brain* mind = brain.get()) mind->EnemyInRange(object);
      return true;
    }
    lastPassed_ = enemyTeam[passedEnemies_].id();
  }
  return false;
}

void AISensor::OnTriggerStay(Engine::Collider* other) {
  if (!other || Blocked()) return;
  // Once a structure is listed, every contact ends here, so nothing more is added to either list
  // until they are cleared.
  if (ReportListedStructure()) return;
  Engine::GameObject* object = other->gameObject();
  otherObject = object;
  otherLayer = object->layer();
  Brain* mind = brain.get();
  // The >= 0 test keeps a layer of -1 from matching a side whose own layer is still unset at -1.
  const bool friendly = otherLayer >= 0 && (otherLayer == friendUnitLayer || otherLayer == friendStructureLayer);
  const bool enemy = otherLayer >= 0 && (otherLayer == enemyUnitLayer || otherLayer == enemyStructureLayer);
  if (friendly && !Listed(friendTeam, object)) {
    if (!ValidUnit(AttributesController::Of(object))) return;
    friendTeam.emplace_back(object);
    // These are the brain's counts, which Publish writes, not the list being filled: an enemy
    // first met in this step does not yet hold back the friend report.
    const bool noOpponents =
        mind && mind->totalHeroOpponents < 1 && mind->totalMinionOpponents < 1 && mind->totalTowerOpponents < 1;
    if (noOpponents) mind->FriendInRange(object);
  } else if (enemy && !Listed(enemyTeam, object)) {
    const AttributesController* unit = AttributesController::Of(object);
    if (!ValidUnit(unit)) return;
    enemyTeam.emplace_back(object);
    // An invincible or invisible enemy stays in the list and can be counted; it is only not
    // reported here.
    if (mind && !unit->isInvincible && !unit->isInvisible) mind->EnemyInRange(object);
  }
}

void AISensor::FixedUpdate() {
  // Set before the early return, so that a step that met no enemy still leads Update to publish,
  // bringing old counts down to zero.
  steppedSincePublication_ = true;
  if (enemyTeam.empty()) return;
  Engine::GameObject* first = enemyTeam.front().get();
  if (Brain* mind = brain.get(); mind && first) mind->EnemyInRange(first);
}

void AISensor::Update() {
  // Tried again each frame while there is no brain, in case the hero had none when AwakeCharacter
  // ran.
  if (!brain) brain = FindBrain();
  if (!steppedSincePublication_) return;
  steppedSincePublication_ = false;
  Count();
  Publish();
  // Clearing comes after Count, which reads the lists. The brain's pointers lead to these same
  // lists, so it sees them empty too, while the counts it was given are copies and stay.
  friendTeam.clear();
  enemyTeam.clear();
  passedEnemies_ = 0;
}

void AISensor::Count() {
  totalMinionOpponents = totalMinionFriends = totalHeroFriends = totalHeroOpponents = 0;
  totalTowerFriends = totalTowerOpponents = 0;
  for (const auto& entry : enemyTeam) {
    const Engine::GameObject* object = entry.get();
    if (!object) continue;
    // A tag other than these three adds to no count, so a listed Nexus is reported but not
    // counted.
    if (object->CompareTag(TAG_MINION)) ++totalMinionOpponents;
    else if (object->CompareTag(TAG_HERO)) ++totalHeroOpponents;
    else if (object->CompareTag(TAG_TOWER)) ++totalTowerOpponents;
  }
  const Engine::GameObject* self = hero();
  for (const auto& entry : friendTeam) {
    const Engine::GameObject* object = entry.get();
    if (!object || object == self) continue;
    if (object->CompareTag(TAG_MINION)) ++totalMinionFriends;
    else if (object->CompareTag(TAG_HERO)) ++totalHeroFriends;
    else if (object->CompareTag(TAG_TOWER)) ++totalTowerFriends;
  }
}

void AISensor::Publish() {
  Brain* mind = brain.get();
  if (!mind) return;
  mind->totalMinionOpponents = totalMinionOpponents;
  mind->totalMinionFriends = totalMinionFriends;
  mind->totalHeroFriends = totalHeroFriends;
  mind->totalHeroOpponents = totalHeroOpponents;
  mind->totalTowerFriends = totalTowerFriends;
  mind->totalTowerOpponents = totalTowerOpponents;
  mind->friendTeam = &friendTeam;
  mind->enemyTeam = &enemyTeam;
}

void AISensor::OnDestroy() {
  Brain* mind = brain.get();
  if (!mind) return;
  // Only pointers that still lead to this sensor's lists are withdrawn; lists published by another
  // sensor stay in place.
  if (mind->friendTeam == &friendTeam) mind->friendTeam = nullptr;
  if (mind->enemyTeam == &enemyTeam) mind->enemyTeam = nullptr;
}
