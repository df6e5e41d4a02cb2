#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
}

// Tells the unit's graph of an opponent by physical contact with an enemy unit or structure.
class ColliderAttack : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void StartMe();
  void OnCollisionStay(Engine::Collider* other) override;

  int unitLayer = 0, structureLayer = 0;
  Engine::Ref<Engine::BehaviourGraph> behavior;
  std::string opponent = "Opponent";
  std::string onAttackRange = "OnAttackRange";
  int otherLayer = 0;
};
