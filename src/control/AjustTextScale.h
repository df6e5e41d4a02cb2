#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// Forces a text's local scale to `size` after the toolkit has laid it out: every frame until the
// scale once differs and is set, and once more 0.15 s after start.
class AjustTextScale : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;
  void Apply();

  Engine::Vector3 size{1, 1, 1};
};
