/*
 * Stores the player index narrowed to 16 bits; the position is unused.
 */
#include "network/PingManager.h"

void PingManager::ShowPing(Engine::Vector3 position, int playerIndex) { lastPlayerIndex = static_cast<int16_t>(playerIndex); }
