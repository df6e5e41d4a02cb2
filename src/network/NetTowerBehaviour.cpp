/*
 * Keeps the lists of enemies in a tower's range and carries out the tower's fall. AwakeCharacter
 * must run before contacts count, since it derives the enemy layer that OnTriggerEnter compares
 * with. Entering bodies are sorted into a hero or a minion list, and OnTriggerExit undoes that and
 * clears any target reference to the body. DestroyTower turns bActive off, which stops both
 * handlers, and swaps the tower for its ruin; Finish then hides the ruin.
 */
#include "network/NetTowerBehaviour.h"

#include <algorithm>

#include "ai/FootprintComponent.h"
#include "ai/TowerBehaviour.h"
#include "network/NetAmmunition.h"
#include "network/NetAttributesController.h"
#include "network/NetHealthManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"

namespace {

void SetUpSound(Engine::AudioSource* sound) {
  if (!sound) return;
  sound->dopplerLevel = 1;
  sound->minDistance = 3;
  sound->maxDistance = 22;
}

}  // namespace

void NetTowerBehaviour::Reflect(Engine::Reflector& r) {
  r.Field("lstAmmunition", lstAmmunition);
  r.Field("totalAmmunition", totalAmmunition);
  r.Field("targetCheckoutInterval", targetCheckoutInterval);
  r.Field("shootingInterval", shootingInterval);
  r.Field("towerStatic", towerStatic);
  r.Field("towerAnim", towerAnim);
  r.Field("isUndestructible", isUndestructible);
  r.Field("matchIndex", matchIndex);
}

void NetTowerBehaviour::AwakeCharacter() {
  myLayer = gameObject()->layer();
  // A volume on "TriggerBlue" looks for red units; one on any other layer looks for blue units.
  enemyLayer = Engine::LayerMask::NameToLayer(Engine::LayerMask::LayerToName(myLayer) == "TriggerBlue" ? "RedSide" : "BlueSide");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  shootTimer = shootingInterval;
  Engine::Transform* tower = transform()->parent();
  const NetAttributesController* unit = tower ? tower->GetComponent<NetAttributesController>() : nullptr;
  // Stored with its sign turned, so a unit damage of 40 becomes -40. Without a parent unit it
  // keeps its default of 0.
  if (unit) damage = -unit->damage;
  NetAmmunition::FillPool(lstAmmunition, totalAmmunition);
  if (auto* range = GetComponent<Engine::SphereCollider>()) maxRange = range->radius;
  attackSound = GetComponent<Engine::AudioSource>();
  destroyTower = towerAnim ? towerAnim->GetComponent<Engine::AudioSource>() : nullptr;
  SetUpSound(attackSound.get());
  SetUpSound(destroyTower.get());
}

void NetTowerBehaviour::OnTriggerEnter(Engine::Collider* other) {
  if (!enabled() || !other) return;
  Engine::GameObject* body = other->gameObject();
  // Recorded before the filters, so it holds the layer of the last body that entered, even if that
  // body was not an enemy.
  otherLayer = body->layer();
  // A unit without the hero tag goes into the minion list, whatever other tag it has.
  if (!bActive || otherLayer != enemyLayer || !body->GetComponent<NetAttributesController>()) return;
  (body->CompareTag(NetAttributesController::TAG_HERO) ? heroesTargets : minionsTargets).emplace_back(body->transform());
}

void NetTowerBehaviour::RemoveFirst(std::vector<Engine::Ref<Engine::Transform>>& list, const Engine::Transform* body) {
  // Removes one entry at most. OnTriggerEnter adds an entry per contact, so a body that entered
  // with two colliders needs two exits to leave the list.
  const auto found = std::find_if(list.begin(), list.end(), [body](const auto& entry) { return entry.get() == body; });
  if (found != list.end()) list.erase(found);
}

void NetTowerBehaviour::OnTriggerExit(Engine::Collider* other) {
  // Unlike entering, leaving is handled even while the component is disabled, so the lists do not
  // keep bodies that left in the meantime.
  if (!other || !bActive) return;
  const Engine::Transform* body = other->transform();
  if (mainTarget.get() == body) mainTarget = nullptr;
  if (heroAttackerTarget.get() == body) heroAttackerTarget = nullptr;
  RemoveFirst(minionsTargets, body);
  RemoveFirst(heroesTargets, body);
}

void NetTowerBehaviour::DestroyTower() {
  if (isUndestructible) return;
  if (destroyTower && AudioManager::instance) AudioManager::instance->Play(destroyTower.get());
  // From here on both trigger handlers return early, and the lists stay as they are at this
  // moment.
  bActive = false;
  if (Engine::Camera* camera = Engine::Camera::main()) camera->Shake(0.5f, 0.5f);
  Engine::Transform* tower = transform()->parent();
  const auto* health = tower ? tower->GetComponent<NetHealthManager>() : nullptr;
  healthBar = health ? health->healthBarObject() : nullptr;
  if (healthBar) healthBar->SetActive(false);
  TowerBehaviour::ShowRuin(towerStatic.get(), towerAnim.get());
  // Everything above works without a parent; the steps below change the tower object itself and
  // need one.
  if (!tower) return;
  // Contacts compare layers, so the move takes the fallen tower off its side's layer;
  // NetTriggerPlayer also reads this layer as dead.
  tower->gameObject()->SetLayer(mortoLayer);
  for (FootprintComponent* footprint : tower->gameObject()->GetComponentsInChildren<FootprintComponent>(true)) {
    footprint->SetEnabled(false);
  }
  if (Engine::Transform* marker = tower->Find("plane_minimap")) {
    if (auto* renderer = marker->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
}

void NetTowerBehaviour::Finish() {
  if (!towerAnim) return;
  // Only the renderers are switched off; the object and its audio source, which plays the
  // destruction sound, are left alone.
  for (auto* renderer : towerAnim->GetComponentsInChildren<Engine::RenderComponent>(true)) renderer->SetEnabled(false);
}
