/*
 * Turns the command line into a running game and an exit code. main checks the options, settles
 * and locks the data folder, and passes control to Run, which sets up the log, window, components,
 * services and preferences before it starts the engine loop. Problems found before Run are printed
 * to stderr, because the log file is not open yet; Run reports its own to the log. Much of the
 * order is needed: the lock comes before the log, the window outlives the loop, and the loop is
 * gone before the preferences are closed.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "GameRegistration.h"
#include "PlatformSubsystems.h"
#include "StateDigest.h"
#include "TouchMover.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "core/DebugU.h"
#include "flow/Autoplay.h"
#include "flow/DeveloperMatch.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/SplashLoadLanguage.h"
#include "localization/SystemLanguage.h"

namespace {

// For a run that cannot begin as asked: options that do not parse, an unknown language, an
// unreadable remote configuration, or no data folder to be found.
constexpr int kBadOptionExit = 2;
// For a run whose options were accepted but which failed later. It also replaces a loop result of
// 0 when the script, the screenshot or the digest fails.
constexpr int kStartupFailureExit = 1;

// Compares the whole name exactly, case included. The result points into the shared table, so the
// caller does not own it; null means an unknown name, which main uses to refuse the option.
const LanguageInfo* LanguageNamed(const std::string& name) {
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    if (info.name == name) return &info;
  return nullptr;
}

// --language: the options screen's switch, before any scene, and the choice kept for the start-up.
// A run that starts past the start-up scene (--scene) skips its language step, so it loads the
// saved or the system's language here, as that step would.
void StartInLanguage(const std::string& name, const std::string& firstScene) {
  if (name.empty()) {
    // The start-up scene's name is taken from a default AppOptions, so it is not repeated here.
    // When the run begins in that scene, the language is left to the scene's own step.
    if (firstScene == Engine::AppOptions{}.scene) return;
    // A language that fails to load is logged and the run goes on, so a bad language file does not
    // stop the start.
    try {
      SplashLoadLanguage::LoadStartLanguage(CurrentSystemLanguage());
    } catch (const std::exception& error) {
      Engine::Debug::LogError(std::string("the language could not be loaded: ") + error.what(), "Startup");
    }
    return;
  }
  // Dereferenced without a test because main has already refused names that LanguageNamed does not
  // know. A new caller has to check the name first.
  LanguageLoader::SwitchLanguage(LanguageNamed(name)->language);
  Engine::PlayerPrefs::SetInt(LanguageLoader::ProfileKey(kChosenLanguageKey), 1);
  Engine::PlayerPrefs::Save();
}

bool PrepareDataDir(const std::string& dataDir) {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  // The second test matters when no error was set but the path is not a folder; the message then
  // falls back to "not a folder", as there is no error text to print.
  if (error || !std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "brightmarch: cannot create the data folder %s: %s\n", dataDir.c_str(),
                 error ? error.message().c_str() : "not a folder");
    return false;
  }
  return true;
}

// A file given on the command line that cannot be read is as wrong as a bad option.
bool Readable(const std::string& path, std::string& reason) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    reason = std::filesystem::exists(path, error) ? "not a file" : "no such file";
    return false;
  }
  // Existence does not prove permission, so the file is really opened once. The stream is a
  // temporary and closes again at the end of the condition.
  if (!std::ifstream(path).is_open()) {
    reason = "it cannot be opened";
    return false;
  }
  return true;
}

// Ctrl-C and a service manager's stop end the game after the current frame, through the same
// shut-down as a quit: the store saved and closed, the log flushed. A second signal meanwhile is
// not caught (SA_RESETHAND) and ends the process at once.
void StopCleanlyOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int signal) { Engine::Application::QuitOnSignal(signal); };
  // No further signals are blocked while the handler runs. The reset to the default action is kept
  // per signal: after one SIGINT a second SIGINT ends the process, while a first SIGTERM still
  // reaches the handler.
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Expects an existing data folder and a caller that keeps the lock object alive until this
// returns. A non-empty lockProblem is only warned about; it does not stop the run.
int Run(const Engine::AppOptions& options, const std::string& dataDir, const std::string& lockProblem) {
  Engine::Application::SetPersistentDataPath(dataDir);
  Engine::Debug::SetLogFile(dataDir + "/brightmarch.log");
  Engine::Debug::Log("Brightmarch " + Engine::Application::version() + " starting; data folder " + dataDir +
                     ", content " + Engine::Application::contentPath());
  if (!lockProblem.empty()) Engine::Debug::LogWarning("The data folder is not locked against a second copy: " + lockProblem);

  // Opened before the loop so that it outlives the renderer drawing into it.
  std::unique_ptr<Engine::Window> window;
  if (!options.headless) window = Brightmarch::OpenGameWindow(options);
  // Decided by the window itself, not by the option: if OpenGameWindow gives back null, the run
  // goes on as headless too. Later code should use this flag.
  const bool headless = window == nullptr;
  Engine::Application::SetHeadless(headless);
  Brightmarch::RegisterGameComponents();
  Engine::ComponentRegistry::instance().Register<Brightmarch::TouchMover>("TouchMover");
  Brightmarch::InstallGameServices();
  Engine::Input::LoadAxes(Engine::Application::contentPath() + "/input.json");
  // The test is for a seed being given, not for its value, so a seed of 0 counts as well.
  if (options.seed) Engine::Random::InitState(*options.seed);
  Engine::Time::SetTimeScale(options.timeScale);
  // Has to come before StartInLanguage, which stores the chosen language. A store that does not
  // open is logged and the run continues.
  if (!Engine::PlayerPrefs::Open(dataDir)) Engine::Debug::LogError("The preference store could not be opened");
  if (options.debug) Vantiry::DebugU::SetEnabled(true);
  if (!options.remoteConfigPath.empty()) Engine::RemoteConfigService::UseLocalFile(options.remoteConfigPath);
  DeveloperMatch::Request(options.stageId, options.arenaId);
  StopCleanlyOnSignals();
  Autoplay::SetEnabled(options.autoplay);

  int exitCode = 0;
  {
    // The inner block ends the loop's life before the preferences are closed, and before the
    // window, which was declared earlier, is destroyed.
    Engine::EngineLoop loop(headless);
    loop.SetFixedStep(options.fixedStep);
    if (!Brightmarch::AddPlatformSubsystems(loop, options, window.get())) {
      Engine::Debug::LogError("The platform could not start");
      exitCode = kStartupFailureExit;
    } else {
      loop.Startup();
      StartInLanguage(options.language, options.scene);
      Engine::SceneManager::LoadScene(options.scene);
      // LoadScene's success is read back from the scene's state, so the scene has to be loaded by
      // the time that call returns.
      if (!Engine::SceneManager::GetSceneByName(options.scene).isLoaded()) {
        Engine::Debug::LogError("The first scene \"" + options.scene + "\" could not be loaded");
        exitCode = kStartupFailureExit;
      } else {
        exitCode = loop.Run(options.frames);
        Autoplay::Report();
        // The first failure keeps its code: a loop result of 3 stays 3 if the script fails too,
        // while a result of 0 becomes 1.
        if (Brightmarch::ScriptFailed(loop) && exitCode == 0) exitCode = kStartupFailureExit;
        // The exit code is tested last, so the screenshot is still attempted after an earlier
        // failure. It needs the loop and so comes before Shutdown.
        if (!options.screenshotPath.empty() && !Brightmarch::SaveScreenshot(loop, options.screenshotPath) &&
            exitCode == 0)
          exitCode = kStartupFailureExit;
        if (!options.stateDigestPath.empty() && !Brightmarch::WriteStateDigest(options.stateDigestPath)) {
          Engine::Debug::LogError("The state digest could not be written to " + options.stateDigestPath);
          if (exitCode == 0) exitCode = kStartupFailureExit;
        }
      }
    }
    if (const int signal = Engine::Application::quitSignal())
      Engine::Debug::Log("Stopping on signal " + std::to_string(signal) + ": writing and closing the save");
    // Reached on the failure paths as well, even when the subsystems could not be added and
    // Startup was not called.
    loop.Shutdown();
  }
  Engine::PlayerPrefs::Save();
  Engine::PlayerPrefs::Close();
  Engine::Debug::Log("Brightmarch stopped");
  Engine::Debug::SetLogFile("");
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Engine::Application::SetCommandLineArgs(arguments);
  Engine::AppOptions options;
  std::string error;
  if (!Engine::AppOptions::Parse(arguments, options, error)) {
    std::fprintf(stderr, "brightmarch: %s\nTry 'brightmarch --help' for the options.\n", error.c_str());
    return kBadOptionExit;
  }
  if (!options.language.empty() && !LanguageNamed(options.language)) {
    std::fprintf(stderr, "brightmarch: unknown language '%s'\nTry 'brightmarch --help' for the options.\n",
                 options.language.c_str());
    return kBadOptionExit;
  }
  if (options.help) {
    std::fputs(Engine::AppOptions::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("brightmarch %s\n", Engine::Application::version().c_str());
    return 0;
  }
  // Checked before the data folder is prepared, so a wrong path leaves no new folder behind.
  if (std::string reason; !options.remoteConfigPath.empty() && !Readable(options.remoteConfigPath, reason)) {
    std::fprintf(stderr, "brightmarch: cannot read the remote configuration %s: %s\n",
                 options.remoteConfigPath.c_str(), reason.c_str());
    return kBadOptionExit;
  }
  const std::string dataDir = options.dataDir.empty() ? Engine::AppOptions::DefaultDataDir() : options.dataDir;
  if (dataDir.empty()) {
    std::fprintf(stderr, "brightmarch: no data folder: set --data-dir, XDG_DATA_HOME or HOME\n");
    return kBadOptionExit;
  }
  if (!PrepareDataDir(dataDir)) return kStartupFailureExit;
  // Taken before the log starts anew, so that a second copy leaves the first one's log as it is.
  Engine::DataFolderLock lock;
  const Engine::DataFolderLock::Result locked = lock.Acquire(dataDir + "/brightmarch.lock");
  // Just this result stops the start. With any other, Run goes ahead and gets the lock's reason,
  // which it logs as a warning if there is one. The lock is a local of main and so lasts until Run
  // has closed the store and the log.
  if (locked == Engine::DataFolderLock::Result::HeldElsewhere) {
    std::fprintf(stderr, "brightmarch: the data folder %s is in use: %s; quit that copy first, or give another --data-dir\n",
                 dataDir.c_str(), lock.reason().c_str());
    return kStartupFailureExit;
  }
  return Run(options, dataDir, lock.reason());
}
