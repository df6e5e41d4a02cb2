/*
 * Picks the single price a menu shows for an item by reading the first entry of each price list,
 * an empty list counting as 0.
 */
#include "selection/ItemPrice.h"

#include "config/Constants.h"

namespace {

int First(const std::vector<int32_t>& prices) { return prices.empty() ? 0 : prices.front(); }

}  // namespace

ItemPrice ItemPrice::Of(const MenuItem& item) {
  if (Constants::VERSION == Constants::VERSIONS::PREMIUM) return {true, First(item.itemPremiumGold)};
  if (const int gold = First(item.itemGold); gold > 0) return {true, gold};
  if (const int crystals = First(item.itemCrystal); crystals > 0) return {false, crystals};
  return {true, 0};
}
