#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A clip's mark relayed to an object: OnActivate broadcasts `method` ("Activate" when empty) to
// `objectToActivate` and everything below it.
class AnimationEvent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void OnActivate();

  Engine::Ref<Engine::GameObject> objectToActivate;
  std::string method;
  bool dontSend = false;
};
