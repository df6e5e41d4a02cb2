#pragma once

#include <utility>

#include "platform/base/Hook.h"

// What the HUD, the player control and the in-match store tell the match hints of the tutorials
// above them. The tutorials' registration installs the group; until then every call does nothing.
struct TutorialHintServices {
  // The change-hero tip is up: the store stays shut and the pause menu refuses to open.
  Engine::Hook<bool()> changeHero{};
  // The in-match store opened.
  Engine::Hook<void()> onShopOpen{};
  // The player switched heroes.
  Engine::Hook<void()> onHeroChanged{};
  // The free buff the video-buff tip announced was taken: the tip goes.
  Engine::Hook<void()> onFreeBuffTaken{};
};

class TutorialHints {
 public:
  static void Install(TutorialHintServices services) { hints_ = std::move(services); }
  static const TutorialHintServices& hints() { return hints_; }
  static void Clear() { hints_ = {}; }

 private:
  static inline TutorialHintServices hints_;
};
