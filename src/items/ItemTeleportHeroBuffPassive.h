#pragma once

#include <array>
#include <vector>

#include "items/ItemTeleport.h"

// The teleport with its after-arrival time per item level, plus a passive: while the item is held,
// each of the player's heroes carries the buff of the item's effects.
class ItemTeleportHeroBuffPassive : public ItemTeleport {
 public:
  void StartMe();
  void ActivatePassive(int index);
  void DeactivatePassive(int index);

  std::vector<float> timeToFinishPerLevel;
  std::array<bool, 3> isPassiveActive{};

 protected:
  void ReflectTimeToFinish(Engine::Reflector& r) override;
  float FinishTime() const override;
};
