#pragma once

#include <memory>

#include "platform/engine/AppOptions.h"
#include "platform/engine/EngineLoop.h"
#include "platform/render/Window.h"

namespace Brightmarch {

// The game window for a windowed run, or nothing (with the reason logged) when none can be opened.
std::unique_ptr<Engine::Window> OpenGameWindow(const Engine::AppOptions& options);

// Plugs the platform's subsystems (input, the scripted run, HTTP, audio, rendering) into the loop, in
// the order their hooks must run. `window` is null for headless runs and must outlive the loop.
// Returns false when something asked for on the command line cannot be set up.
bool AddPlatformSubsystems(Engine::EngineLoop& loop, const Engine::AppOptions& options, Engine::Window* window);

// The last frame as a PNG at the path of --screenshot; false when it cannot be written.
bool SaveScreenshot(Engine::EngineLoop& loop, const std::string& path);

// Whether a step of the run's script failed (a screenshot not taken, a wait that timed out).
bool ScriptFailed(Engine::EngineLoop& loop);

}  // namespace Brightmarch
