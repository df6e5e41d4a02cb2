#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

class AttributesController;
namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
}  // namespace Engine

// One range volume ("AttackRange", "ViewRange" or a chase range) of a computer-controlled unit:
// contacts with enemies become the unit's graph range events, minions pick their opponents here
// (an enemy tower before anything else), heroes hand their range news to their brain.
class TriggerControllers : public Engine::Behaviour {
 public:
  enum class tipo { Attack = 0, View = 1, Chase = 2 };

  void Reflect(Engine::Reflector& r) override;
  void StartMe();
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
  void FixedUpdate() override;

  Engine::Ref<Engine::BehaviourGraph> behavior;
  int unitLayer = -1, structureLayer = -1;
  float timeToQuitChase = 1;
  float tmpTimeToQuitChase = 0;
  bool bActivated = false;
  tipo range = tipo::Attack;
  int redStructuresLayer = -1, blueStructuresLayer = -1;
  float structureCompensation = 0;

 private:
  AttributesController* unit() const;
  Engine::GameObject* opponent() const;
  void SetOpponent(Engine::GameObject* object);
  void Send(const char* event);
  bool Blocked() const;
  bool DrivenByPlayer() const;
  bool IsEnemy(const Engine::GameObject& object) const;
  bool IsEnemyStructure(const Engine::GameObject& object) const;
  bool IsMinion() const;
  bool TakesTower(const Engine::GameObject& object, bool valid) const;
  void OnView(Engine::GameObject& object, const AttributesController& other);
  void OnAttack(Engine::GameObject& object, const AttributesController& other);
  void CountChase();
  void CheckReach();
  void DropInvalidOpponent();
  void ResetChaseClocks();
  float Radius() const;
};

template <>
struct Engine::EnumNames<TriggerControllers::tipo> {
  static constexpr std::pair<std::string_view, TriggerControllers::tipo> values[] = {
      {"Attack", TriggerControllers::tipo::Attack},
      {"View", TriggerControllers::tipo::View},
      {"Chase", TriggerControllers::tipo::Chase}};
};
