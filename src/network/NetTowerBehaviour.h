#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine
class NetAmmunition;

// A tower of a networked match, on its range volume (a child of the tower), the networked twin of
// TowerBehaviour: it records the enemy minions and heroes inside its range and plays the ruin.
// It picks no target and fires nothing: the pool and the firing intervals are prepared for the
// server side, which this build does not have.
class NetTowerBehaviour : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void AwakeCharacter();
  // Entry points of the tower's graph and its ruin animation.
  void DestroyTower();
  void Finish();

  bool bActive = true;
  std::vector<Engine::Ref<Engine::Transform>> minionsTargets, heroesTargets;
  Engine::Ref<Engine::Transform> mainTarget, heroAttackerTarget;
  std::vector<Engine::Ref<NetAmmunition>> lstAmmunition;
  int totalAmmunition = 10;
  float damage = 0;
  float maxRange = 0;
  int myLayer = -1, enemyLayer = -1, otherLayer = -1, mortoLayer = -1;
  float targetCheckoutInterval = 0.5f, shootingInterval = 0.5f;
  float shootTimer = 0, checkoutTimer = 0;
  int shootIndex = 0;
  bool hasShot = false;
  Engine::Ref<Engine::GameObject> towerStatic, towerAnim, healthBar;
  Engine::Ref<Engine::AudioSource> attackSound, destroyTower;
  bool isUndestructible = false;
  int matchIndex = -2;

 private:
  static void RemoveFirst(std::vector<Engine::Ref<Engine::Transform>>& list, const Engine::Transform* body);
};
