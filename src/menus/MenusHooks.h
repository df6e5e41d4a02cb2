#pragma once

#include <utility>

#include "config/HeroStats.h"
#include "platform/base/Hook.h"
#include "platform/engine/Ref.h"

class MultiplayerSetupMatch;

// What the menus ask of the networked mode above them, which installs it. The menus call it only
// while Constants::MULTIPLAYER_ON; until it is installed every call does nothing.
struct NetworkedMenuServices {
  // The scene's lobby screen ("MultiplayerSetupMatch"); none when absent.
  Engine::Hook<Engine::Ref<MultiplayerSetupMatch>()> findLobbyScreen{};
  // The lobby screen's purse labels read the profile again.
  Engine::Hook<void(const Engine::Ref<MultiplayerSetupMatch>& screen)> updateGold{};
  // The hero's place in its lobby row shows it bought.
  Engine::Hook<void(const HeroStats& hero)> heroBought{};
  // The hero's purchase card, when it has one, leaves the lobby's promotion list.
  Engine::Hook<void(const HeroStats& hero)> removePurchaseCard{};
};

class MenusHooks {
 public:
  static void Install(NetworkedMenuServices services) { networked_ = std::move(services); }
  static const NetworkedMenuServices& networked() { return networked_; }
  static void Clear() { networked_ = {}; }

 private:
  static inline NetworkedMenuServices networked_;
};
