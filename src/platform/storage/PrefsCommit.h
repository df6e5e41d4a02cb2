#pragma once

namespace Engine {

// One commit over several saves: between the outermost Begin and its End every PlayerPrefs::Save
// waits, whoever calls it, and the End writes everything since in one transaction. Nests.
void BeginPrefsCommit();
void EndPrefsCommit();

}  // namespace Engine
