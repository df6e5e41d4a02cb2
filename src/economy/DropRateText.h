#pragma once

#include <string>

namespace Loot {
class LootDropTableContent;

// The drop-rate sheet of a drop table: a line per hero entry with its share of all the table's
// drops, then under `cardsHeading` a line per amount entry with its share of the amounts.
std::string DropRateText(const LootDropTableContent& table, const std::string& cardsHeading);

}  // namespace Loot
