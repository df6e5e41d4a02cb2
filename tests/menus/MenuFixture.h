#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "support/GameFixture.h"

class NGSetupMatch;
class SetUpMatch;

// The game on a fresh data folder, with the stage and arena tables and the English texts loaded;
// EnterMenu goes into the menu scene through the loading manager, as the game does, and waits for
// the entry line; the log then holds what happened since.
class MenuFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void EnterMenu();
  SetUpMatch& setUp() const;
  NGSetupMatch& hub() const;
  bool Logged(const std::string& text) const { return log_->Contains(text); }
  // A click on the named widget, as a release over it does.
  void Click(const std::string& name);

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine::LogCapture> log_;
};
