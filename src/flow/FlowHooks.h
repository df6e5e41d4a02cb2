#pragma once

#include <functional>

// Calls the match flow makes of subsystems that plug themselves in when they exist: the back
// key, player input, the legacy popup manager, the damage table and the loot tables. An empty
// hook is skipped.
struct FlowHooks {
  static inline std::function<void(bool enabled)> setBackKeyEnabled;
  static inline std::function<void()> resetBackButtonFunction;
  static inline std::function<void(bool enabled)> setPlayerInput;
  static inline std::function<void()> dismissLegacyPopup;
  // Loads the table "damageTable" of the splash scene's data asset.
  static inline std::function<void()> initDamageTable;
  // The chest opening times, the drop tables and the free chest's gold of the applied configuration.
  static inline std::function<void()> applyLootConfig;

  static void Clear() {
    setBackKeyEnabled = {};
    resetBackButtonFunction = {};
    setPlayerInput = {};
    dismissLegacyPopup = {};
    initDamageTable = {};
    applyLootConfig = {};
  }
};
