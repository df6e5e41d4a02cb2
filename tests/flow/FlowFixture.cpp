/*
 * Runs the game for a test on a temporary data folder: SetUp makes the folder and starts a run,
 * TearDown ends the run before the folder goes. Restart ends and starts a run on the same folder,
 * so what the first run stored is there for the second. A test's press travels through a file-wide
 * flag to the input subsystem, which turns it into events on the next frame. Scene checks read
 * either the scene manager or the captured log, which lives as long as one run.
 */
#include "FlowFixture.h"

#include <utility>

#include "flow/StartupSettings.h"
#include "platform/base/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subsystem.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptedRun.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"
#include "support/TempFolder.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"

namespace {

// Shared because PressPrimaryPointer is static and has no subsystem to hand the press to.
// EndProcess clears it, so a press no frame has taken does not reach the next run.
bool s_pressPending = false;

// Starts each frame's input and then feeds a pending press, as the window's event pump does.
class InputFrames final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override {
    Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime());
    // The flag is cleared as it is read, so several requests before one frame make a single click.
    if (!std::exchange(s_pressPending, false)) return;
    Engine::InputEvent down;
    down.type = Engine::InputEvent::Type::MouseDown;
    down.button = 0;
    Engine::Input::HandleEvent(down);
    // Down and up go out in the same frame, so the button is never held across frames.
    Engine::InputEvent up = down;
    up.type = Engine::InputEvent::Type::MouseUp;
    Engine::Input::HandleEvent(up);
  }
};

}  // namespace

void FlowFixture::SetUp() {
  dataDir_ = TestSupport::MakeTempFolder("brightmarch-flow");
  // A failed assertion returns here, so no run starts on an empty path.
  ASSERT_FALSE(dataDir_.empty()) << "no temporary folder";
  StartProcess();
}

void FlowFixture::TearDown() {
  EndProcess();
  TestSupport::RemoveTempFolder(dataDir_);
}

void FlowFixture::AddSubsystems(Engine::EngineLoop& loop) { loop.AddSubsystem(std::make_unique<InputFrames>()); }

void FlowFixture::StartProcess() {
  StartFresh();
  Engine::Application::SetPersistentDataPath(dataDir_.string());
  ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDir_.string()));
  AnalyticsController::OpenEventLog();
  Engine::RemoteConfigService::SetInstance(
      std::make_unique<Engine::JsonRemoteConfigService>(Engine::RemoteConfigSource{}));
  // Nothing listens there: the clock's sync fails at once, as without a network.
  StartupSettings::current().serverTimeUrl = "http://127.0.0.1:9/";
  StartupSettings::current().publicAddressUrl.clear();
  // Made last, so LoadedScenes and the tests' log checks see only what is logged after these
  // steps.
  log_ = std::make_unique<Engine::LogCapture>();
}

void FlowFixture::EndProcess() {
  // The run ends while the capture still exists; the log is let go only afterwards.
  EndRun();
  s_pressPending = false;
  log_.reset();
}

void FlowFixture::Restart() {
  EndProcess();
  StartProcess();
}

// The scene is checked before each frame, so one already active costs no frame, and a scene
// reached by the last frame is caught by the check after the loop.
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
    // "Scene loaded: Map1 (single)" gives "Map1 (single)", load mode included. On a last line
    // without a line end, find returns npos and substr stops at the end of the text.
    scenes.push_back(text.substr(start, text.find('\n', start) - start));
  }
  return scenes;
}

void FlowFixture::PressPrimaryPointer() { s_pressPending = true; }

Engine::ScriptedRun* FlowFixture::AddScriptedRun(Engine::EngineLoop& loop, const std::string& path,
                                                 const std::string& startScene, std::string& error) {
  auto run = Engine::ScriptedRun::Load(path, {"", {}, startScene}, error);
  // Taken before the move, which empties `run`. The loop owns the script, so the caller must not
  // delete it.
  Engine::ScriptedRun* added = run.get();
  if (run) loop.AddSubsystem(std::move(run));
  return added;
}
