#pragma once

namespace Brightmarch {

// Registers every component type, data class and graph action the game's files may name, layer by
// layer. Registering again replaces the entries, so a second call changes nothing.
void RegisterGameComponents();

// Plugs the subsystems' services into the hooks of the subsystems that call them. Run after
// registration and after every reset of the process's state, since a reset empties the hooks.
void InstallGameServices();

}  // namespace Brightmarch
