#include "FlowFixture.h"

#include <cstdlib>
#include <utility>

#include "config/ConfigComponents.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "core/CoreComponents.h"
#include "core/CoreLibComponents.h"
#include "core/DateTimeServerU.h"
#include "core/GameDataManager.h"
#include "flow/ConsoleText.h"
#include "flow/FlowComponents.h"
#include "localization/LocalizationComponents.h"
#include "flow/FlowHooks.h"
#include "flow/LoadingManager.h"
#include "flow/SplashScreen.h"
#include "flow/StartupSettings.h"
#include "platform/base/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/net/Http.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"
#include "platform/rendering/AudioListener.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIComponents.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/SecurePreferences.h"

namespace {

bool s_pressPending = false;

// Starts each frame's input and then feeds a pending press, as the window's event pump does.
class InputFrames final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override {
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    if (!std::exchange(s_pressPending, false)) return;
    Engine::InputEvent down;
    down.type = Engine::InputEvent::Type::MouseDown;
    down.button = 0;
    Engine::Input::HandleEvent(down);
    Engine::InputEvent up = down;
    up.type = Engine::InputEvent::Type::MouseUp;
    Engine::Input::HandleEvent(up);
  }
};

void RegisterComponentsOnce() {
  static const bool registered = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::instance();
    Engine::RegisterUIComponents(registry);
    Vantiry::RegisterCoreComponents(registry);
    Vantiry::RegisterCoreLibComponents(registry);
    RegisterConfigComponents(registry);
    RegisterConfigDataClasses();
    RegisterFlowComponents(registry);
    RegisterLocalizationComponents(registry);
    return true;
  }();
  (void)registered;
}

void ResetProcessState() {
  Constants::remoteFetched = false;
  Constants::remoteTaskFinished = false;
  Constants::applyingConfigs = false;
  Constants::m_step.clear();
  Constants::savedVersion.clear();
  Constants::currentVersion.clear();
  Constants::ipAdress.clear();
  MapInformation::campaining.clear();
  MapInformation::arenas.clear();
  SplashScreen::dlTime = 0;
  FirebaseController::Reset();
  AdsManager::Reset();
  SecurePreferences::Reset();
  FlowHooks::Clear();
  ConsoleText::Clear();
  LoadingManager::ForgetLastSleep();
  LoadingManager::deviceSleepTimeout = LoadingManager::kSystemSetting;
  Vantiry::DateTimeServerU::Reset();
  Vantiry::Game::GameDataManager::Unload();
  Engine::AudioListener::SetVolume(1);
  Engine::Time::SetTimeScale(1);
}

}  // namespace

void FlowFixture::SetUp() {
  RegisterComponentsOnce();
  const char* content = std::getenv("BRIGHTMARCH_CONTENT_DIR");
  ASSERT_NE(content, nullptr) << "BRIGHTMARCH_CONTENT_DIR is not set";
  Engine::Application::SetContentPath(content);
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  dataDir_ = std::filesystem::temp_directory_path() /
             (std::string("brightmarch-flow-") + test->test_suite_name() + "-" + test->name());
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_);
  StartProcess();
}

void FlowFixture::TearDown() {
  EndProcess();
  std::filesystem::remove_all(dataDir_);
}

void FlowFixture::StartProcess() {
  Engine::EngineLoop::ResetAll();
  ResetProcessState();
  Engine::Application::SetPersistentDataPath(dataDir_.string());
  ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDir_.string()));
  AnalyticsController::OpenEventLog();
  Engine::RemoteConfigService::SetInstance(
      std::make_unique<Engine::JsonRemoteConfigService>(Engine::RemoteConfigSource{}));
  StartupSettings::Forget();
  // Nothing listens there: the clock's sync fails at once, as without a network.
  StartupSettings::current().serverTimeUrl = "http://127.0.0.1:9/";
  StartupSettings::current().publicAddressUrl.clear();
  log_ = std::make_unique<Engine::LogCapture>();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  loop_->AddSubsystem(std::make_unique<InputFrames>());
}

void FlowFixture::EndProcess() {
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::Http::Shutdown();
  Engine::Resources::UnloadUnusedAssets();
  Engine::RemoteConfigService::ResetInstance();
  AnalyticsController::CloseEventLog();
  Profile::Destroy();
  Engine::PlayerPrefs::Close();
  Engine::Input::Reset();
  s_pressPending = false;
  log_.reset();
}

void FlowFixture::Restart() {
  EndProcess();
  StartProcess();
}

void FlowFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
}

bool FlowFixture::RunUntilScene(const std::string& name, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (Engine::SceneManager::GetActiveScene().name() == name) return true;
    Frames(1);
  }
  return Engine::SceneManager::GetActiveScene().name() == name;
}

std::vector<std::string> FlowFixture::LoadedScenes() const {
  static const std::string prefix = "Scene loaded: ";
  std::vector<std::string> scenes;
  const std::string& text = log_->text();
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    const size_t start = at + prefix.size();
    scenes.push_back(text.substr(start, text.find('\n', start) - start));
  }
  return scenes;
}

void FlowFixture::PressPrimaryPointer() { s_pressPending = true; }
