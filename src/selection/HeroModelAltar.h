#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UISprite;
}

// Shows one hero in one of its skins inside a menu widget. The altar keeps one last hero and one
// last skin for all heroes: a hero shown with SetModel(id) wears the skin last applied. Number 255
// is no hero (the random-hero marker): the altar then shows nothing of a hero.
class HeroModelAltar : public Engine::Behaviour {
 public:
  static constexpr uint8_t kNone = 255;
  static constexpr uint8_t kRandomHero = kNone;

  void Reflect(Engine::Reflector& reflector) override;
  void SetModel(uint8_t autoId, uint8_t skinIndex);
  void SetModel(uint8_t autoId) { SetModel(autoId, m_lastSkin); }
  void SetSkin(uint8_t skinIndex) { SetModel(m_lastModel, skinIndex); }

  uint8_t heroId() const { return m_lastModel; }
  // The skin the shown hero wears: a skin past the hero's list wears skin 0.
  uint8_t shownSkin() const { return shownSkin_; }

  Engine::Ref<Engine::UISprite> portrait;
  uint8_t m_lastModel = kNone;
  uint8_t m_lastSkin = kNone;

 private:
  uint8_t shownSkin_ = 0;
};
