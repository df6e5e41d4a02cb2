/*
 * Checks the item panel from opening to launch: the focused item, buying and equipping, the free
 * unit video, the loading tips and the rewarded offer of two items. OpenItems reaches the panel by
 * way of the stage panel, which can start an interstitial, so tests that need a video call
 * SettleAds first. Stock is read from the profile and the loadout from setUp(), because an item
 * can be in stock without being equipped. The offer tests build on the same fixture and count how
 * often the offer hands control back to launch the match.
 */
#include <algorithm>
#include <string>

#include "SelectionFixture.h"
#include "config/Constants.h"
#include "config/BinaryDateTime.h"
#include "config/DateTimeLogic.h"
#include "config/MapInfoLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIWidget.h"
#include "platform/engine/Transform.h"
#include "selection/ItemPrice.h"
#include "selection/NGItemSelectionUI.h"
#include "selection/SelectionHooks.h"
#include "selection/StoredUtcTime.h"
#include "services/AdsManager.h"
#include "services/ServicesSettings.h"

namespace {

class ItemPanelTest : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    AdsManager::Init();
  }
  // Two frames after each step give the panel time to be set up before the next call uses it.
  // items_ is taken from the hub only once the panel has been opened.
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
  // The stage panel's interstitial plays out first: no video is ready while it shows.
  void SettleAds() { Seconds(ServicesSettings::current().videoSeconds + 1.0f); }
  // Reads the saved quantity, not the item's itemQuantity in memory, so the tests notice a unit
  // that was never saved.
  int Stock(const std::string& name) const { return profile().RestoreInt(SaveKey::ITEMV2_QUANTITY_PREFIX + name); }

  NGItemSelectionUI* items_ = nullptr;
};

TEST_F(ItemPanelTest, OpeningFocusesOneOfTheOfferedItemsAndTheListHoldsEveryItem) {
  OpenItems();
  const auto& offered = NGItemSelectionUI::kRandomItemsIds;
  ASSERT_TRUE(items_->itemSelected());
  // The focused item is drawn from the offered ids and can differ from run to run, so the test
  // asks only for membership.
  EXPECT_NE(std::find(offered.begin(), offered.end(), items_->selectedItemAutoID()), offered.end());
  EXPECT_NE(Engine::GameObject::Find("ItemIcon08"), nullptr);
  EXPECT_TRUE(items_->m_itemCard->activeSelf());
  items_->Back();
  EXPECT_FALSE(items_->itemSelected());
  EXPECT_FALSE(items_->m_itemCard->activeSelf());
}

// The slot strip and the loadout rule sit below the list's bottom row, clear of it.
TEST_F(ItemPanelTest, TheSlotStripAndItsRuleLieBelowTheList) {
  OpenItems();
  // The start value lies above any real position. If no active icon were found it would stay, and
  // the ASSERT below would stop the test instead of letting the comparisons pass on an empty list.
  float listBottom = 1e9f;
  for (Engine::Transform* child : items_->m_itemGrid->transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    // Corner 0 is a widget's bottom left and corner 1 its top left, with y growing upwards. The
    // smallest corner 0 is therefore the list's lower edge, and what lies below must have its
    // corner 1 under it.
    if (const Engine::UIWidget* icon = child->GetComponent<Engine::UIWidget>()) listBottom = std::min(listBottom, icon->worldCorners()[0].y);
  }
  ASSERT_LT(listBottom, 1e9f);
  const Engine::UIWidget& rule = *items_->m_labels[3];
  EXPECT_LT(rule.worldCorners()[1].y, listBottom);
  for (const auto& frame : items_->m_slotFrames) EXPECT_LT(frame->worldCorners()[1].y, rule.worldCorners()[0].y);
}

TEST_F(ItemPanelTest, TheMenuToursHeroLessonOpensThePanelOnItemEight) {
  // The tour hooks are global. The destructor clears them even when an ASSERT leaves the test
  // early, so later tests don't open the panel in the lesson.
  struct TourGuard {
    ~TourGuard() { SelectionHooks::InstallTour({}); }
  } guard;
  // Installed before the panel opens, because the lesson decides which item is focused on opening.
  SelectionHooks::InstallTour(SelectionTourServices{{}, [] { return true; }});
  OpenItems();
  EXPECT_EQ(items_->selectedItemAutoID(), 8);
  // Closing and showing the panel again must come back to item 8, not to a new draw.
  items_->Display(false);
  items_->DisplayItemUI();
  EXPECT_TRUE(items_->inScreen());
  EXPECT_EQ(items_->selectedItemAutoID(), 8);
}

// Item 8's template prices it at 100 gold and 5 crystals: the card shows the gold price Buy charges.
TEST_F(ItemPanelTest, BuyingRaisesTheStockChargesOnceAndEquips) {
  profile().Save(SaveKey::GOLD, 5000, true);
  profile().Save(SaveKey::CRYSTALS, 500, true);
  OpenItems();
  Click("ItemIcon08");
  ASSERT_EQ(items_->selectedItemAutoID(), 8);
  const MenuItemPtr item = items_->selectedItem();
  EXPECT_EQ(items_->m_itemLabels[NGItemSelectionUI::VideoPrice]->text(), "100");
  EXPECT_EQ(items_->m_itemSprites[2]->spriteName(), "gold");
  const int gold = Gold(), crystals = profile().RestoreInt(SaveKey::CRYSTALS);
  Click("PurchaseItem1");
  EXPECT_EQ(Gold(), gold - 100);
  EXPECT_EQ(profile().RestoreInt(SaveKey::CRYSTALS), crystals);
  EXPECT_EQ(item->itemQuantity, 1);
  EXPECT_EQ(Stock(item->sName), 1);
  const bool equipped = std::any_of(setUp().selectedItems().begin(), setUp().selectedItems().end(),
                                    [&item](const MenuItemPtr& held) { return held == item; });
  EXPECT_TRUE(equipped);
  // Adds up what was taken in both currencies: 100 + 0 equals the shown price, while taking the
  // crystals as well would give 105.
  const int spent = (gold - Gold()) + (crystals - profile().RestoreInt(SaveKey::CRYSTALS));
  EXPECT_EQ(spent, ItemPrice::Of(*item).amount) << "charged once, what the card shows";
}

// The strip shows only the slots that hold an item: a removed item leaves it at once.
TEST_F(ItemPanelTest, ASlotsRemoveButtonTakesItsItemOffTheStrip) {
  profile().Save(SaveKey::GOLD, 5000, true);
  OpenItems();
  const Engine::GameObject& frame = *items_->m_slotFrames[0]->gameObject();
  EXPECT_FALSE(frame.activeSelf()) << "an empty slot is not drawn";
  Click("ItemIcon08");
  Click("PurchaseItem1");
  ASSERT_TRUE(frame.activeSelf());
  EXPECT_EQ(items_->m_slotIcons[0]->spriteName(), "item08");
  // The full path picks the button of slot 0, the slot the item was equipped in.
  Click("UI Root/ItemSlots/Slot0/Unequip");
  EXPECT_FALSE(frame.activeSelf());
  EXPECT_TRUE(items_->m_plusIcon->activeSelf());
}

TEST_F(ItemPanelTest, AFreeUnitVideoStocksWithoutEquippingAndCountsTwoMinutesOnTheCard) {
  OpenItems();
  SettleAds();
  Click("ItemIcon08");
  const MenuItemPtr item = items_->selectedItem();
  // Taken before the video starts. The cooldown's end is measured from here, and the tolerance of
  // 10 s takes in the video's length.
  const int64_t before = DateTimeLogic::instance().UtcNow().ticks();
  items_->FreeItemVideo();
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  EXPECT_EQ(Stock(item->sName), 1);
  const auto& loadout = setUp().selectedItems();
  EXPECT_TRUE(std::none_of(loadout.begin(), loadout.end(), [&item](const MenuItemPtr& held) { return held == item; }))
      << "a free unit is not equipped";
  const auto end = StoredUtcTime::Read("itemRewardedVideo008");
  ASSERT_TRUE(end.has_value());
  EXPECT_NEAR(static_cast<double>(*end - before) / BinaryDateTime::kTicksPerSecond, 120, 10);
  // Seven characters cover the @, the hours and the minutes. By now a little of the two minutes
  // has passed, so the minute reads 01 whatever the second.
  EXPECT_EQ(items_->m_labels[6]->text().substr(0, 7), "@00:01:") << "the card counts down";
  items_->FreeItemVideo();
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  EXPECT_EQ(Stock(item->sName), 1) << "no second unit within the two minutes";
  // The same clock as on the hero card but without the leading spaces: 3601 s is 1 h 0 min 1 s.
  EXPECT_EQ(NGItemSelectionUI::CooldownCaption(119), "@00:01:59");
  EXPECT_EQ(NGItemSelectionUI::CooldownCaption(3601), "@01:00:01");
}

TEST_F(ItemPanelTest, TwoDifferentDrawsAndTheLoadingTipsNameTwoItems) {
  // With a pool of two, independent draws would match about half the time, so fifty rounds make a
  // repeated item practically certain to show up.
  for (int i = 0; i < 50; ++i) {
    const auto two = NGItemSelectionUI::DrawTwo(2);
    EXPECT_NE(two[0], two[1]);
  }
  // From a pool of one, index 0 is the only draw and -1 marks the missing second; an empty pool
  // gives -1 twice.
  EXPECT_EQ(NGItemSelectionUI::DrawTwo(1), (std::array<int, 2>{0, -1})) << "the second stays empty";
  EXPECT_EQ(NGItemSelectionUI::DrawTwo(0), (std::array<int, 2>{-1, -1}));
  OpenItems();
  ASSERT_TRUE(MapInfoLoader::itemWinName1.has_value() && MapInfoLoader::itemWinName2.has_value());
  EXPECT_NE(*MapInfoLoader::itemWinName1, *MapInfoLoader::itemWinName2);
  EXPECT_EQ(MapInfoLoader::itemLoseName2, MapInfoLoader::itemWinName2);
  EXPECT_FALSE(MapInfoLoader::itemWinDesc1.value_or("").empty());
}

class ItemOfferTest : public ItemPanelTest {
 protected:
  void SetUp() override {
    ItemPanelTest::SetUp();
    Engine::PlayerPrefs::SetInt(SaveKey::GAMEFLOW_PLAYTIMES, 2);
    // The first number is how many units of each item the video grants, and the third is the
    // countdown in seconds.
    Constants::rewardedVideoItem = Constants::RewardedVideoItem{1, 1, 12};
  }
  // Both values are static and the tests change them, even removing the record, so they are put
  // back for whatever runs next.
  void TearDown() override {
    Constants::rewardedVideoItem = Constants::RewardedVideoItem{1, 1, 12};
    Constants::VERSION = Constants::VERSIONS::FREEMIUM;
    ItemPanelTest::TearDown();
  }
  // The counter is cleared for each call, so finished_ tells how often the latest offer handed
  // control back. The result says whether an offer was shown at all.
  bool Offer() {
    finished_ = 0;
    return items_->CheckRewardedVideoItem([this] { ++finished_; });
  }
  // Gives one unit in memory without a purchase, so no gold is needed. The slot is selected first
  // because OnSelectItem fills the selected slot.
  void Equip(uint8_t slot, uint8_t id) {
    const MenuItemPtr item = items_->FindItem(id);
    item->itemQuantity = 1;
    setUp().OnSelectItemSlot(slot);
    setUp().OnSelectItem(item);
  }
  int finished_ = 0;
};

TEST_F(ItemOfferTest, NoOfferWithTwoItemsTakenThePremiumEditionNoAmountOrTheIntervalAhead) {
  OpenItems();
  SettleAds();
  Equip(0, 8);
  Equip(1, 2);
  EXPECT_FALSE(Offer()) << "two filled";
  // One item stays equipped from here on. Each refusal that follows has its own cause, and the
  // offer that succeeds shows that a single filled slot is no obstacle.
  setUp().OnDeselectItem(1);
  Constants::VERSION = Constants::VERSIONS::PREMIUM;
  EXPECT_FALSE(Offer()) << "premium";
  Constants::VERSION = Constants::VERSIONS::FREEMIUM;
  Constants::rewardedVideoItem = Constants::RewardedVideoItem{0, 1, 12};
  EXPECT_FALSE(Offer()) << "amount 0";
  Constants::rewardedVideoItem.reset();
  EXPECT_FALSE(Offer()) << "no record";
  Constants::rewardedVideoItem = Constants::RewardedVideoItem{1, 1, 12};
  ASSERT_TRUE(Offer()) << "one filled, all set";
  // The interval starts when the offer is shown, not when it is accepted, which is why declining
  // doesn't bring it back at once.
  EXPECT_TRUE(StoredUtcTime::SecondsLeft(NGItemSelectionUI::kOfferIntervalKey).has_value());
  EXPECT_EQ(items_->m_rewardedLabels[6]->text(), "1");
  EXPECT_NE(items_->rewardItems()[0], items_->rewardItems()[1]);
  Click("OfferCancel");
  EXPECT_EQ(finished_, 1) << "declining launches the match";
  EXPECT_FALSE(items_->offerShown());
  EXPECT_FALSE(Offer()) << "the interval is ahead, even after a decline";
  // A refused offer doesn't call back. Only the false result tells the caller, who has to go on to
  // the match itself.
  EXPECT_EQ(finished_, 0);
}

TEST_F(ItemOfferTest, ItsOwnVideoGrantsAndEquipsBothItemsOnceAndTheCountdownLaunchesOtherwise) {
  OpenItems();
  SettleAds();
  ASSERT_TRUE(Offer());
  // Kept as a copy, since the items are checked after the offer has closed.
  const auto offered = items_->rewardItems();
  // A video for another placement plays to its end while the offer is open. It must neither grant
  // the items nor close the offer.
  AdsManager::DisplayRewardVideo("skin_rent", nullptr, false);
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  EXPECT_EQ(offered[0]->itemQuantity, 0) << "another screen's video pays nothing here";
  EXPECT_TRUE(items_->offerShown());
  Click("OfferWatch");
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  for (const MenuItemPtr& item : offered) {
    EXPECT_EQ(Stock(item->sName), 1) << item->sName;
    const auto& loadout = setUp().selectedItems();
    EXPECT_TRUE(std::any_of(loadout.begin(), loadout.end(), [&item](const MenuItemPtr& held) { return held == item; }));
  }
  EXPECT_FALSE(items_->offerShown());
  EXPECT_EQ(finished_, 1);

  // The first offer started the interval and its two items fill two slots. Either would block a
  // second offer, so both are cleared.
  Engine::PlayerPrefs::DeleteKey(NGItemSelectionUI::kOfferIntervalKey);
  for (uint8_t slot = 0; slot < 3; ++slot) setUp().OnDeselectItem(slot);
  // A countdown of 2 s keeps the wait short: the label shows whole seconds, so 1.5 s left reads 1,
  // and the 3 s below outlast it.
  Constants::rewardedVideoItem = Constants::RewardedVideoItem{1, 0, 2};
  ASSERT_TRUE(Offer());
  EXPECT_NE(items_->m_rewardedLabels[5]->text().find(": 1"), std::string::npos) << "2 s, less the first half second";
  Seconds(3);
  EXPECT_FALSE(items_->offerShown());
  EXPECT_EQ(finished_, 1) << "the countdown ran out: the match launches";
}

}  // namespace
