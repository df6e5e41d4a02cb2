#pragma once

// What the menus answer for the layers below them: the ladder's result and the popups for the
// flow, the set-up's purse, panels and popups for the loot, the store, the events and the hero and
// item panels, the hub's widgets for the menu tour, the screens for the back key, and the pause
// menu for the tutorials and the in-match store.
void InstallMenusServices();
