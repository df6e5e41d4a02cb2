/*
 * Hands the address of InGameStoreHooks::Clear to the reset list without running it.
 */
#include "items/ItemsResets.h"

#include "items/InGameStoreHooks.h"

void RegisterItemsResets(Engine::ProcessResets& resets) { resets.Register("Items.InGameStoreHooks", &InGameStoreHooks::Clear); }
