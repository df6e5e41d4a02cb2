#pragma once

namespace Brightmarch {

// Fills the process's reset list (Engine::ProcessResets) with every layer's list. Run it before
// the first RunAll; registering again keeps the order and changes nothing.
void RegisterGameResets();

// Puts every piece of process-wide state back to how the process starts: the engine's scenes and
// routines, every layer's statics, single instances and hooks, then the store, the network and
// the input. Hooks are empty afterwards; InstallGameServices fills them again.
void ResetProcess();

}  // namespace Brightmarch
