#pragma once

#include <memory>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"

namespace TestSupport {

// The one hidden 1280x720 window and GL renderer of a screenshot test program, shared by all its
// suites. Open() from SetUpTestSuite; SetUp asserts renderer() and reports error() when it is null.
// Both live until the process ends: closing them unloads the GL driver, whose start-up blocks then
// show as leaks of an unknown module.
class HiddenWindow {
 public:
  static void Open() {
    State& state = Shared();
    if (state.tried) return;
    state.tried = true;
    Engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.hidden = true;
    settings.vsync = false;
    std::string reason;
    state.window = Engine::Window::Create(settings, &reason).release();
    if (state.window == nullptr) {
      state.error = "cannot open a window with an OpenGL 3.3 context: " + reason;
      return;
    }
    state.renderer = Engine::GlRenderer::Create(*state.window, {}, &reason).release();
    if (state.renderer == nullptr) state.error = "cannot start the GL renderer: " + reason;
  }

  static Engine::Window* window() { return Shared().window; }
  static Engine::GlRenderer* renderer() { return Shared().renderer; }
  // Why renderer() is null; a missing display or GL 3.3 fails the tests, it never skips them.
  static const std::string& error() {
    static const std::string kNotOpened = "the hidden window was never opened (call Open in SetUpTestSuite)";
    const State& state = Shared();
    return state.tried ? state.error : kNotOpened;
  }

 private:
  struct State {
    bool tried = false;
    Engine::Window* window = nullptr;
    Engine::GlRenderer* renderer = nullptr;
    std::string error;
  };
  static State& Shared() {
    static State state;
    return state;
  }
};

}  // namespace TestSupport
