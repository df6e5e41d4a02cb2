#pragma once

#include <string>

#include "selection/MenuItem.h"

// What an item costs at its first level, and in which currency: the premium gold price in the
// premium edition, else the gold price when above 0, else the crystal price. The icon and the card
// show exactly what Buy charges.
struct ItemPrice {
  bool isGold = true;
  int amount = 0;

  static ItemPrice Of(const MenuItem& item);
  // "gold" or "cyrstal", the atlas's names of the two currency sprites.
  std::string sprite() const { return isGold ? "gold" : "cyrstal"; }
};
