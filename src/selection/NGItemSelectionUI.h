#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"
#include "selection/MenuItem.h"

namespace Engine {
class GameObject;
class UISprite;
}  // namespace Engine

// The item panel of the set-up, in its least form: the item catalogue with the owned stock, the
// loadout remembered from the last launch, and the strip of three slots that shows the loadout.
// Buying, the item card and the video offers are the item screen's own.
class NGItemSelectionUI : public AbsWidgetPanel {
 public:
  static constexpr int kSlots = 3;
  using Loadout = std::array<MenuItemPtr, kSlots>;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  void Display(bool visible) override;

  // Every item in catalogue order, and those with stock; built once from the item names and the
  // stock saved in the profile.
  const std::vector<MenuItemPtr>& allItems() const { return items_; }
  std::vector<MenuItemPtr> ownedItems() const;
  // The owned items the last launch took, in catalogue order. A remembered item without stock is
  // left out and its slot key set back to 0.
  std::vector<MenuItemPtr> TakeRememberedItems();

  void ShowSlots(bool visible);
  bool slotsShown() const;
  // Redraws the strip; without icons the slots only show which one is current.
  void UpdateSlots(const Loadout& loadout, const MenuItemPtr& emptyItem, int currentSlot, bool updateIcons);

  bool itemSelected() const { return false; }
  void Back() {}
  // Whether the panel offers its pre-match video reward; the offer is the item screen's.
  bool CheckRewardedVideoItem(const std::function<void()>& onFinish) { return false; }

  Engine::Ref<Engine::GameObject> m_slotStrip;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotIcons;
  std::vector<Engine::Ref<Engine::UISprite>> m_slotFrames;

 private:
  void BuildCatalogue();

  std::vector<MenuItemPtr> items_;
};
