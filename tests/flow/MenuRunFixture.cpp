/*
 * Runs the game from its logo scene into the menu under a script, with the clock synchronised to a
 * local HTTP server. Play drives it all: it stores the script, restarts so that AddSubsystems
 * attaches the run, waits for the clock, writes the tutorial flag, loads the scene and runs frames
 * until the script finishes or fails.
 */
#include "MenuRunFixture.h"

#include <cstdlib>
#include <memory>
#include <thread>

#include "config/Profile.h"
#include "core/DateTimeServerU.h"
#include "economy/ChestFixture.h"
#include "config/SaveKey.h"
#include "flow/StartupSettings.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Http.h"
#include "platform/script/ScriptedRun.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UISystem.h"

using Engine::PlayerPrefs;

void MenuRunFixture::SetUp() {
  // Proxy settings inherited from the environment could route the requests for the local server
  // elsewhere, so they are cleared before the base set-up.
  for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
    unsetenv(name);
  FlowFixture::SetUp();
  // The date is worked out per request, so a test can change serverOffset_ between two
  // synchronisations.
  server_.On("/date", [this](const auto&) {
    return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", ServerDate()}}, ""};
  });
}

void MenuRunFixture::AddSubsystems(Engine::EngineLoop& loop) {
  FlowFixture::AddSubsystems(loop);
  // Until Play has named a script there is no run to attach, so the loop built by the first set-up
  // stays without one.
  if (script_.empty()) return;
  run_ = AddScriptedRun(loop, script_.string(), "MainMenu_03UI", loadError_);
  // As in the game: the script's touches reach the widgets in the same frame.
  loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
}

void MenuRunFixture::BeforeFrame() { Engine::Http::Poll(); }

std::string MenuRunFixture::ServerDate() const { return HttpDate(serverOffset_.load()); }

void MenuRunFixture::Play(const std::filesystem::path& script) {
  script_ = script;
  // script_ has to be set before this call, because AddSubsystems reads it while the loop is
  // rebuilt and sets run_ from it.
  Restart();
  ASSERT_NE(run_, nullptr) << loadError_;
  StartupSettings::current().serverTimeUrl = server_.Url("/date");
  // The ladder and the timed chests read the server's clock once, when they open; it answers
  // before the start here, so a loaded machine's late answer never finds them offline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!Vantiry::DateTimeServerU::synced() && std::chrono::steady_clock::now() < deadline) {
    // A new request goes out just when none is under way; a failed one is thus retried on a later
    // pass until the 60 seconds are up.
    if (!Vantiry::DateTimeServerU::syncing()) Vantiry::DateTimeServerU::SyncTime({server_.Url("/date")});
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(Vantiry::DateTimeServerU::synced()) << "the server on this machine never answered its time";
  Save(SaveKey::TUTORIAL_COMPLETED, 1);
  PlayerPrefs::Save();
  // Taken after the synchronisation, so Logged() and Count() leave out whatever the restart and
  // the waiting wrote.
  mark_ = log_->text().size();
  Engine::SceneManager::LoadScene("LogoScene");
  ASSERT_TRUE(FramesUntil([this] { return run_->finished() || run_->failed(); }, 20000)) << Logged();
  ASSERT_FALSE(run_->failed()) << Logged();
}

int MenuRunFixture::Count(const std::string& fragment) const {
  const std::string text = Logged();
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

void MenuRunFixture::SkipMenuTours() {
  for (const std::string& tour : {SaveKey::TUTORIAL_MENU_ITEM, SaveKey::TUTORIAL_MENU_RANGED, SaveKey::TUTORIAL_MENU_FREECHEST,
                                  SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_SYNERGY,
                                  SaveKey::TUTORIAL_MENU_SKINS, SaveKey::TUTORIAL_MENU_CHEST, SaveKey::TUTORIAL_MENU_ARENAPVP})
    Save(tour, 1);
}

// Save and Saved add this prefix, so they reach the default profile's values; a key stored without
// a prefix has to go through PlayerPrefs directly.
std::string MenuRunFixture::Key(const std::string& key) { return std::string(Profile::kDefaultProfileName) + key; }
void MenuRunFixture::Save(const std::string& key, int value) { PlayerPrefs::SetInt(Key(key), value); }
int MenuRunFixture::Saved(const std::string& key) { return PlayerPrefs::GetInt(Key(key)); }
