#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine
class HeroStats;

// The roster icon of one hero: its name, level, whether it is still locked, and its card progress
// towards the next level (or the unlock).
class NGHeroSelectionIcon : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  // Binds the icon to the hero as its record stands: `levelCurrent` and `cardsNextLevel`.
  void Init(HeroStats& hero, uint8_t eventId);

  // "cards/needed": what the icon's progress label shows.
  static std::string CardsText(int cards, int needed);

  Engine::Ref<Engine::UILabel> nameLabel, levelLabel, cardsLabel;
  Engine::Ref<Engine::UIProgressBar> cardsBar;
  Engine::Ref<Engine::GameObject> lockedMark;
  uint8_t eventId = 0;
  int heroId = -1;
};
