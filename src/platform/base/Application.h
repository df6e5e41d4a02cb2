#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android };

// Process-wide facts the game asks of its host: where things live and how it was started.
class Application {
 public:
  // The player's data folder (preference store, logs, event logs).
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The packaged content folder (scenes, templates, graphs, tables).
  static const std::string& contentPath();
  static void SetContentPath(std::string path);
  // Where content is found without a SetContentPath call: the environment's
  // BRIGHTMARCH_CONTENT_DIR, else the installed folder, else the source tree the build came from.
  static std::string DefaultContentPath();

  static bool isHeadless();
  static void SetHeadless(bool headless);
  static bool isEditor() { return false; }
  static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
  static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
  static std::string version();
  // The process's arguments after its name, as it was started; a test stands in its own.
  static const std::vector<std::string>& commandLineArgs();
  static void SetCommandLineArgs(std::vector<std::string> arguments);

  // The window going to the background (minimised) and coming back. Listeners hear it in the
  // order they were added; removing an id that is gone does nothing.
  using PauseListener = std::function<void(bool paused)>;
  static int AddPauseListener(PauseListener listener);
  static void RemovePauseListener(int id);
  static void ReportPause(bool paused);
  static bool inBackground();

  // Opens a web address in the desktop's browser through the opener the window installs; without
  // a window the address is only logged. Only http and https addresses are opened.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(UrlOpener opener);
  static const std::string& lastOpenedURL();

  static void Quit(int exitCode = 0);
  // From a signal handler (async-signal-safe): the loop ends after the current frame, and the
  // game shuts down as after Quit(0).
  static void QuitOnSignal(int signal);
  static int quitSignal();  // the signal that asked to quit, 0 when none did
  static bool quitRequested();
  static int exitCode();
};

}  // namespace Engine
