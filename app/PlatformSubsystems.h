#pragma once

#include "platform/engine/AppOptions.h"
#include "platform/engine/EngineLoop.h"

namespace Brightmarch {

// Plugs the platform's subsystems (input, physics, audio, rendering) into the loop, in the
// order their hooks must run. Returns false when a window was asked for and none can be opened.
bool AddPlatformSubsystems(Engine::EngineLoop& loop, const Engine::AppOptions& options);

// Whether this build can open a game window at all.
bool WindowSystemAvailable();

}  // namespace Brightmarch
