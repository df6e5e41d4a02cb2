#pragma once

#include <array>

#include "items/ItemConcussionBomb.h"

// The blast without particle systems, plus a buff the item gives the player's heroes while held.
class ItemConcussionBombHeroBuff : public ItemConcussionBomb {
 public:
  void StartMe();
  void ActivatePassive(int index);
  void DeactivatePassive(int index);

  std::array<bool, 3> isPassiveActive{};

 protected:
  bool withParticles() const override { return false; }
};
