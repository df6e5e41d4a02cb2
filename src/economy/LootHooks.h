#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/Hook.h"
#include "selection/MenuItem.h"

namespace Loot {

// What granting loot asks of the menus above the economy; the menus install it.
struct LootMenuServices {
  // The set-up's shared record of an item (null without one: granting then uses the stored count).
  Engine::Hook<MenuItemPtr(uint8_t itemId)> getItem{};
  // An item just granted: into the owned list when missing, and its selection icon refreshed.
  Engine::Hook<void(const MenuItemPtr& item)> onItemGranted{};
  // After a grant: the hero panel's selected hero, and the currency labels while a panel is up.
  Engine::Hook<void()> afterGrant{};
  // The set-up's popup for a price the player cannot pay, and its click sound.
  Engine::Hook<void()> notEnoughCrystals{};
  Engine::Hook<void()> playClickSound{};
};

class LootHooks {
 public:
  static void Install(LootMenuServices services) { menus_ = std::move(services); }
  static const LootMenuServices& menus() { return menus_; }
  static void Clear() { menus_ = {}; }

 private:
  static inline LootMenuServices menus_;
};

}  // namespace Loot
