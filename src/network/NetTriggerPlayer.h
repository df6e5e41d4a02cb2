#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
class SphereCollider;
class Transform;
}  // namespace Engine
class NetAttributesController;

// The acquisition volume of the player's networked hero, the networked twin of TriggerPlayer: an
// idle hero takes the nearest valid enemy in its radius, a chase ends when the opponent comes back
// in, an attacked opponent beyond the radius (a structure counts its half depth) is chased, and an
// opponent no longer valid or dead is dropped where the hero stands.
class NetTriggerPlayer : public Engine::Behaviour {
 public:
  static constexpr const char* OPPONENT = "Opponent";
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* CHASE = "Chase";
  static constexpr const char* IS_VALID = "isValid";
  static constexpr const char* ON_PLAYER_ATTACK_RANGE = "OnPlayerAttackRange";
  static constexpr const char* OUT_OF_RANGE = "OutOfAttackRange";

  void FixedUpdate() override;
  void OnTriggerStay(Engine::Collider* other) override;

  // Wires the volume; the hero's set-up is expected to call it before the volume is used.
  void StartLayer();
  void SetNetFeedback(Engine::GameObject* opp) {}

  Engine::Ref<Engine::BehaviourGraph> behavior;
  Engine::Ref<NetAttributesController> attributes;
  Engine::Ref<Engine::Transform> myParent;
  Engine::Ref<Engine::SphereCollider> _collider;
  int unitLayer = -1, structureLayer = -1;
  int blueSideLayer = -1, redSideLayer = -1, blueStructuresLayer = -1, redStructuresLayer = -1;
  int otherLayer = -1;
  float distance = 100000;
  Engine::Ref<Engine::GameObject> nextTarget;
  std::vector<Engine::Collider*> objectsAroundMe;
  float tmpDist = 0;
  float tmpTimeToQuitChase = 0;
  float structureCompensation = 0;

 private:
  bool InState(const char* state) const;
  bool Valid(const Engine::GameObject& body) const;
  bool Dead(const Engine::GameObject& body) const;
  bool OnTargetSide(int layer) const { return layer == unitLayer || layer == structureLayer; }
  float Radius() const;
  void DropOpponent();
  void TakeNearest();
};
