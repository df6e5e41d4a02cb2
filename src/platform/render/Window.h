#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Vector.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowSettings {
  std::string title = "Brightmarch";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;  // for benchmarks and tools that only read frames back
};

// The game window with its OpenGL 3.3 core context, current on the thread that made it.
class Window {
 public:
  // Nothing and a reason in `error` when no window or context can be made (no display, no GL 3.3).
  static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Vector2Int size() const;          // window size in screen units
  Vector2Int drawableSize() const;  // pixels the context draws
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  void SetTitle(const std::string& title);
  bool vsync() const { return vsync_; }
  void SetVsync(bool vsync);
  void SwapBuffers();

  // Hands every pending event to `handler` (input, for one) after noting a close request itself.
  void PollEvents(const std::function<void(const SDL_Event&)>& handler);
  bool closeRequested() const { return closeRequested_; }

  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }
  const std::string& glRenderer() const { return glRenderer_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = true;
  bool closeRequested_ = false;
  std::string glRenderer_;
};

}  // namespace Engine
