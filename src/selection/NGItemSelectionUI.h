#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/MenuItem.h"

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

class NGItemSelectionIcon;

// The item panel of the set-up: the list of every item in its display order, two icons a column;
// the card of the focused item with its Buy and Equip rows (plain, and the row with the free-unit
// video); and the strip of three slots that shows the set-up's loadout.
class NGItemSelectionUI : public AbsWidgetPanel {
 public:
  static constexpr int kSlots = 3;
  using Loadout = std::array<MenuItemPtr, kSlots>;
  // The item list's display order and the list column of each; the items one of which the panel
  // focuses when it opens, and their columns.
  static constexpr std::array<uint8_t, 24> kItemsIds{1, 4, 12, 2, 9, 8, 7, 10, 6, 11, 18, 14, 13, 16, 15, 5, 17, 25, 19, 20, 21, 22, 23, 24};
  static constexpr std::array<uint8_t, 24> kItemsIndex{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
  static constexpr std::array<uint8_t, 5> kRandomItemsIds{2, 8, 11, 14, 5};
  static constexpr std::array<uint8_t, 5> kRandomItemsIndex{1, 2, 4, 5, 7};
  static constexpr float kVisibleWidth = 1920;

  // `m_itemLabels` by position.
  enum CardLabel : uint8_t { Name, Description, Stock, PassiveNote, PlainPrice, VideoPrice };

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Display(bool visible) override;
  // Opens the panel when it is not shown.
  void DisplayItemUI();
  // The item the menu tour's hero lesson opens the panel on.
  static constexpr uint8_t kHeroLessonItemId = 8;

  // Every item in catalogue order, and those with stock; built once from the item names and the
  // stock saved in the profile.
  const std::vector<MenuItemPtr>& allItems() const { return items_; }
  std::vector<MenuItemPtr> ownedItems() const;
  // The owned items the last launch took, in catalogue order. A remembered item without stock is
  // left out and its slot key set back to 0.
  std::vector<MenuItemPtr> TakeRememberedItems();
  // "Missing strings" when the texts have no record of the item.
  static std::string ItemName(uint8_t itemId);

  void ShowSlots(bool visible);
  bool slotsShown() const;
  // Redraws the strip; without icons the slots only show which one is current.
  void UpdateSlots(const Loadout& loadout, const MenuItemPtr& emptyItem, int currentSlot, bool updateIcons);

  const MenuItemPtr& selectedItem() const { return m_selectedItem; }
  int8_t selectedItemAutoID() const { return m_selectedItem ? static_cast<int8_t>(m_selectedItem->ItemAutoID) : -1; }
  bool itemSelected() const { return selectedItemAutoID() >= 0; }
  void SelectItem(const MenuItemPtr& item);
  void DeselectItem();
  MenuItemPtr FindItem(uint8_t autoID) const;
  void Back();
  void EquipItem();
  void PurchaseItem();
  void FreeItemVideo();
  // "itemRewardedVideo008": the unprefixed key of an item's free-unit cooldown.
  static std::string ItemCooldownKey(uint8_t itemId);
  void SnapToIndex(float index);
  void SlotClick1() { SlotClick(0); }
  void SlotClick2() { SlotClick(1); }
  void SlotClick3() { SlotClick(2); }
  void Unequip01() { UnequipItem(0); }
  void Unequip02() { UnequipItem(1); }
  void Unequip03() { UnequipItem(2); }
  // The pre-match offer: two items for one video, shown when every condition holds. True: the
  // offer is up and `onFinish` launches the match once it is declined, timed out or paid.
  bool CheckRewardedVideoItem(const std::function<void()>& onFinish);
  bool offerShown() const;
  const std::array<MenuItemPtr, 2>& rewardItems() const { return rewardItems_; }
  // "rewardedVideoItemInterval": the unprefixed key of the earliest next offer.
  static constexpr const char* kOfferIntervalKey = "rewardedVideoItemInterval";
  // Two different positions of `count` (the second stays empty, -1, when there are fewer than
  // two), each drawn uniformly.
  static std::array<int, 2> DrawTwo(int count);
  // "@00:01:59" while the focused item's free unit waits, else the free text.
  static std::string CooldownCaption(int64_t secondsLeft);

  bool m_adsToItem = true;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels, m_itemLabels, m_slotsLabels;
  Engine::Ref<Engine::UIGrid> m_itemGrid;
  Engine::Ref<Engine::UIScrollView> m_itemScroll;
  Engine::Ref<Engine::GameObject> m_itemCard, m_selectedHitbox, m_itemSelectionTemplate, m_plusIcon;
  std::vector<Engine::Ref<Engine::UISprite>> m_itemSprites;
  std::vector<Engine::Ref<Engine::GameObject>> m_buyButton, m_equipButton, m_buttonsType, m_slotsQuantity;
  Engine::Ref<Engine::GameObject> m_slotStrip;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotIcons;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotFrames;
  Engine::Ref<Engine::GameObject> m_rewardedContainer;
  std::vector<Engine::Ref<Engine::UISprite>> m_rewardedIcons;
  std::vector<Engine::Ref<Engine::UIButton>> m_rewardedButtons;
  std::vector<Engine::Ref<Engine::UILabel>> m_rewardedLabels;

 private:
  // The card's button captions and the loadout rule, in the current language.
  void UpdateLabels();
  void BuildCatalogue();
  void BuildList();
  void UpdateSelectedItem();
  void RefreshIcon(const MenuItemPtr& item) const;
  bool Equipped(const MenuItem& item) const;
  void SlotClick(uint8_t slot);
  void UnequipItem(uint8_t slot);
  void GrantFreeUnit(const MenuItemPtr& item);
  void DrawLoadingTips();
  void StartCooldownCaption();
  Engine::Routine GetItemCooldownRoutine();
  Engine::Routine RewardedVideoRoutine(float duration);
  void BindOfferButtons();
  void FillOffer();
  void CloseOffer();
  void WatchOfferVideo();
  void OnRewardWatched();

  std::vector<MenuItemPtr> items_;
  std::vector<Engine::Ref<NGItemSelectionIcon>> icons_;
  MenuItemPtr m_selectedItem;
  float m_firstScrollElementX = 0, m_scrollElementWidth = 0;
  bool listBuilt_ = false;
  Engine::Coroutine m_getItemCooldownRoutine{}, routine{};
  std::function<void()> onRewardVideoCardFinish;
  std::array<MenuItemPtr, 2> rewardItems_;
  bool offerVideoAsked_ = false;
  int watchedSubscription_ = 0;
};
