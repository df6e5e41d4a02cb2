#pragma once

#include "config/HeroStats.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteText;
}
class GUIButtonState;

// The hero card of the older sprite menus: the hero it offers, its name, and the state button
// that selects, unlocks or buys it.
class OlderHeroCard : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  // Shows the hero and starts the card's state button.
  void SetHero(const HeroStatsPtr& hero);
  // Every older card of that record shows its hero bought (a purchase made on another screen).
  static void MarkHeroBought(const HeroStatsPtr& hero);

  HeroStatsPtr myHeroStats;
  Engine::Ref<Engine::SpriteText> heroName;
  Engine::Ref<GUIButtonState> buttonState;
};
