#include "items/ItemsResets.h"

#include "items/StoreHooks.h"

void RegisterItemsResets(Engine::ProcessResets& resets) { resets.Register("Items.StoreHooks", &StoreHooks::Clear); }
