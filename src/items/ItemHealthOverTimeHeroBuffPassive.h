#pragma once

#include <array>

#include "items/ItemScript.h"

// While held, each hero of the player's team carries the item's buff, and every second the
// heroes it is on for get the item's instant part.
class ItemHealthOverTimeHeroBuffPassive : public ItemScript {
 public:
  static constexpr const char* APPLY_EFFECT_CURRENT = "ApplyEffectCurrent";

  void StartMe();
  void ActivatePassive(int index);
  void DeactivatePassive(int index);
  void ApplyEffectCurrent();

  bool bStarted = false;
  std::array<bool, 3> isPassiveActive{};
};
