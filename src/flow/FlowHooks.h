#pragma once

#include <string>
#include <utility>

#include "platform/base/Hook.h"

// What the start-up and the loading flow ask of subsystems built above them, one group per
// subsystem that answers. Each provider installs its whole group in one call; until then every
// call of the group does nothing.

// The legacy popup manager.
struct LegacyPopupServices {
  Engine::Hook<void()> dismissLegacyPopup{};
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
  static void Install(LegacyPopupServices services) { legacyPopups_ = std::move(services); }
  static void Install(ArenaLadderServices services) { arenaLadder_ = std::move(services); }
  static void Install(PopupMessageServices services) { popupMessage_ = std::move(services); }
  static void Install(NetworkedLoadingServices services) { networkedLoading_ = std::move(services); }

  static const LegacyPopupServices& legacyPopups() { return legacyPopups_; }
  static const ArenaLadderServices& arenaLadder() { return arenaLadder_; }
  static const PopupMessageServices& popupMessage() { return popupMessage_; }
  static const NetworkedLoadingServices& networkedLoading() { return networkedLoading_; }

  // Every group back to absent.
  static void Clear() {
    legacyPopups_ = {};
    arenaLadder_ = {};
    popupMessage_ = {};
    networkedLoading_ = {};
  }

 private:
  static inline LegacyPopupServices legacyPopups_;
  static inline ArenaLadderServices arenaLadder_;
  static inline PopupMessageServices popupMessage_;
  static inline NetworkedLoadingServices networkedLoading_;
};
