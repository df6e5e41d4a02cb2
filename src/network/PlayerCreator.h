#pragma once

#include "network/PlayerOwner.h"

class NetAIStats;

// Data of a networked hero's creation, with no behaviour of its own.
class PlayerCreator : public Engine::Behaviour, public HeroGraphNames {
 public:
  static constexpr float MAX_TIMEOUT = 30;
  static constexpr float MAX_TIME_WAIT = 10;

  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<Engine::BehaviourGraph> Fsm;
  Engine::Ref<NetInteraction_Chase> interaction_Chase;
  Engine::Ref<NetAttributesController> _attributes;
  bool isStarted = false, canStart = false;
  float timeToStart = 0, timeOut = 0;
  Engine::Ref<NetAIStats> netAIStats;
};
