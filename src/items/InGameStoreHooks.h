#pragma once

#include <string>
#include <utility>

#include "platform/base/Hook.h"

// What the in-match store asks of the subsystems built above the items, one group per subsystem
// that answers (the match hints answer through TutorialHints). Each provider installs its whole
// group in one call; until then every call of the group does nothing.

// The pause menu and the popups.
struct InGameStoreMenuServices {
  Engine::Hook<void()> hideHUD{};
  Engine::Hook<void()> showHUD{};
  Engine::Hook<void(const std::string& text)> showMessage{};
  // The pause menu's toggle: the back key's action while the store is shut.
  Engine::Hook<void()> pause{};
};

// The match flow: game time and the match's message banner.
struct InGameStoreFlowServices {
  Engine::Hook<void()> pauseTime{};
  Engine::Hook<void()> resumeTime{};
  Engine::Hook<void(bool immediately)> hideMessage{};
};

class InGameStoreHooks {
 public:
  static void Install(InGameStoreMenuServices services) { menu_ = std::move(services); }
  static void Install(InGameStoreFlowServices services) { flow_ = std::move(services); }

  static const InGameStoreMenuServices& menu() { return menu_; }
  static const InGameStoreFlowServices& flow() { return flow_; }

  // Every group back to absent.
  static void Clear() {
    menu_ = {};
    flow_ = {};
  }

 private:
  static inline InGameStoreMenuServices menu_;
  static inline InGameStoreFlowServices flow_;
};
