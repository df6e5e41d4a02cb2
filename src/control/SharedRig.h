#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Makes its object's skinned mesh deform with the skeleton of `target`'s skinned mesh, once at
// start: bones the target has by name are swapped for the target's.
class SharedRig : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  Engine::Ref<Engine::GameObject> target;
};
