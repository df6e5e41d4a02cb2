#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/HeroConfig.h"
#include "config/HeroStats.h"
#include "core/Event.h"
#include "platform/base/Hook.h"
#include "selection/MenuItem.h"

namespace Engine {
class GameObject;
}

// The set-up's match kinds as the selection screens read them (the set-up's own numbering).
enum class SelectionMatchType : int32_t { QuickMatch = 0, ArenaMatch = 1, Campaining = 2, EventMatch = 3, ArenaPVPOffline = 4 };

// What the hero and item panels ask of the match set-up above them; the menus install it.
struct SetUpSelectionServices {
  // The team the controller keeps: a hero put into a slot, a slot emptied.
  Engine::Hook<void(int index, const HeroStatsPtr& hero)> onSelectHero{};
  Engine::Hook<void(int index)> onDeselectHero{};
  Engine::Hook<void()> updateNextButtonLabel{};
  Engine::Hook<void()> playClickSound{};
  Engine::Hook<void()> updateGold{};
  Engine::Hook<void()> notEnoughGold{};
  Engine::Hook<void()> notEnoughCrystals{};
  // The enemy heroes of the chosen stage (none before a stage is chosen) and the match kind.
  Engine::Hook<std::vector<HeroConfig>()> enemyHeroes{};
  Engine::Hook<SelectionMatchType()> matchType{};
  Engine::Hook<void(int8_t heroAutoID)> onTryHero{};
  // The hub's chest screen: the golden chest, or one card of a hero through the free chest.
  Engine::Hook<void()> showGoldenChest{};
  Engine::Hook<void(uint16_t absoluteId)> showRewardedVideoCard{};
  // The loadout the set-up keeps for the item panel, and its changes.
  Engine::Hook<std::array<MenuItemPtr, 3>()> selectedItems{};
  Engine::Hook<MenuItemPtr()> emptyItem{};
  Engine::Hook<void(const MenuItemPtr& item)> onSelectItem{};
  Engine::Hook<void(uint8_t slot)> onDeselectItem{};
  Engine::Hook<void(uint8_t slot)> onSelectItemSlot{};
  // An item with stock now: into the set-up's owned list when missing.
  Engine::Hook<void(const MenuItemPtr& item)> addOwnedItem{};
  Engine::Hook<void()> showHeroPanel{};
  Engine::Hook<void()> showItemPanel{};
  // The free-card offer on the panel shows that hero; none or a negative id hides it.
  Engine::Hook<void(Engine::GameObject* offer, std::optional<int8_t> heroId)> setFreeHeroCard{};
  // The set-up's currency event (null without a set-up).
  Engine::Hook<Vantiry::Event<>*()> currencyUpdate{};
};

// What the selection screens ask of the menu tour, which is built above them; the tour installs
// it. Uninstalled, no lesson is showing.
struct SelectionTourServices {
  // A lesson of the menu tour is up: the older cards take no press.
  Engine::Hook<bool()> showingTutorial{};
  // The tour's hero lesson is up: the item panel then opens on item 8.
  Engine::Hook<bool()> showingHeroLesson{};
};

class SelectionHooks {
 public:
  static void Install(SetUpSelectionServices services) { setUp_ = std::move(services); }
  static const SetUpSelectionServices& setUp() { return setUp_; }
  static void InstallTour(SelectionTourServices services) { tour_ = std::move(services); }
  static const SelectionTourServices& tour() { return tour_; }
  static void Clear() {
    setUp_ = {};
    tour_ = {};
  }

 private:
  static inline SetUpSelectionServices setUp_;
  static inline SelectionTourServices tour_;
};
