#pragma once

// Plugs the networked mode into the hook groups of the single-player folders that call it (the
// loading flow's networked overlay, the menus' and the hero catalogue's networked steps). Those
// callers stay behind Constants::MULTIPLAYER_ON; run after every reset, as the game's installers.
void InstallNetworkServices();
