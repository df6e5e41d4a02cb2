#pragma once

#include <utility>

#include "core/Event.h"
#include "platform/base/Hook.h"

class ChestUI;

// What the store asks of the menus above the economy; the menus install it. Until then each
// answers as if there were no set-up screen.
struct StoreMenuServices {
  // The set-up's refresh of every currency label, its popup for a missing crystal price, its click.
  Engine::Hook<void()> updateGold{};
  Engine::Hook<void()> notEnoughCrystals{};
  Engine::Hook<void()> playClickSound{};
  // The set-up's currency event (null without a set-up), on which price labels recolour.
  Engine::Hook<Vantiry::Event<>*()> currencyUpdate{};
  // The options' store state and its way back out.
  Engine::Hook<bool()> inStore{};
  Engine::Hook<void()> backFromStore{};
  // The hub's chest screen; null without one.
  Engine::Hook<ChestUI*()> chestScreen{};
  // A hero's cards changed: the hero panel's card of its selected hero.
  Engine::Hook<void()> updateSelectedHero{};
  // The hero panel's working copies join the catalogue, if the panel has not made them yet.
  Engine::Hook<void()> buildHeroCatalogue{};
  // A popup or the chest screen is in front of the older sprite menus, whose presses then wait.
  Engine::Hook<bool()> spriteGUIBlocked{};
};

class StoreHooks {
 public:
  static void Install(StoreMenuServices services) { menus_ = std::move(services); }
  static const StoreMenuServices& menus() { return menus_; }
  static void Clear() { menus_ = {}; }

 private:
  static inline StoreMenuServices menus_;
};
