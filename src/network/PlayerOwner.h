#pragma once

#include "control/HeroGraphNames.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine
class NetAttributesController;
class NetInteraction_Chase;

// The half of a networked hero that owns its movement: turns a chase point into the graph's target.
class PlayerOwner : public Engine::Behaviour, public HeroGraphNames {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SetChase(float posX, float PosZ);

  Engine::Ref<Engine::BehaviourGraph> Fsm;
  Engine::Ref<NetInteraction_Chase> interaction_Chase;
  Engine::Ref<NetAttributesController> _attributes;
  bool allPlayers = false;

 private:
  Engine::BehaviourGraph* graph();
  // The marker of a chase point when the graph holds none: made once, then moved.
  Engine::Ref<Engine::GameObject> ownMarker_;
};
