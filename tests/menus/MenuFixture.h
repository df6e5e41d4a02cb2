#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "support/GameFixture.h"

class NGSetupMatch;
class SetUpMatch;
class ScriptSlot;

// The game on a fresh data folder, with the stage and arena tables and the English texts loaded;
// EnterMenu goes into the menu scene through the loading manager, as the game does, and waits for
// the entry line; the log then holds what happened since. The frames take input and lay the
// widgets out for a 1280 x 720 screen, as the game's loop does, so a scripted run's touches reach
// the widgets.
class MenuFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddSubsystems(Engine::EngineLoop& loop) override;

  void EnterMenu();
  SetUpMatch& setUp() const;
  NGSetupMatch& hub() const;
  bool Logged(const std::string& text) const { return log_->Contains(text); }
  // Synchronises the trusted clock to the time server at `url` (one on this machine), waiting for its
  // answer as the game polls it; fails the test when no answer comes.
  void SyncClock(const std::string& url);
  // A click on the named widget, as a release over it does.
  void Click(const std::string& name);
  // Plays a scripted run (a JSON list of steps) to its end; what it reported ("the touch on
  // \"X\" lands on \"Y\"", "no active object ..."), one line each, empty when nothing.
  std::string Play(const std::string& steps, int maxFrames = 600);
  // The scripted run's "press": a tap at the middle of the widget, hit-tested as a finger's.
  std::string Press(const std::string& name) { return Play(R"([{"press": ")" + name + R"("}])"); }
  // The device's back key (Escape), down and up on the next frame.
  void PressBackKey() {
    Play(R"([{"event": "keydown", "key": "escape"}, {"frame": 1, "event": "keyup", "key": "escape"}])");
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine::LogCapture> log_;
  ScriptSlot* script_ = nullptr;
};
