#pragma once

#include <array>

#include "items/ItemScript.h"

// While held, each hero of the player's team carries the item's buff and gets its instant part
// once per activation (a respawn activates it afresh).
class ItemHeroBuffPassive : public ItemScript {
 public:
  void StartMe();
  void ActivatePassive(int index);
  void DeactivatePassive(int index);

  std::array<bool, 3> isPassiveUsed{};
};
