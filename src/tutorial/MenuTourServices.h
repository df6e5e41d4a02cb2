#pragma once

#include <utility>

#include "core/Event.h"
#include "platform/base/Hook.h"

namespace Engine {
class Behaviour;
class GameObject;
class UIButton;
class UIWidget;
}  // namespace Engine
class NGItemSelectionUI;

// The set-up flow's events the menu tour listens to; null while the menu scene has no set-up.
struct MenuTourEvents {
  Vantiry::Event<>* onMapSelection = nullptr;
  Vantiry::Event<>* onMapRoutineFinish = nullptr;
  Vantiry::Event<>* onHeroSelection = nullptr;
};

// What the menu tour asks of the set-up flow and the hub built above it. The game's registration
// installs the group in one call; until then the tour finds no set-up and does nothing.
struct MenuTourServices {
  Engine::Hook<bool()> setUpExists{};
  Engine::Hook<MenuTourEvents()> events{};
  // The set-up's Next, as its button runs it.
  Engine::Hook<void()> next{};
  Engine::Hook<Engine::UIWidget*()> nextButton{};
  Engine::Hook<Engine::UIWidget*()> freeChestButton{};
  // The map scroller, whose touch scrolling a tour holds.
  Engine::Hook<Engine::Behaviour*()> mapScroller{};
  // The arena ladder: the main menu's button and its label, the hub's ladder tab, its opening, the
  // hub's rules button, the ladder's rules popup and its middle opponent.
  Engine::Hook<Engine::UIWidget*()> arenaButton{};
  Engine::Hook<Engine::UIWidget*()> arenaLabel{};
  Engine::Hook<Engine::UIWidget*()> arenaTab{};
  Engine::Hook<void()> openArena{};
  Engine::Hook<Engine::UIWidget*()> rulesButton{};
  Engine::Hook<void()> showArenaRules{};
  Engine::Hook<bool()> arenaRulesShown{};
  // The ladder is still drawing its opponents, whose cards move once drawn.
  Engine::Hook<bool()> arenaDrawing{};
  Engine::Hook<Engine::UIButton*()> middleOpponentButton{};
  // The hub's back button, the set-up's item screen and the hero card's skins button.
  Engine::Hook<Engine::UIWidget*()> backButton{};
  Engine::Hook<NGItemSelectionUI*()> itemScreen{};
  Engine::Hook<Engine::UIWidget*()> skinsButton{};
};

class MenuTourHooks {
 public:
  static void Install(MenuTourServices services) { services_ = std::move(services); }
  static const MenuTourServices& menus() { return services_; }
  static void Clear() { services_ = {}; }

 private:
  static inline MenuTourServices services_;
};
