/*
 * Builds the subsystems that drive a run and adds them to the engine loop. AddPlatformSubsystems
 * loads the input script first, then adds the subsystems in a fixed order: sources of input, the
 * UI, physics, HTTP, audio and rendering. A null window makes the run headless: a fixed screen
 * size replaces window events and a NullRenderer replaces the OpenGL one. The debug GUI is owned
 * by its subsystem, while the window subsystem and the renderer's overlay hold plain pointers to
 * it. SaveScreenshot and ScriptFailed later look up their subsystem in the loop by type.
 */
#include "PlatformSubsystems.h"

#include <SDL.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/debuggui/DebugConsole.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/net/Http.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/rendering/RenderSystem.h"
#include "platform/script/ScriptedRun.h"
#include "platform/ui/UISystem.h"

namespace Brightmarch {

namespace {

// BeginFrame opens the input frame before the window or the script feeds it, so this subsystem is
// added ahead of both.
class InputSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override { Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime()); }
  void OnShutdown() override { Engine::Input::Reset(); }
};

// Pumps the window's events into Input after Input has started the frame; closing the window quits.
class WindowSubsystem final : public Engine::Subsystem {
 public:
  // `debugGui` may be null, and neither the window nor the panels are owned here.
  WindowSubsystem(Engine::Window& window, Engine::DebugGui* debugGui) : window_(window), debugGui_(debugGui) {}
  const char* name() const override { return "Window"; }

  // The size is set once at the start because the event handler below reacts only to changes.
  void OnStartup() override {
    const Engine::Vector2Int size = window_.drawableSize();
    Engine::Input::SetScreenSize(size.x, size.y);
  }

  void OnFrameBegin() override {
    window_.PollEvents([this](const SDL_Event& event) {
      // Touches are translated with the window's size, while the screen is reported in drawable
      // pixels; on a high-density display the two can differ, for example 800 x 600 against 1600 x
      // 1200.
      const Engine::Vector2Int size = window_.size();
      // The panels get the event first, and one they take is not passed on to the game. The resize
      // check below still runs for it.
      const bool forPanels = debugGui_ && debugGui_->ProcessEvent(event);
      if (!forPanels) Engine::SdlInputTranslator::Translate(event, size.x, size.y);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Engine::Vector2Int drawable = window_.drawableSize();
        Engine::Input::SetScreenSize(drawable.x, drawable.y);
      }
    });
  }

  bool wantsQuit() const override { return window_.closeRequested(); }

 private:
  Engine::Window& window_;
  Engine::DebugGui* debugGui_;
};

// The debug panels and the start-up console, on the game window of a --debug run.
class DebugGuiSubsystem final : public Engine::Subsystem {
 public:
  explicit DebugGuiSubsystem(std::unique_ptr<Engine::DebugGui> gui) : gui_(std::move(gui)) {
    // The callback keeps `this`, so the subsystem must stay at one address; it is made on the heap
    // and only its pointer is moved.
    gui_->AddPanel([this] { console_.Draw(); });
  }
  const char* name() const override { return "DebugGui"; }
  Engine::DebugGui& gui() { return *gui_; }

 private:
  std::unique_ptr<Engine::DebugGui> gui_;
  Engine::DebugConsole console_;
};

// Finished HTTP requests are handed to the game here, on the main thread, once a frame.
class HttpSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Http"; }
  void OnFrameBegin() override { Engine::Http::Poll(); }
  void OnShutdown() override { Engine::Http::Shutdown(); }
};

class AudioSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Audio"; }
  void OnStartup() override { Engine::AudioSystem::Init(!Engine::Application::isHeadless()); }
  void OnFrameEnd() override { Engine::AudioSystem::Update(Engine::Time::unscaledDeltaTime()); }
  void OnShutdown() override { Engine::AudioSystem::Shutdown(); }
};

// A headless run reports the screen of --window-size to the game.
class HeadlessScreenSubsystem final : public Engine::Subsystem {
 public:
  explicit HeadlessScreenSubsystem(Engine::Vector2Int size) : size_(size) {}
  const char* name() const override { return "HeadlessScreen"; }
  void OnStartup() override { Engine::Input::SetScreenSize(size_.x, size_.y); }

 private:
  Engine::Vector2Int size_;
};

// Both sides must be positive or neither is used: 1920 x 0 gives 1280 x 720, not 1920 x 720.
Engine::Vector2Int RequestedSize(const Engine::AppOptions& options) {
  if (options.windowWidth <= 0 || options.windowHeight <= 0) return {1280, 720};
  return {options.windowWidth, options.windowHeight};
}

// Falls back to a NullRenderer both without a window and when OpenGL fails to start, so the caller
// gets a renderer in either case.
std::unique_ptr<Engine::Renderer> MakeRenderer(Engine::Window* window, Engine::DebugGui* debugGui,
                                               const Engine::AppOptions& options) {
  if (window) {
    std::string error;
    Engine::GlRendererSettings settings;
    // A run replayed frame for frame (--fixed-step) draws every frame alike.
    settings.adaptiveScale = !options.fixedStep;
    // Only screenshots read frames back; without them frames go straight into the window.
    settings.readableFrames = !options.screenshotPath.empty() || !options.inputScriptPath.empty();
    if (auto renderer = Engine::GlRenderer::Create(*window, settings, &error)) {
      // The overlay holds the bare pointer, so the debug subsystem must live as long as frames are
      // drawn.
      if (debugGui) renderer->SetOverlay([debugGui] { debugGui->Frame(); });
      return renderer;
    }
    Engine::Debug::LogError("The OpenGL renderer could not start (" + error + "); nothing will be drawn");
  }
  return std::make_unique<Engine::NullRenderer>(RequestedSize(options));
}

}  // namespace

std::unique_ptr<Engine::Window> OpenGameWindow(const Engine::AppOptions& options) {
  Engine::WindowSettings settings;
  settings.fullscreen = options.fullscreen;
  const Engine::Vector2Int size = RequestedSize(options);
  settings.width = size.x;
  settings.height = size.y;
  std::string error;
  auto window = Engine::Window::Create(settings, &error);
  if (!window) {
    Engine::Debug::LogWarning("No game window (" + error + "); running headless");
    return nullptr;
  }
  Engine::Debug::Log("Game window open: " + std::to_string(window->drawableSize().x) + " x " +
                     std::to_string(window->drawableSize().y) + ", " + window->glRenderer());
  return window;
}

bool AddPlatformSubsystems(Engine::EngineLoop& loop, const Engine::AppOptions& options, Engine::Window* window) {
  std::unique_ptr<Engine::ScriptedRun> script;
  // The script is loaded before the loop is touched, so a bad script returns false with no
  // subsystem added.
  if (!options.inputScriptPath.empty()) {
    Engine::ScriptedRun::Settings settings;
    settings.screenshotDir = options.screenshotDir;
    settings.startScene = options.scriptStartScene;
    // Without a window the callback stays unset. It looks for the render system when called, so it
    // does not matter that the script is added earlier.
    if (window) settings.saveScreenshot = [&loop](const std::string& path) { return SaveScreenshot(loop, path); };
    std::string error;
    script = Engine::ScriptedRun::Load(options.inputScriptPath, std::move(settings), error);
    if (!script) {
      Engine::Debug::LogError(error);
      return false;
    }
  }
  Engine::DebugGui* debugGui = nullptr;
  if (window && options.debug) {
    std::string error;
    if (auto gui = Engine::DebugGui::Create(*window, &error)) {
      auto subsystem = std::make_unique<DebugGuiSubsystem>(std::move(gui));
      // Taken before the move; moving the unique_ptr leaves the object where it is, so the pointer
      // stays good.
      debugGui = &subsystem->gui();
      loop.AddSubsystem(std::move(subsystem));
    } else {
      // Panels are optional: the run goes on with `debugGui` null.
      Engine::Debug::LogWarning("The debug panels could not start: " + error);
    }
  }
  loop.AddSubsystem(std::make_unique<InputSubsystem>());
  if (window) loop.AddSubsystem(std::make_unique<WindowSubsystem>(*window, debugGui));
  if (!window) loop.AddSubsystem(std::make_unique<HeadlessScreenSubsystem>(RequestedSize(options)));
  if (script) loop.AddSubsystem(std::move(script));
  // After every source of this frame's touches, so widgets see them before the behaviours update.
  loop.AddSubsystem(std::make_unique<Engine::UISubsystem>());
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  loop.AddSubsystem(std::make_unique<HttpSubsystem>());
  loop.AddSubsystem(std::make_unique<AudioSubsystem>());
  loop.AddSubsystem(std::make_unique<Engine::RenderSystem>(MakeRenderer(window, debugGui, options)));
  Engine::RenderSystem::AddFrameContributor(&Engine::UISystem::AppendToFrame, &Engine::UISystem::PrepareUndrawn);
  return true;
}

bool SaveScreenshot(Engine::EngineLoop& loop, const std::string& path) {
  auto* render = loop.FindSubsystem<Engine::RenderSystem>();
  return render != nullptr && render->SaveScreenshot(path);
}

// A run without a script counts as not failed.
bool ScriptFailed(Engine::EngineLoop& loop) {
  auto* script = loop.FindSubsystem<Engine::ScriptedRun>();
  return script != nullptr && script->failed();
}

}  // namespace Brightmarch
