#pragma once

namespace Loot {

// Start-up, once the data and the remote configuration are in: chest 1's opening time (and chest
// 3's in the premium edition), the drop tables from "lootDropTableJson", the free chest's gold.
// A replacement that does not read is logged and the packaged tables stay.
void ApplyLootConfig();

}  // namespace Loot
