/*
 * Keeps the process-wide settings, pause listeners and quit request behind static accessors. The
 * first use of the state also looks up the content folder, which stays fixed until SetContentPath
 * replaces it. A quit can come from Quit or from a signal, and quitRequested joins the two.
 */
#include "platform/base/Application.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/base/Log.h"

namespace Engine {

namespace {
struct ApplicationState {
  std::vector<std::string> arguments;
  std::string dataPath;
  std::string contentPath;
  bool headless = false;
  bool quit = false;
  int exitCode = 0;
  bool background = false;
  int nextListener = 0;
  std::map<int, Application::PauseListener> pauseListeners;
  Application::UrlOpener urlOpener;
  std::string lastUrl;
};

// Kept outside ApplicationState because a signal handler may write this type, whereas reaching
// State() could run its first-time setup inside the handler.
volatile std::sig_atomic_t quitSignal_ = 0;

// An installed game keeps its content in PREFIX/share/brightmarch/content beside PREFIX/bin.
std::string InstalledContent() {
  char path[PATH_MAX];
  // readlink adds no terminator, so the returned length marks the end of the path.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::error_code error;
  // Two steps up drop the program's name and its folder: /opt/game/bin/play gives
  // /opt/game/share/brightmarch/content.
  const auto content =
      std::filesystem::path(std::string(path, static_cast<size_t>(length))).parent_path().parent_path() / "share" /
      "brightmarch" / "content";
  return std::filesystem::is_directory(content, error) ? content.string() : std::string();
}

// The content folder: the environment's choice, else the installed one, else the source tree's
// (a build run in place).
std::string FindContent() {
  // A variable that is set but empty counts as unset.
  if (const char* content = std::getenv("BRIGHTMARCH_CONTENT_DIR"); content && *content) return content;
  if (std::string installed = InstalledContent(); !installed.empty()) return installed;
#ifdef BRIGHTMARCH_CONTENT_DIR
  return BRIGHTMARCH_CONTENT_DIR;
#else
  return "content";
#endif
}

ApplicationState& State() {
  static ApplicationState state = [] {
    ApplicationState s;
    // FindContent must not call State(), which is still being built at this point.
    s.contentPath = FindContent();
    return s;
  }();
  return state;
}
}  // namespace

const std::string& Application::persistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(std::string path) { State().contentPath = std::move(path); }
std::string Application::DefaultContentPath() { return FindContent(); }
const std::vector<std::string>& Application::commandLineArgs() { return State().arguments; }
void Application::SetCommandLineArgs(std::vector<std::string> arguments) { State().arguments = std::move(arguments); }

bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

std::string Application::version() {
#ifdef BRIGHTMARCH_VERSION
  return BRIGHTMARCH_VERSION;
#else
  return "0.0.0";
#endif
}

int Application::AddPauseListener(PauseListener listener) {
  const int id = State().nextListener++;
  State().pauseListeners.emplace(id, std::move(listener));
  return id;
}

void Application::RemovePauseListener(int id) { State().pauseListeners.erase(id); }

// A listener may add or remove listeners while it runs, so the calls go over a copy.
void Application::ReportPause(bool paused) {
  // Set before the calls, so a listener asking inBackground() gets the new value.
  State().background = paused;
  const auto listeners = State().pauseListeners;
  for (const auto& [id, listener] : listeners) {
    // The id is looked up again so that a listener removed by an earlier one is not called. One
    // added during the round waits for the next report.
    if (State().pauseListeners.count(id) && listener) listener(paused);
  }
}

bool Application::inBackground() { return State().background; }

bool Application::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Debug::LogWarning("not a web address, not opened: \"" + url + "\"", "Application");
    return false;
  }
  // Recorded before the opener runs, so it holds the address even when no opener is set or opening
  // fails. A refused address leaves the previous one.
  State().lastUrl = url;
  Debug::Log("Open URL: " + url, "Application");
  return State().urlOpener && State().urlOpener(url);
}

void Application::SetUrlOpener(UrlOpener opener) { State().urlOpener = std::move(opener); }
const std::string& Application::lastOpenedURL() { return State().lastUrl; }

void Application::Quit(int exitCode) {
  State().quit = true;
  State().exitCode = exitCode;
}
// Only stores the number; exitCode() keeps its value.
void Application::QuitOnSignal(int signal) { quitSignal_ = signal; }
int Application::quitSignal() { return quitSignal_; }
bool Application::quitRequested() { return State().quit || quitSignal_ != 0; }
int Application::exitCode() { return State().exitCode; }

}  // namespace Engine
