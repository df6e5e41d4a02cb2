#pragma once

#include <vector>

#include "core/Singleton.h"

// The player's item slots in a match: the items taken into it from the loadout. Using items,
// their effects and the in-match store complete it with their own issue.
class ItemManager : public Vantiry::Singleton<ItemManager> {
 public:
  static constexpr int kLoadoutPlaces = 3;

  // Prepares the slots, empty until the items load.
  void AwakeMe();
  // Slot cooldowns may start.
  void Initialize();
  // Tutorial and try-hero matches carry no items.
  void SetTutorial(bool isTutorial);
  // Loads the items the player took into the match (their ids; empty places are left out).
  void StartMe();

  const std::vector<int>& items() const { return items_; }
  bool initialized() const { return initialized_; }

 private:
  std::vector<int> items_;
  bool tutorial_ = false;
  bool initialized_ = false;
};
