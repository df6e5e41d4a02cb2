#pragma once

// What the tutorials answer for the layers below them: the towers' notices for the first match's
// director, the match hints for the HUD, the player control and the in-match store, the alone
// check's report, and the menu tour's view of the hero and item panels.
void InstallTutorialServices();
