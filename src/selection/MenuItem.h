#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One in-match item as the menus see it: its name (two slots hold the same item when the names
// are equal), id, owned stock and unit prices. The menus keep shared records and change the stock
// in place, so every list showing an item sees the same count.
struct MenuItem {
  std::string sName;
  uint8_t ItemAutoID = 0;
  int32_t itemQuantity = 0;
  bool isPassive = false;
  std::vector<int32_t> itemGold, itemCrystal, itemPremiumGold;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;
