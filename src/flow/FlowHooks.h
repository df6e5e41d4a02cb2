#pragma once

#include <string>
#include <utility>

#include "platform/base/Hook.h"

// What the start-up and the loading flow ask of subsystems built above them, one group per
// subsystem that answers. Each provider installs its whole group in one call; until then every
// call of the group does nothing.

// The back-key manager.
struct BackButtonServices {
  Engine::Hook<void(bool enabled)> setBackKeyEnabled{};
  // Clears the action the back key runs when no panel or popup is open.
  Engine::Hook<void()> resetBackButtonFunction{};
};

// Player control: input off while a scene loads.
struct PlayerInputServices {
  Engine::Hook<void(bool enabled)> setPlayerInput{};
};

// The legacy popup manager.
struct LegacyPopupServices {
  Engine::Hook<void()> dismissLegacyPopup{};
};

// The units' damage table.
struct DamageTableServices {
  // Loads the table "damageTable" of the splash scene's data asset.
  Engine::Hook<void()> initDamageTable{};
};

// Loot: the chest opening times, the drop tables and the free chest's gold of the applied
// configuration.
struct LootServices {
  Engine::Hook<void()> applyLootConfig{};
};

// The offline ladder: the results screen hands it the outcome of a ladder match.
struct ArenaLadderServices {
  Engine::Hook<void(bool victory)> onMatchFinish{};
};

// The menus' message popup.
struct PopupMessageServices {
  Engine::Hook<void(const std::string& text)> showMessage{};
};

// The networked mode's loading overlay ("LoadingSceneMultiplayer"), when only that one exists.
struct NetworkedLoadingServices {
  // Hands the target to the networked overlay; false when there is none.
  Engine::Hook<bool(const std::string& level)> bringInOverlay{};
  // Destroys the networked overlay's object; false when there is none.
  Engine::Hook<bool()> destroyOverlay{};
};

class FlowHooks {
 public:
  static void Install(BackButtonServices services) { backButton_ = std::move(services); }
  static void Install(PlayerInputServices services) { playerInput_ = std::move(services); }
  static void Install(LegacyPopupServices services) { legacyPopups_ = std::move(services); }
  static void Install(DamageTableServices services) { damageTable_ = std::move(services); }
  static void Install(LootServices services) { loot_ = std::move(services); }
  static void Install(ArenaLadderServices services) { arenaLadder_ = std::move(services); }
  static void Install(PopupMessageServices services) { popupMessage_ = std::move(services); }
  static void Install(NetworkedLoadingServices services) { networkedLoading_ = std::move(services); }

  static const BackButtonServices& backButton() { return backButton_; }
  static const PlayerInputServices& playerInput() { return playerInput_; }
  static const LegacyPopupServices& legacyPopups() { return legacyPopups_; }
  static const DamageTableServices& damageTable() { return damageTable_; }
  static const LootServices& loot() { return loot_; }
  static const ArenaLadderServices& arenaLadder() { return arenaLadder_; }
  static const PopupMessageServices& popupMessage() { return popupMessage_; }
  static const NetworkedLoadingServices& networkedLoading() { return networkedLoading_; }

  // Every group back to absent.
  static void Clear() {
    backButton_ = {};
    playerInput_ = {};
    legacyPopups_ = {};
    damageTable_ = {};
    loot_ = {};
    arenaLadder_ = {};
    popupMessage_ = {};
    networkedLoading_ = {};
  }

 private:
  static inline BackButtonServices backButton_;
  static inline PlayerInputServices playerInput_;
  static inline LegacyPopupServices legacyPopups_;
  static inline DamageTableServices damageTable_;
  static inline LootServices loot_;
  static inline ArenaLadderServices arenaLadder_;
  static inline PopupMessageServices popupMessage_;
  static inline NetworkedLoadingServices networkedLoading_;
};
