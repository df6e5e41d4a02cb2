#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine

// One range volume (attack, view or chase) of a computer-controlled networked unit, the networked
// twin of TriggerControllers: bodies that stay inside become the graph's "Opponent" and range
// events; an opponent that leaves, or moves beyond the radius while attacked, is dropped. A
// structure's reach counts its half depth and 0.1 more.
class NetTriggerControllers : public Engine::Behaviour {
 public:
  enum class tipo { Attack = 0, View = 1, Chase = 2 };
  static constexpr float kStructureAllowance = 0.1f;

  void Reflect(Engine::Reflector& r) override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  void StartMe();

  tipo range = tipo::Attack;
  Engine::Ref<Engine::BehaviourGraph> behavior;
  int unitLayer = -1, structureLayer = -1;
  int redStructuresLayer = -1, blueStructuresLayer = -1;
  float timeToQuitChase = 2.5f;
  float tmpTimeToQuitChase = 0;
  bool bActivated = false;
  int otherLayer = -1;
  Engine::Ref<Engine::GameObject> opponent;
  bool isValid = false;
  float structureCompensation = 0;

 private:
  bool OnSide(int layer) const { return layer == unitLayer || layer == structureLayer; }
  bool OwnerIsMinion() const;
  void TakeOpponent(Engine::GameObject* body, const char* event);
  void ViewContact(Engine::GameObject* body, bool otherValid);
  void AttackContact(Engine::GameObject* body, bool otherValid);
  float Radius() const;
};

template <>
struct Engine::EnumNames<NetTriggerControllers::tipo> {
  using T = NetTriggerControllers::tipo;
  static constexpr std::pair<std::string_view, T> values[] = {{"Attack", T::Attack}, {"View", T::View}, {"Chase", T::Chase}};
};
