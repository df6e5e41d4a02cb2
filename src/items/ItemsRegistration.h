#pragma once

// What the items answer below them: the item slots for the units and the player control, and the
// in-match store's purse for the profile's currency changes.
void InstallItemsServices();
