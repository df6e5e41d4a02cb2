#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UISprite;
}

// Shows one hero on a pedestal. Until the 3D altar exists the hero's portrait stands for the
// model; number 255 is the random-hero marker, which shows no portrait (the slot shows its own marker).
class HeroModelAltar : public Engine::Behaviour {
 public:
  static constexpr uint8_t kRandomHero = 255;

  void Reflect(Engine::Reflector& reflector) override;
  void SetModel(uint8_t heroId, uint8_t skinIndex);

  uint8_t heroId() const { return heroId_; }
  uint8_t skinIndex() const { return skinIndex_; }

  Engine::Ref<Engine::UISprite> portrait;

 private:
  uint8_t heroId_ = kRandomHero;
  uint8_t skinIndex_ = 0;
};
