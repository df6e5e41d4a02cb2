#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "config/Profile.h"
#include "selection/AbsWidgetPanel.h"

// The chest screen, in its least form: the statics the menus ask (whether a chest is animating,
// which slots hold a new chest), and the screen shown over the menu for a chest being opened,
// which makes it the current panel and so holds the menu's buttons back. Unlocking, opening and
// the loot draw are the chest screen's own.
class ChestUI : public AbsWidgetPanel {
 public:
  using Chest = Profile::ChestInventory::ChestStats;

  static ChestUI* instance() { return instance_.get(); }
  static bool inAnimation() { return inAnimation_; }
  static void SetNewChest(int slot) { newChestSlots_.insert(slot); }
  static const std::set<int>& newChestSlots() { return newChestSlots_; }
  static void ClearStatics();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Display(bool visible) override;

  // Shows the screen for the chest; `fromSlot` says whether it came out of a chest slot.
  void OpenChest(const Chest& chest, bool fromSlot);
  // The video offer of a reward card; none without the chest screen's offers.
  void ShowRewardedVideoCard() {}
  const std::optional<Chest>& openingChest() const { return openingChest_; }

 private:
  static inline Engine::Ref<ChestUI> instance_;
  static inline bool inAnimation_ = false;
  static inline std::set<int> newChestSlots_;
  Engine::Ref<AbsWidgetPanel> previous_;
  std::optional<Chest> openingChest_;
};
