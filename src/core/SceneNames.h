#pragma once

// The menu scene's name, written once: start-up and the loading flow load it, the options tell a
// match from the menu by it, and the language switch reloads it. Above the texts it goes by
// Constants::LEVEL_MENU.
inline constexpr const char* kMenuSceneName = "MainMenu_03";
