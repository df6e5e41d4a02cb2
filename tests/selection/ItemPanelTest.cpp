#include <algorithm>
#include <string>

#include "SelectionFixture.h"
#include "config/Constants.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "selection/ItemPrice.h"
#include "selection/NGItemSelectionUI.h"

namespace {

class ItemPanelTest : public SelectionFixture {
 protected:
  void OpenItems() {
    EnterMenu();
    setUp().OnPlayNow();
    Frames(2);
    setUp().ChangeToPanelItems();
    Frames(2);
    items_ = hub().itemSelectionUI.get();
    ASSERT_NE(items_, nullptr);
    ASSERT_TRUE(items_->inScreen());
  }
  int Stock(const std::string& name) const { return profile().RestoreInt(SaveKey::ITEMV2_QUANTITY_PREFIX + name); }

  NGItemSelectionUI* items_ = nullptr;
};

TEST_F(ItemPanelTest, OpeningFocusesOneOfTheOfferedItemsAndTheListHoldsEveryItem) {
  OpenItems();
  const auto& offered = NGItemSelectionUI::kRandomItemsIds;
  ASSERT_TRUE(items_->itemSelected());
  EXPECT_NE(std::find(offered.begin(), offered.end(), items_->selectedItemAutoID()), offered.end());
  EXPECT_NE(Engine::GameObject::Find("ItemIcon08"), nullptr);
  EXPECT_TRUE(items_->m_itemCard->activeSelf());
  items_->Back();
  EXPECT_FALSE(items_->itemSelected());
  EXPECT_FALSE(items_->m_itemCard->activeSelf());
}

TEST_F(ItemPanelTest, BuyingRaisesTheStockChargesOnceAndEquips) {
  profile().Save(SaveKey::GOLD, 5000, true);
  profile().Save(SaveKey::CRYSTALS, 500, true);
  OpenItems();
  Click("ItemIcon08");
  ASSERT_EQ(items_->selectedItemAutoID(), 8);
  const MenuItemPtr item = items_->selectedItem();
  const int gold = Gold(), crystals = profile().RestoreInt(SaveKey::CRYSTALS);
  Click("PurchaseItem1");
  EXPECT_EQ(item->itemQuantity, 1);
  EXPECT_EQ(Stock(item->sName), 1);
  const bool equipped = std::any_of(setUp().selectedItems().begin(), setUp().selectedItems().end(),
                                    [&item](const MenuItemPtr& held) { return held == item; });
  EXPECT_TRUE(equipped);
  const int spent = (gold - Gold()) + (crystals - profile().RestoreInt(SaveKey::CRYSTALS));
  EXPECT_EQ(spent, ItemPrice::Of(*item).amount) << "charged once, what the card shows";
}

}  // namespace
