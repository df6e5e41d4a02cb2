#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GhostEmperorEternalArmy;

// The Eternal Army's trigger volume reports the colliders that enter and leave it.
class TriggerSendMessage : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  Engine::Ref<GhostEmperorEternalArmy> go;
  std::string onEnterMessage, onExitMessage;
};
