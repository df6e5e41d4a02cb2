#pragma once

#include "platform/engine/ComponentRegistry.h"

// The networked set-up screens of the menu scene (the set-up controller, team and hero panels,
// hero rows, lobby panel and promotion cards) with the methods their controls, delayed calls and
// messages name.
void RegisterNetLobbyScreensComponents(Engine::ComponentRegistry& registry);
