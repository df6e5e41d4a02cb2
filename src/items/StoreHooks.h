#pragma once

#include <string>
#include <utility>

#include "platform/base/Hook.h"

// What the in-match store asks of the subsystems built above the items, one group per subsystem
// that answers. Each provider installs its whole group in one call; until then every call of the
// group does nothing.

// The pause menu and the popups.
struct StoreMenuServices {
  Engine::Hook<void()> hideHUD{};
  Engine::Hook<void()> showHUD{};
  Engine::Hook<void(const std::string& text)> showMessage{};
};

// The hints of the early matches.
struct StoreHintServices {
  // True while the change-hero hint runs; the store does not open then.
  Engine::Hook<bool()> changeHeroHint{};
  Engine::Hook<void()> onShopOpen{};
};

// The match flow: game time and the match's message banner.
struct StoreFlowServices {
  Engine::Hook<void()> pauseTime{};
  Engine::Hook<void()> resumeTime{};
  Engine::Hook<void(bool immediately)> hideMessage{};
};

class StoreHooks {
 public:
  static void Install(StoreMenuServices services) { menu_ = std::move(services); }
  static void Install(StoreHintServices services) { hints_ = std::move(services); }
  static void Install(StoreFlowServices services) { flow_ = std::move(services); }

  static const StoreMenuServices& menu() { return menu_; }
  static const StoreHintServices& hints() { return hints_; }
  static const StoreFlowServices& flow() { return flow_; }

  // Every group back to absent.
  static void Clear() {
    menu_ = {};
    hints_ = {};
    flow_ = {};
  }

 private:
  static inline StoreMenuServices menu_;
  static inline StoreHintServices hints_;
  static inline StoreFlowServices flow_;
};
