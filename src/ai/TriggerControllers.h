#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphStateSet.h"
#include "platform/graph/GraphVariableCache.h"

class AttributesController;
namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
class SphereCollider;
}  // namespace Engine

// One range volume ("AttackRange", "ViewRange" or a chase range) of a computer-controlled unit:
// contacts with enemies become the unit's graph range events, minions pick their opponents here
// (an enemy tower before anything else), heroes hand their range news to their brain.
class TriggerControllers : public Engine::Behaviour {
 public:
  enum class tipo { Attack = 0, View = 1, Chase = 2 };

  void Reflect(Engine::Reflector& r) override;
  void StartMe();
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  uint32_t TriggerStayLayers() const override;
  void FixedUpdate() override;

  Engine::Ref<Engine::BehaviourGraph> behavior;
  int unitLayer = -1, structureLayer = -1;
  float timeToQuitChase = 1;
  float tmpTimeToQuitChase = 0;
  bool bActivated = false;
  tipo range = tipo::Attack;
  int redStructuresLayer = -1, blueStructuresLayer = -1;
  float structureCompensation = 0;  // the opponent's half-size and the allowance, as last counted

 private:
  // A unit inside the volume, looked up once when it enters.
  struct InRange {
    uint64_t key;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<AttributesController> unit;
  };
  static uint64_t Key(const Engine::Collider& collider);
  void ForgetDestroyed();
  std::vector<InRange>::iterator Find(uint64_t key);

  AttributesController* unit() const;
  [[gnu::noinline]] AttributesController* FindUnit() const;
  AttributesController* UnitInRange(Engine::Collider& other);
  AttributesController* TakeInRange(Engine::Collider& other);
  AttributesController* ReleaseInRange(Engine::Collider& other);
  Engine::GameObject* opponent() const;
  // Null for a graph without the variable.
  Engine::GameObject* OpponentIn(const Engine::BehaviourGraph& graph) const;
  void SetOpponent(Engine::GameObject* object);
  void Send(const char* event);
  bool Blocked(const Engine::BehaviourGraph* graph) const;
  bool Idle(const Engine::BehaviourGraph& graph, const Engine::GameObject& object) const;
  bool DrivenByPlayer() const;
  bool IsEnemy(const Engine::GameObject& object) const;
  bool IsEnemyStructure(const Engine::GameObject& object) const;
  bool IsMinion() const;
  bool TakesTower(const Engine::GameObject& object, bool valid) const;
  void OnView(const Engine::BehaviourGraph& graph, Engine::GameObject& object, const AttributesController& other);
  void OnAttack(const Engine::BehaviourGraph& graph, Engine::GameObject& object, const AttributesController& other);
  void CountChase(const Engine::BehaviourGraph& graph);
  void CheckReach(const Engine::BehaviourGraph& graph);
  void DropInvalidOpponent(const Engine::BehaviourGraph& graph);
  void ResetChaseClocks();
  // What the fixed step looks up on the volume and on its opponent.
  struct Found {
    Engine::Ref<Engine::Collider> opponentCollider;
    Engine::Ref<AttributesController> opponentUnit;
    Engine::Ref<Engine::SphereCollider> sphere;
  };
  const Found& FoundFor(const Engine::GameObject& target) const;

  // The unit the volume belongs to, found once: the volume never changes hands.
  mutable Engine::Ref<AttributesController> self_;
  Engine::GraphVariableCache opponent_{"Opponent"};
  // The states asked about on every stay, by the graph's state index.
  Engine::GraphStateSet blockingStates_{"Stun", "Skill", "Skill Anticipation", "Dead"};
  Engine::GraphStateSet chaseState_{"Chase"};
  Engine::GraphStateSet attackState_{"Attack"};
  // Sorted by the collider's object id: a stay call costs a short search, however crowded the
  // volume, and reads no object until it has found its entry.
  std::vector<InRange> inRange_;
  size_t nextHint_ = 0;  // where the next stay's entry likely is
  size_t forgetAbove_ = kForgetAbove;
  mutable Engine::KeptLookup<Engine::GameObject, Found> found_;
  static constexpr size_t kForgetAbove = 64;
};

template <>
struct Engine::EnumNames<TriggerControllers::tipo> {
  static constexpr std::pair<std::string_view, TriggerControllers::tipo> values[] = {
      {"Attack", TriggerControllers::tipo::Attack},
      {"View", TriggerControllers::tipo::View},
      {"Chase", TriggerControllers::tipo::Chase}};
};
