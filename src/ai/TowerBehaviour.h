#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

class Ammunition;
class AttributesController;
namespace Engine {
class AudioSource;
class Collider;
class GameObject;
class RenderComponent;
class Transform;
}  // namespace Engine

// The weapon of a tower, on the tower's range object (a child whose sphere trigger is the firing
// range and whose layer tells the side). Minions in range are shot before heroes, in turn; a target
// is picked every 0.5 s and a pooled shot fired every 0.5 s.
class TowerBehaviour : public Engine::Behaviour {
 public:
  enum class Target { None = 0, Minion = 1, Hero = 2 };

  static inline std::vector<Engine::Ref<TowerBehaviour>> allTowers;
  static inline bool lateUpdate = false;
  // Whether any tower of the scene aims at the player's current hero.
  static bool targetingHero();

  void Reflect(Engine::Reflector& r) override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void AwakeCharacter();
  void DestroyTower();
  void Finish();
  void OnRefreshDamage();

  bool bActive = true;
  bool m_targetingHero = false;
  Engine::Ref<Engine::Transform> mainTarget;
  Engine::Ref<AttributesController> attributes;
  Engine::Ref<Engine::Transform> heroAttackerTarget;
  std::vector<Engine::Ref<Engine::Transform>> minionsTargets, heroesTargets;
  std::vector<Engine::Ref<Ammunition>> lstAmmunition;
  int totalAmmunition = 10;
  int myLayer = 0;
  Target target = Target::None;
  Engine::Ref<Engine::Transform> Shooter;
  float damage = 0;
  float targetCheckoutInterval = 0.5f, shootingInterval = 0.5f;
  float checkoutTimer = 0, shootTimer = 0;
  int shootIndex = 0;
  bool hasShot = false;
  Engine::Ref<Engine::RenderComponent> rangeIndicatorRenderer;
  float maxRange = 0;
  int enemyLayer = 0, otherLayer = 0, mortoLayer = 0;
  Engine::Ref<Engine::GameObject> radial, towerStatic, towerAnim, healthBar;
  Engine::TemplateRef rangeIndicator;
  Engine::Ref<Engine::AudioSource> attackSound, destroyTower;
  bool isUndestructible = false;
  Engine::Ref<Engine::Collider> m_collider;

  // The intact model's renderers off, the ruin's on with its animations played and "Activate"
  // sent to it; the networked tower falls the same way.
  static void ShowRuin(Engine::GameObject* intact, Engine::GameObject* ruin);

 private:
  void MakeRangeIndicator();
  void MakeAmmunitionPool();
  void Retarget();
  bool NeedsRetarget() const;
  void RequeueMainTarget();
  bool Fire();
  bool FireAt(Engine::Transform* aim);
  void RefreshIndicator();
  static void Requeue(std::vector<Engine::Ref<Engine::Transform>>& queue, Engine::Transform* unit);
  static bool Invisible(const Engine::Transform* unit);
  void HideWreck();

  int damageSubscription_ = -1;
};
