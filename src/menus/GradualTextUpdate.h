#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
}

// A number of the older sprite menus that counts up to its new value, one step each physics step.
class GradualTextUpdate : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void FixedUpdate() override;

  void SetValues(float oldValue, float newValue);

  Engine::Ref<Engine::SpriteText> st;
  bool bUpdateValues = false;
  int32_t showingValue = 0, finalValue = 0;
  int32_t updateScale = 3;
};

// A marker of the older sprite menus' debug objects; it does nothing.
class SPRITEGUIDEBUG : public Engine::Behaviour {};
