#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

class AttributesController;
namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
class SphereCollider;
class Transform;
}  // namespace Engine

// The attack range of the hero the player drives: with tap control an idle hero turns to the
// nearest enemy in reach; it keeps or drops the player's opponent and tells the hero's graph when
// that opponent is in reach ("OnPlayerAttackRange") or has gone ("InvalidOpponent", "SetChase").
// The player's control is reached through its hooks (they do nothing until it installs them).
class TriggerPlayer : public Engine::Behaviour {
 public:
  enum class tipo { Attack = 0 };
  static constexpr const char* OPPONENT = "Opponent";
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* CHASE = "Chase";
  static constexpr const char* IS_VALID = "isValid";
  static constexpr const char* ON_PLAYER_ATTACK_RANGE = "OnPlayerAttackRange";
  static constexpr const char* OUT_OF_RANGE = "OutOfAttackRange";

  void Reflect(Engine::Reflector& r) override;
  void StartMe();
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnOpponentDeath();

  Engine::Ref<Engine::BehaviourGraph> behavior;
  float timeToQuitChase = 1, tmpTimeToQuitChase = 0;
  Engine::Ref<Engine::SphereCollider> _collider;
  int allyUnitLayer = -1, redSideLayer = -1, blueSideLayer = -1, redStructuresLayer = -1, blueStructuresLayer = -1,
      deathLayer = -1;
  float distance = 100000;
  Engine::Ref<Engine::GameObject> nextTarget;
  std::vector<Engine::Ref<Engine::Collider>> enemiesAroundMe, alliesAroundMe;
  Engine::Ref<AttributesController> attributes;
  Engine::Ref<Engine::Transform> myParent;
  bool m_joystick = false;
  tipo range = tipo::Attack;
  int enemyUnitLayer = -1, enemyStructureLayer = -1;
  bool m_pickAnother = false;
  float structureCompensation = 0;

 private:
  Engine::GameObject* opponent() const;
  void Send(const char* event);
  bool InState(const char* state) const;
  bool OnEnemyLayer(const Engine::GameObject& object) const;
  bool Returning() const;
  void TapContact(Engine::GameObject& object);
  void TakeOpponent(Engine::GameObject& object);
  Engine::GameObject* NearestEnemy();
  void DropOpponent();
  static bool Listed(const std::vector<Engine::Ref<Engine::Collider>>& list, const Engine::Collider* collider);
  static void Unlist(std::vector<Engine::Ref<Engine::Collider>>& list, const Engine::Collider* collider);
  float Radius() const;

  int opponentDeathSubscription_ = 0;
};

template <>
struct Engine::EnumNames<TriggerPlayer::tipo> {
  static constexpr std::pair<std::string_view, TriggerPlayer::tipo> values[] = {{"Attack", TriggerPlayer::tipo::Attack}};
};
