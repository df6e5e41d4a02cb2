#pragma once

#include <utility>

#include "platform/base/Hook.h"

// What the tutorials ask of the match flow and the pause menu above them. The game's registration
// installs the group; until then every call does nothing.
struct TutorialMatchServices {
  // Stops or resumes the match's game time (the how-to-win panel holds the match still).
  Engine::Hook<void(bool paused)> pauseTime{};
  // The pause menu's `paused` flag, set while the how-to-win panel is up.
  Engine::Hook<void(bool paused)> setMenuPaused{};
  // Ends the tutorial match as a victory, as a fallen base does.
  Engine::Hook<void()> endAsVictory{};
  // The pause menu is up; and opening it, as its button does.
  Engine::Hook<bool()> menuPaused{};
  Engine::Hook<void()> openPauseMenu{};
  // The match's loading overlay is still up; the results screen is shown.
  Engine::Hook<bool()> loadingShown{};
  Engine::Hook<bool()> postMatchShown{};
};

class TutorialHooks {
 public:
  static void Install(TutorialMatchServices services) { match_ = std::move(services); }
  static const TutorialMatchServices& match() { return match_; }
  static void Clear() { match_ = {}; }

 private:
  static inline TutorialMatchServices match_;
};
