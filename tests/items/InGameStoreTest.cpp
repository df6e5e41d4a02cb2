/*
 * Plays the in-match store as a player would: opening and closing it, buying into slots, swapping,
 * reading the item popup and scrolling the list. The tests share a fixture holding the store, the
 * item slots, a hero, the purse and counters for the HUD, pause and shop events. A purchase runs
 * from a row's button through the charge to the stock and, for an item outside the slots, into a
 * slot; tests check both ends and often the log line. Slots are numbered from 1 when selected or
 * logged, but indexed from 0 in the lists and in UseItem. Stock, purse and templates have to be
 * set before the step that reads them.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "config/Constants.h"
#include "config/Profile.h"
#include "control/BackButtonManager.h"
#include "control/InputController.h"
#include "items/InGameItemStoreButton.h"
#include "items/InGameStoreManager.h"
#include "items/ItemInformationInGame.h"
#include "items/ItemInformationPopUpSingle.h"
#include "items/ItemManager.h"
#include "items/ItemTemplateInGame.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIRoot.h"
#include "units/AttributesController.h"
#include "units/Skill.h"

namespace {

constexpr const char* kPotion = "ItemsV2/06_id08_MinorHealingPotion";    // id 8, 100 gold
constexpr const char* kLife = "ItemsV2/05_id09_SymbolOfLife";            // id 9, 200 gold
constexpr const char* kWeapon = "ItemsV2/04_id02_FineWeapon";            // id 2, 150 gold
constexpr const char* kBoots = "ItemsV2/17_id05_FineBoots";              // id 5, 150 gold
constexpr const char* kAmulet = "ItemsV2/07_id07_BloodAmulet";           // id 7, passive
// Stock and slot contents go by the template's name without its folder, so these repeat the last
// part of the paths above.
constexpr const char* kPotionName = "06_id08_MinorHealingPotion";
constexpr const char* kBootsName = "17_id05_FineBoots";

class InGameStoreTest : public StoreFixture {
 protected:
  // The store over slots loaded with `loadout` (stock 3 each) from `templates`.
  void Start(const std::vector<std::string>& templates, const std::vector<int>& loadout) {
    // The templates are listed before the store is built, because its rows come from them; the
    // slots are filled last.
    ListTemplates(templates);
    BuildStore();
    Load(loadout, 3);
  }
  std::string Label(const Engine::Ref<Engine::SpriteText>& label) const { return label ? label->Text() : "<none>"; }
  // The face tells what a press would do: green buys an item without stock, blue puts a stocked
  // one into a slot for nothing, orange marks an item already in a slot. The id must have a row,
  // since Row gives null for one without.
  const Engine::GameObject* Face(int id) const { return Row(id)->button->shownFace(); }
};

TEST_F(InGameStoreTest, TimeStopsOnlyOnceTheStoreHasBeenOpenForTwoTenths) {
  Start({kPotion}, {8});
  store_->OpenStore();
  Seconds(0.1f);
  store_->CloseStore();
  // Long enough for a stop still pending from the opening to take effect, so a time scale of 1
  // shows that closing cancelled it. The HUD was hidden and shown once all the same: it does not
  // wait for the two tenths.
  Seconds(0.3f);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(hudHidden_, 1);
  EXPECT_EQ(hudShown_, 1);

  store_->OpenStore();
  Seconds(0.25f);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  store_->CloseStore();
  // No frame runs between closing and this check, so closing itself has to restore the time scale.
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(store_->isOpen());
}

TEST_F(InGameStoreTest, TheBackKeyClosesAnOpenStoreAndPausesOtherwise) {
  Start({kPotion}, {8});
  BackButtonManager& back = BackButtonManager::Ensure();
  back.OnBackKey();
  EXPECT_EQ(paused_, 1);
  store_->OpenStore();
  back.OnBackKey();
  EXPECT_FALSE(store_->isOpen());
  // The count stays at 1 because the key press was used up by closing the store; the next press
  // pauses again.
  EXPECT_EQ(paused_, 1);
  back.OnBackKey();
  EXPECT_EQ(paused_, 2);
}

// The two refusals come at different points. During the hint nothing is reported at all; with
// inputs off the shop-opened event is still counted, yet the store stays shut and the HUD is left
// alone.
TEST_F(InGameStoreTest, OpeningIsRefusedDuringTheChangeHeroHintAndWithInputsOff) {
  Start({kPotion}, {8});
  changeHeroHint_ = true;
  store_->OpenStore();
  EXPECT_FALSE(store_->isOpen());
  EXPECT_EQ(shopOpened_, 0);
  changeHeroHint_ = false;
  InputController::instance()->EnableInputs = false;
  store_->OpenStore();
  EXPECT_FALSE(store_->isOpen());
  EXPECT_EQ(shopOpened_, 1);
  EXPECT_EQ(hudHidden_, 0);
}

TEST_F(InGameStoreTest, ARowIsPricedByEditionAndFirstPrices) {
  Start({kPotion}, {8});
  struct Case {
    Constants::VERSIONS edition;
    std::vector<int> gold, crystal, premium;
    bool isGold;
    int price;
  };
  // Just the first entry of a price list counts. In the freemium edition a first gold price of 0
  // falls back to crystals (15), while {120, 5} costs 120 gold. The premium edition takes its own
  // gold list (40), and empty lists give a price of 0 that is not in gold.
  const Case cases[] = {
      {Constants::VERSIONS::FREEMIUM, {0}, {15}, {40}, false, 15},
      {Constants::VERSIONS::FREEMIUM, {120, 5}, {15}, {40}, true, 120},
      {Constants::VERSIONS::PREMIUM, {120}, {15}, {40}, true, 40},
      {Constants::VERSIONS::FREEMIUM, {}, {}, {}, false, 0},
  };
  // The edition is a global that other tests read too, so it is put back after the loop. The
  // checks inside are EXPECTs, which let a failing case carry on to that line.
  const Constants::VERSIONS edition = Constants::VERSION;
  for (const Case& c : cases) {
    Constants::VERSION = c.edition;
    Engine::GameObject* object = Engine::Object::Instantiate(Engine::Resources::LoadTemplate("UI/InGameStoreRow").get());
    auto* row = object->GetComponent<ItemTemplateInGame>();
    auto fields = std::make_unique<Skill>();
    fields->sName = "Priced";
    fields->ItemAutoID = 30;
    fields->itemGold = c.gold;
    fields->itemCrystal = c.crystal;
    fields->itemPremiumGold = c.premium;
    // The row takes ownership of the fields here; the local pointer is empty afterwards.
    row->SetTemplate(nullptr, std::move(fields));
    EXPECT_EQ(row->isGold, c.isGold) << "price " << c.price;
    EXPECT_EQ(row->iPrice, c.price);
    EXPECT_EQ(Label(row->price), std::to_string(c.price));
    EXPECT_EQ(object->name(), "StoreItem30");
  }
  Constants::VERSION = edition;
}

TEST_F(InGameStoreTest, BuyingAnItemInASlotChargesExactlyItsPriceAndAddsOne) {
  Start({kPotion, kBoots}, {8});
  // The purse holds exactly the price, the smallest amount that must pass: 100 - 100 leaves 0 and
  // the stock goes from 3 to 4. The second purchase then meets an empty purse.
  SetPurse(100, 0);
  Engine::LogCapture log;
  Buy(8);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Stock(kPotionName), 4);
  EXPECT_TRUE(log.Contains("Store: bought 06_id08_MinorHealingPotion (id 8) for 100 gold, stock 4"));
  // Short of the price: the gold popup and nothing else.
  Buy(8);
  EXPECT_EQ(Stock(kPotionName), 4);
  EXPECT_TRUE(log.Contains("NOTEGOLD"));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], Strings::GOLD_NOTENOUGH.str());
}

TEST_F(InGameStoreTest, AnItemWithoutStockFillsTheThirdSlotForItsPrice) {
  Start({kPotion, kLife, kBoots}, {8, 9});
  SetStock(kBootsName, 0);
  SetPurse(1000, 0);
  // The stock was changed behind the store's back, so the faces are refreshed before one is
  // checked.
  store_->UpdateButtons();
  EXPECT_EQ(Face(5), Row(5)->button->buttonGreen.get());
  Engine::LogCapture log;
  Buy(5);
  EXPECT_EQ(Gold(), 850);
  // An ASSERT, because the lines below index the third entry.
  ASSERT_EQ(slots_->lstItens.size(), 3u);
  EXPECT_EQ(slots_->lstItens[2]->sName, kBootsName);
  EXPECT_EQ(slots_->lstItens[2]->transform()->position(), ItemManager::kDisposePosition);
  EXPECT_EQ(Stock(kBootsName), 1);
  // The purchase refreshes the face by itself: no UpdateButtons call comes in between.
  EXPECT_EQ(Face(5), Row(5)->button->buttonOrange.get());
  EXPECT_TRUE(log.Contains("Store: 17_id05_FineBoots into slot 3"));
  EXPECT_TRUE(log.Contains("Store: bought 17_id05_FineBoots (id 5) for 150 gold, stock 1"));
}

TEST_F(InGameStoreTest, AnItemInStockGoesIntoAFreeSlotForNothing) {
  Start({kPotion, kLife, kBoots}, {8, 9});
  SetStock(kBootsName, 2);
  SetPurse(1000, 0);
  store_->UpdateButtons();
  EXPECT_EQ(Face(5), Row(5)->button->buttonBlue.get());
  EXPECT_EQ(Label(Row(5)->button->buttonText), Strings::MENU_SELECT_ITEM_SHORT.str());
  // The face and caption draw at full strength, not faded by the button's clear touch area.
  EXPECT_FLOAT_EQ(Face(5)->GetComponent<Engine::UISprite>()->finalAlpha(), 1);
  EXPECT_FLOAT_EQ(Row(5)->button->buttonText->finalAlpha(), 1);
  // Taking a stocked item into a slot neither charges nor adds a piece: gold stays at 1000 and
  // stock at 2.
  Buy(5);
  EXPECT_EQ(Gold(), 1000);
  ASSERT_EQ(slots_->lstItens.size(), 3u);
  EXPECT_EQ(Stock(kBootsName), 2);
}

TEST_F(InGameStoreTest, AFullRowSwapsTheSelectedIdleSlotChargingOnlyWithoutStock) {
  Start({kWeapon, kPotion, kLife, kBoots}, {2, 8, 9});
  SetStock(kBootsName, 0);
  SetPurse(1000, 0);
  // Slot 2 is index 1, the potion. With three slots taken, the selected one decides which item
  // gives way.
  store_->OnSelectItemSlot(2);
  Buy(5);
  EXPECT_EQ(Gold(), 850);
  ASSERT_EQ(slots_->lstItens.size(), 3u);
  EXPECT_EQ(slots_->lstItens[1]->sName, kBootsName);
  EXPECT_EQ(Stock(kBootsName), 1);
  EXPECT_EQ(Stock(kPotionName), 3) << "the replaced item keeps its stock";
  // The potion, now out of the slots with stock 3, swaps back for nothing.
  Buy(8);
  EXPECT_EQ(Gold(), 850);
  EXPECT_EQ(slots_->lstItens[1]->sName, kPotionName);
  EXPECT_EQ(Stock(kPotionName), 3);
}

TEST_F(InGameStoreTest, ACoolingOrPassiveSelectedSlotCannotBeSwapped) {
  Start({kWeapon, kPotion, kAmulet, kBoots}, {2, 8, 7});
  SetStock(kBootsName, 0);
  SetPurse(1000, 0);
  for (const int slot : {1, 3}) {
    // Gives the weapon in slot 1 a running cooldown. Slot 3 needs no such step, as the amulet in
    // it is passive.
    if (slot == 1) slots_->cooldownLst[0] = 2;
    store_->OnSelectItemSlot(slot);
    Buy(5);
    EXPECT_EQ(Gold(), 1000) << "slot " << slot;
    EXPECT_EQ(Stock(kBootsName), 0);
    EXPECT_NE(slots_->lstItens[slot - 1]->sName, kBootsName);
  }
  // One message for each refused attempt and no others; a message about missing gold would fail
  // here too.
  EXPECT_EQ(messages_, std::vector<std::string>(2, Strings::CANT_SWITCH_ITEM.str()));
}

TEST_F(InGameStoreTest, AFreeChargeOrAZeroPriceAlwaysPasses) {
  Start({kPotion}, {8});
  SetPurse(0, 0);
  // With nothing in the purse, the potion's 100 gold can pass only through this free charge.
  Profile::instance()->FreeNextCharge();
  Buy(8);
  EXPECT_EQ(Stock(kPotionName), 4);
  // Sets the price on the row itself, so the second purchase passes for being free of cost and
  // needs no further free charge.
  Row(8)->iPrice = 0;
  Buy(8);
  EXPECT_EQ(Stock(kPotionName), 5);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(InGameStoreTest, TheListOffersActiveStoreItemsOnceEachFirstRowOfAnIdWinning) {
  // The potion twice: both rows, the first one is the id's row; the passive amulet gets none.
  Start({kPotion, kAmulet, kPotion, kLife}, {9});
  ItemInformationInGame* list = store_->itemInformation.get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rows().size(), 3u);
  // Compares pointers: two rows carry id 8, and the lookup must return the earlier one.
  EXPECT_EQ(Row(8), list->rows()[0].get());
  EXPECT_EQ(Row(7), nullptr);
  EXPECT_EQ(list->rows()[0]->gameObject()->name(), "StoreItem08");
  EXPECT_EQ(list->rows()[0]->button->gameObject()->name(), "StoreBuy08");
  EXPECT_NEAR(list->rows()[0]->transform()->localScale().x, ItemInformationInGame::kRowScale, 1e-5f);
  // Three rows, the potion twice and the Symbol of Life, plus two spacers make 5.
  EXPECT_EQ(list->lstStoreItems->Count(), 5) << "a spacer before and after the rows";
  EXPECT_EQ(Label(Row(9)->levelText), Strings::HUD_LV.str() + "3");
}

// The spacer before the rows takes no room: the first row starts at the list's top edge, where a
// drag let go leaves it too.
TEST_F(InGameStoreTest, TheFirstRowStartsAtTheTopOfTheList) {
  // More rows than the list shows at once (rows that fit are placed at the top anyway), and empty
  // slots, so that opening scrolls to no slot's row.
  Start({kPotion, kLife, kWeapon, kBoots, "ItemsV2/03_id12_SymbolOfWrath", "ItemsV2/09_id06_SymbolOfCaution",
         "ItemsV2/11_id11_FineArmor", "ItemsV2/14_id13_SilverMail"},
        {});
  // Opening comes before measuring, and the two frames let the list settle its layout.
  store_->OpenStore();
  Frames(2);
  Engine::UIScrollList* list = store_->itemInformation->lstStoreItems.get();
  const float top = list->GetComponent<Engine::UIPanel>()->worldClipRect().yMax();
  // Takes the highest of the row sprite's corners in world space, the same space as the clip edge;
  // the low starting value loses to any real corner.
  const auto rowTop = [this] {
    float y = -1e9f;
    for (const Engine::Vector3& corner : Row(8)->GetComponent<Engine::UISprite>()->worldCorners()) y = std::max(y, corner.y);
    return y;
  };
  // A tenth of the row spacing allows for rounding and padding, while a spacer that took up room
  // would shift the row by a whole spacing.
  EXPECT_LT(std::abs(top - rowTop()), list->itemSpacing * 0.1f) << "a spacer's whole row above the first";
  // Does what letting go of a drag does, bringing the content back to its bounds, which must not
  // reveal the spacer.
  list->scrollView()->RestrictWithinBounds(true);
  EXPECT_LT(std::abs(top - rowTop()), list->itemSpacing * 0.1f);
}

TEST_F(InGameStoreTest, ThePopupShowsLevelsOnlyForItemsWithLevelsAndHidesBuyAtTheTop) {
  Start({kPotion}, {8});
  ItemInformationPopUpSingle* popup = store_->infoPopUp.get();
  ASSERT_NE(popup, nullptr);
  Skill* item = Row(8)->itemScript.get();
  store_->OpenStore();
  Frames(1);
  Engine::Transform* info = Row(8)->transform()->Find("StoreInfo08");
  ASSERT_NE(info, nullptr);
  // Goes through the row's info button, so the click's wiring is tested as well; the later cases
  // call ShowInfo directly.
  Engine::UICamera::Notify(info->gameObject(), "OnClick");
  EXPECT_EQ(popup->transform()->localPosition(), ItemInformationPopUpSingle::kShownPosition);
  EXPECT_FALSE(popup->ItemLevelCurrentLabel->enabled());
  EXPECT_FALSE(popup->AttributeLevelNext[0]->enabled());
  // Depth decides whether the buy button is there: -1 shows it, -2000 puts it out of view.
  EXPECT_EQ(popup->buttonParent->transform()->localPosition().z, -1.0f);
  EXPECT_EQ(Label(popup->ItemValue), "100");

  // Stock doubles as the level. With 3 of 3 the item is at its top, so the next level, its arrows
  // and the buy button all go away.
  item->itemMaxLevel = 3;
  item->itemQuantity = 3;
  store_->ShowInfo(item, Row(8));
  EXPECT_EQ(Label(popup->ItemLevelCurrentLabel), Strings::MENU_LEVEL.str() + " 3");
  EXPECT_FALSE(popup->ItemLevelNextLabel->enabled());
  EXPECT_FALSE(popup->AttributesArrows[0]->enabled());
  EXPECT_EQ(popup->buttonParent->transform()->localPosition().z, -2000.0f);
  // Below the top, the next values come from index "stock": past the one English value, empty.
  item->itemQuantity = 1;
  store_->ShowInfo(item, Row(8));
  EXPECT_TRUE(popup->ItemLevelNextLabel->enabled());
  EXPECT_EQ(Label(popup->AttributeLevelNext[0]), "");
  // Closing the store has to take the popup with it, though nothing closed the popup itself.
  store_->CloseStore();
  EXPECT_EQ(popup->transform()->localPosition(), ItemInformationPopUpSingle::kHiddenPosition);
}

// The GUI hands the renderer flat quads: what sits within the camera's depth range is drawn, the
// shown popup's frame at -194 among them; what the store hides by depth is not.
TEST_F(InGameStoreTest, TheShownPopupIsDrawnAndWhatDepthHidesIsNot) {
  Start({kPotion, kLife, kBoots}, {8, 9});
  store_->OpenStore();
  Frames(1);
  store_->ShowInfo(Row(8)->itemScript.get(), Row(8));
  const auto* frame = store_->infoPopUp->transform()->Find("Frame")->gameObject()->GetComponent<Engine::UISprite>();
  // One corner is enough to find the frame again among the drawn quads, by x and y within half a
  // unit. Its depth is checked first, since the quads are flattened to 0 and no longer show it.
  const Engine::Vector3 corner = frame->worldCorners()[0];
  ASSERT_NEAR(corner.z, -194, 1e-3f);
  Engine::RenderFrame drawn;
  Engine::UISystem::AppendToFrame(drawn, {1280, 720});
  bool frameDrawn = false;
  for (const Engine::QuadItem& quad : drawn.quads) {
    for (const Engine::Vector3& at : quad.corners) {
      EXPECT_EQ(at.z, 0.0f);
      if (std::abs(at.x - corner.x) < 0.5f && std::abs(at.y - corner.y) < 0.5f) frameDrawn = true;
    }
  }
  EXPECT_TRUE(frameDrawn) << "the popup's frame";
  // Hidden by depth, past the far plane: the green face of a row whose item is in a slot.
  Engine::GameObject* green = Row(9)->button->buttonGreen.get();
  // Confirms that the face really is hidden by depth; otherwise the comparison below would prove
  // nothing.
  ASSERT_EQ(green->transform()->position().z, InGameItemStoreButton::kHiddenWorldDepth);
  const size_t shown = drawn.quads.size();
  Engine::Vector3 at = green->transform()->position();
  // Moves just the depth and keeps x and y, so a higher quad count can come only from the face no
  // longer being left out.
  green->transform()->SetPosition({at.x, at.y, 0});
  Engine::RenderFrame again;
  Engine::UISystem::AppendToFrame(again, {1280, 720});
  EXPECT_GT(again.quads.size(), shown);
}

TEST_F(InGameStoreTest, TheSlotViewsShowStockAndTheHighestHeroLevel) {
  Start({kPotion, kAmulet}, {8, 7});
  std::vector<AttributesController*> heroes{hero_, SpawnUnit("Heroes/01Orc", "", {}), SpawnUnit("Heroes/01Orc", "", {})};
  // The highest level sits in the middle, so taking the first or the last hero would not give 7.
  const int levels[] = {3, 7, 5};
  // Empties the list so that heroes from the fixture cannot affect the highest level.
  InputController::instance()->myHeroes.clear();
  for (int i = 0; i < 3; ++i) {
    heroes[i]->levelCurrent = levels[i];
    InputController::instance()->myHeroes.emplace_back(heroes[i]);
  }
  store_->UpdateStoreSlots();
  EXPECT_EQ(Label(store_->playerLevel), Strings::MENU_LEVEL.str() + "7");
  EXPECT_EQ(Label(store_->itemSlotsQuantity[0]), "3");
  // The potion's slot shows its quantity background, while the passive amulet's is moved to the
  // hidden depth.
  EXPECT_EQ(store_->quantityBackground[0]->transform()->localPosition().z, InGameStoreManager::kQuantityDepth);
  EXPECT_EQ(store_->quantityBackground[1]->transform()->localPosition().z, InGameStoreManager::kHiddenDepth);
}

TEST_F(InGameStoreTest, TheEdgesFollowTheScreenWidth) {
  Start({kPotion}, {8});
  // An odd width on purpose: half of 1081 is 540.5, and the edges are expected at the whole 540 on
  // either side of the background's centre.
  Engine::UIRoot::SetScreenSize({1081, 720});
  store_->AdjustLayout();
  const float x0 = store_->background->transform()->position().x;
  EXPECT_NEAR(store_->leftShadow->transform()->position().x, x0 - 540, 1e-3f);
  EXPECT_NEAR(store_->rightShadow->transform()->position().x, x0 + 540, 1e-3f);
  EXPECT_NEAR(store_->bottomFrameDetail->transform()->position().x, x0 - 540, 1e-3f);
}

TEST_F(InGameStoreTest, CreditedGoldShowsAtOnceInAnOpenStore) {
  Start({kPotion}, {8});
  SetPurse(10, 4);
  store_->OpenStore();
  EXPECT_EQ(Label(store_->goldAmount), "10");
  // No refresh is called after this, so the label must follow the purse by itself: 10 + 25 gives
  // 35, with the crystals left at 4.
  Profile::instance()->AddGold(25, false);
  EXPECT_EQ(Label(store_->goldAmount), "35");
  EXPECT_EQ(Label(store_->crystalAmount), "4");
}

TEST_F(InGameStoreTest, ASlotAddedInTheStoreIsUsableOnlyOnceTheStoreCloses) {
  Start({kPotion, kLife, kBoots}, {8, 9});
  SetPurse(1000, 0);
  store_->OpenStore();
  Buy(5);
  // Physics steps still run before the pause: the new slot has no stock or cooldown entry yet.
  Frames(3);
  // Index 2 is the third slot, just filled by the purchase. The use must be turned down without
  // leaving an item selected.
  slots_->UseItem(2, hero_->gameObject(), false);
  EXPECT_FALSE(slots_->bSelectedItem);
  store_->CloseStore();
  Frames(2);
  ASSERT_EQ(slots_->itemsCount(), 3);
  // The boots were loaded with a stock of 3 and went into the free slot for nothing, so the full 3
  // are there.
  EXPECT_EQ(slots_->quantity(2), 3);
  // Capturing starts after the refused attempt, so the line found below must come from the second
  // use.
  Engine::LogCapture log;
  slots_->UseItem(2, hero_->gameObject(), false);
  Seconds(0.3f);
  EXPECT_TRUE(log.Contains("Item used: slot 3 17_id05_FineBoots (id 5)"));
}

}  // namespace
