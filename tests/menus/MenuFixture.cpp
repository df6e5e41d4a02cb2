#include "MenuFixture.h"

#include <chrono>
#include <thread>

#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "core/DateTimeServerU.h"
#include "flow/LoadingManager.h"
#include "localization/LanguageLoader.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptedRun.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UISystem.h"
#include "support/TempFolder.h"

// The frame's input begins, then the scripted run playing now (if any) feeds its events.
class ScriptSlot final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Script"; }
  void OnFrameBegin() override {
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    if (run_) run_->OnFrameBegin();
  }
  void OnFrameEnd() override {
    if (run_) run_->OnFrameEnd();
  }
  void OnShutdown() override { Stop(); }

  void Start(std::unique_ptr<Engine::ScriptedRun> run) {
    Stop();
    run_ = std::move(run);
    run_->OnStartup();
  }
  void Stop() {
    if (run_) run_->OnShutdown();
    run_.reset();
  }
  bool finished() const { return !run_ || run_->finished() || run_->failed(); }

 private:
  std::unique_ptr<Engine::ScriptedRun> run_;
};

void MenuFixture::SetUp() {
  dataDir_ = TestSupport::MakeTempFolder("brightmarch-menus");
  ASSERT_FALSE(dataDir_.empty()) << "no temporary folder";
  StartFresh();
  Engine::Application::SetPersistentDataPath(dataDir_.string());
  ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDir_.string()));
  log_ = std::make_unique<Engine::LogCapture>();
  LanguageLoader::RunTable(Language::ENGLISH, false);
  ASSERT_TRUE(MapInformation::LoadStages(false));
  ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
  // Past the menu tours, which would hold the back key and take the taps.
  Profile& profile = LiveProfile();
  for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST})
    profile.Save(tour, 1, true);
  profile.Save(SaveKey::TUTORIAL_MENU_CHEST, 3, true);
  profile.Save(SaveKey::TUTORIAL_UPGRADEHOROES, 2, true);
}

void MenuFixture::AddSubsystems(Engine::EngineLoop& loop) {
  Engine::Input::SetScreenSize(1280, 720);
  auto slot = std::make_unique<ScriptSlot>();
  script_ = slot.get();
  loop.AddSubsystem(std::move(slot));
  loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
}

void MenuFixture::TearDown() {
  EndRun();
  log_.reset();
  TestSupport::RemoveTempFolder(dataDir_);
}

void MenuFixture::EnterMenu() {
  log_ = std::make_unique<Engine::LogCapture>();
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU);
  ASSERT_TRUE(FramesUntil([this] { return Logged("Menu entry: "); }, 600)) << log_->text();
  Frames(5);
}

SetUpMatch& MenuFixture::setUp() const { return *SetUpMatch::instance(); }

NGSetupMatch& MenuFixture::hub() const { return *NGSetupMatch::instance(); }

void MenuFixture::SyncClock(const std::string& url) {
  Vantiry::DateTimeServerU::SyncTime({url});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Vantiry::DateTimeServerU::syncing() && std::chrono::steady_clock::now() < deadline) {
    Engine::Http::Poll();
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(Vantiry::DateTimeServerU::synced());
}

void MenuFixture::Click(const std::string& name) {
  Engine::GameObject* object = Engine::GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name;
  Engine::UICamera::Notify(object, "OnClick");
  Frames(2);
}

std::string MenuFixture::Play(const std::string& steps, int maxFrames) {
  std::string error;
  auto run = Engine::ScriptedRun::Parse(steps, "test script", {}, error);
  EXPECT_NE(run, nullptr) << error;
  if (!run) return error;
  Engine::LogCapture capture;
  script_->Start(std::move(run));
  EXPECT_TRUE(FramesUntil([this] { return script_->finished(); }, maxFrames)) << steps;
  script_->Stop();
  std::string reports;
  const std::string& text = capture.text();
  for (size_t at = text.find("test script"); at != std::string::npos; at = text.find("test script", at + 1)) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    if (line.find("did not finish") == std::string::npos) reports += line + "\n";
  }
  return reports;
}
