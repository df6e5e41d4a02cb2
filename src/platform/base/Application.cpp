#include "platform/base/Application.h"

#include <cstdlib>

namespace Engine {

namespace {
struct ApplicationState {
  std::string dataPath;
  std::string contentPath;
  bool headless = false;
  bool quit = false;
  int exitCode = 0;
};

ApplicationState& State() {
  static ApplicationState state = [] {
    ApplicationState s;
    const char* content = std::getenv("BRIGHTMARCH_CONTENT_DIR");
#ifdef BRIGHTMARCH_CONTENT_DIR
    s.contentPath = content ? content : BRIGHTMARCH_CONTENT_DIR;
#else
    s.contentPath = content ? content : "content";
#endif
    return s;
  }();
  return state;
}
}  // namespace

const std::string& Application::persistentDataPath() { return State().dataPath; }
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(std::string path) { State().contentPath = std::move(path); }
bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

std::string Application::version() {
#ifdef BRIGHTMARCH_VERSION
  return BRIGHTMARCH_VERSION;
#else
  return "0.0.0";
#endif
}

void Application::Quit(int exitCode) {
  State().quit = true;
  State().exitCode = exitCode;
}
bool Application::quitRequested() { return State().quit; }
int Application::exitCode() { return State().exitCode; }

}  // namespace Engine
