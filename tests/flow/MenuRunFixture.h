#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "FlowFixture.h"
#include "support/LocalHttpServer.h"

namespace Engine {
class ScriptedRun;
}

// Whole starts of the game past the tutorial into the menu, playing a menu or input script there,
// on one save and a clock synchronised to a server on this machine whose time the test sets.
class MenuRunFixture : public FlowFixture {
 protected:
  void SetUp() override;
  void AddSubsystems(Engine::EngineLoop& loop) override;
  void BeforeFrame() override;

  // A start of the game into the menu, playing `script` (a path) there until it ends.
  void Play(const std::filesystem::path& script);

  // The server's time: the device clock moved by the offset the test set.
  std::string ServerDate() const;
  // What the log gained since the last Play began, and how often `fragment` is in it.
  std::string Logged() const { return log_->text().substr(mark_); }
  int Count(const std::string& fragment) const;

  // A player past every tour of the menus: no tour takes the taps.
  static void SkipMenuTours();

  static std::string Key(const std::string& key);
  static void Save(const std::string& key, int value);
  static int Saved(const std::string& key);

  TestSupport::LocalHttpServer server_;
  std::atomic<std::chrono::seconds> serverOffset_{std::chrono::seconds(0)};

 private:
  std::filesystem::path script_;
  std::string loadError_;
  Engine::ScriptedRun* run_ = nullptr;
  size_t mark_ = 0;
};
