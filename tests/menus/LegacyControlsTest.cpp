/*
 * Exercises the older sprite controls, namely item, pack, stage, hero and exchange cards and the
 * hero statistics popup, in their own scene loaded over the menu. A test fills the purse in the
 * profile store, hands a card its data, presses a button or calls its handler, and then compares
 * labels, visible objects and stored values. The store is where purchases become visible: gold,
 * crystals, item stock and unlock flags are read back from it. The menu has to be loaded first,
 * because purchases also go through its match set-up.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/MapsAttributesController.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "localization/Strings.h"
#include "economy/IAPItemInformation.h"
#include "economy/IAPItemTemplate.h"
#include "economy/NGIAPCard.h"
#include "menus/GUIButtonState.h"
#include "menus/GradualTextUpdate.h"
#include "menus/HeroStatsPopUp.h"
#include "menus/ItemTemplate.h"
#include "menus/MapSelectionTemplate.h"
#include "menus/OlderHeroCard.h"
#include "menus/SetUpMatch.h"
#include "menus/SpriteButtonParameters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UITexture.h"
#include "selection/SelectionHooks.h"
#include "units/Skill.h"

namespace {

// The older sprite controls' scene over the menu, whose set-up their cards call.
class LegacyControlsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    EnterMenu();
    // Loading additively keeps the menu's objects alive, and the last assertion confirms that the
    // set-up object is still there.
    Engine::SceneManager::LoadScene("LegacyControlsTest", Engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_NE(Engine::GameObject::Find("LegacyControlsTest"), nullptr);
    ASSERT_NE(Engine::GameObject::Find(SetUpMatch::kObjectName), nullptr);
  }
  static std::string Path(const std::string& name) { return "LegacyControlsTest/" + name; }
  void Press(const std::string& name) { Click(Path(name)); }
  template <typename T>
  static T* On(const std::string& name) {
    // Null means that either the object or the component is missing. Tests that dereference the
    // result directly rely on the scene having both.
    Engine::GameObject* object = Engine::GameObject::Find(Path(name));
    return object ? object->GetComponent<T>() : nullptr;
  }
  static std::string TextOf(const std::string& name) {
    const auto* label = On<Engine::SpriteText>(name);
    // The marker keeps a missing label apart from one that is present but empty, which several
    // tests expect.
    return label ? label->Text() : "<none>";
  }
  static bool Shown(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(Path(name));
    // Looks at the object's own flag and ignores its parents. A missing object counts as not
    // shown.
    return object && object->activeSelf();
  }
  static std::unique_ptr<Skill> Item(const std::string& name, int id, std::vector<int> gold, std::vector<int> crystals,
                                     bool passive = false, int maxLevel = 0) {
    auto item = std::make_unique<Skill>();
    item->sName = name;
    item->ItemAutoID = id;
    // Prices are listed by level, the first entry for level 1. A gold price of 0 means that the
    // level is sold for crystals.
    item->itemGold = std::move(gold);
    item->itemCrystal = std::move(crystals);
    item->isPassive = passive;
    item->itemMaxLevel = maxLevel;
    return item;
  }
  SpriteMenus::ItemTemplate& itemCard() const { return *On<SpriteMenus::ItemTemplate>("ItemCard"); }
  GUIButtonState& itemButton() const { return *On<GUIButtonState>("ItemCard/Buttons/State"); }
  Profile& store() const { return *Profile::instance(); }
  void Purse(int gold, int crystals) const {
    // Writes both balances to the store and nothing else; the exchange card test follows it with
    // UpdateGold to have the price redrawn.
    store().Save(SaveKey::GOLD, gold, true);
    store().Save(SaveKey::CRYSTALS, crystals, true);
  }
  int Gold() const { return store().RestoreInt(SaveKey::GOLD); }
  int Crystals() const { return store().RestoreInt(SaveKey::CRYSTALS); }
  // For a passive item this number is its level, not a count of units.
  int OlderStock(const std::string& name) const { return store().RestoreInt(SaveKey::ITEM_QUANTITY_PREFIX + name); }
  static bool PopupShown() { return Vantiry::UIPopup::inScreen(); }
};

TEST_F(LegacyControlsTest, AnItemCardBuysOneUnitRecordsItEquipsItAndPaysInCrystalsWithoutAGoldPrice) {
  Purse(500, 50);
  // The last argument marks the item as featured. With both prices given, the card offers the gold
  // one.
  itemCard().SetItem(*Item("Potion", 1, {120}, {6}), true);
  EXPECT_EQ(TextOf("ItemCard/Featured/Text"), Strings::MENU_FEATURED.str());
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/Price"), "120");
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/Text"), Strings::MENU_BUY.str());
  EXPECT_TRUE(Shown("ItemCard/Buttons/Gold"));
  EXPECT_FALSE(Shown("ItemCard/Buttons/Crystals"));
  EXPECT_TRUE(Shown("ItemCard/Buttons/State/Buyable"));
  EXPECT_FALSE(Shown("ItemCard/Buttons/State/Available"));

  Press("ItemCard/Buttons/State/Buyable");
  // One press does three things: it takes 500 - 120 = 380 gold, stores one unit and puts the item
  // into a selected slot.
  EXPECT_EQ(Gold(), 380);
  EXPECT_EQ(OlderStock("Potion"), 1);
  EXPECT_EQ(TextOf("ItemCard/QuantityBox/Quantity"), "1");
  const auto& slots = setUp().selectedItems();
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const MenuItemPtr& held) { return held && held->sName == "Potion"; }));
  // The card stays on sale, so further units can be bought.
  EXPECT_EQ(itemButton().state, GUIButtonState::State::Buyable);

  // A gold price of 0 turns the card to the crystal price of 6.
  itemCard().SetItem(*Item("Elixir", 2, {0}, {6}), false);
  EXPECT_FALSE(Shown("ItemCard/Featured"));
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/Price"), "6");
  EXPECT_TRUE(Shown("ItemCard/Buttons/Crystals"));
}

TEST_F(LegacyControlsTest, AnItemCardThatCannotBePaidChangesNothingAndAsks) {
  // The purse covers neither price, 50 gold against 120 and 0 crystals against 6, so the press
  // must leave gold and stock alone and bring up a popup.
  Purse(50, 0);
  itemCard().SetItem(*Item("Potion", 1, {120}, {6}), false);
  Press("ItemCard/Buttons/State/Buyable");
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(OlderStock("Potion"), 0);
  EXPECT_TRUE(PopupShown());
}

TEST_F(LegacyControlsTest, APassiveItemPastItsLastLevelIsCutBackAndAtTheTopOnlyShowsSelected) {
  Purse(5000, 500);
  // A stored level of 5 exceeds the maximum of 3. SetItem writes 3 back to the store and points
  // indexLevel at the last price, index 2.
  store().Save(SaveKey::ITEM_QUANTITY_PREFIX + "Boots", 5, true);
  itemCard().SetItem(*Item("Boots", 3, {100, 200, 300}, {5, 10, 15}, true, 3), false);
  EXPECT_EQ(OlderStock("Boots"), 3);
  EXPECT_EQ(itemCard().indexLevel, 2);
  // A passive item shows its level in place of a quantity.
  EXPECT_FALSE(Shown("ItemCard/QuantityBox"));
  EXPECT_EQ(TextOf("ItemCard/LevelBox/Level"), Strings::MENU_LEVEL.str() + "3 / 3");
  // A stock above 0 starts the card on select; select puts it on sale, which at the top is "selected".
  ASSERT_EQ(itemButton().state, GUIButtonState::State::Available);
  Press("ItemCard/Buttons/State/Available");
  EXPECT_EQ(itemButton().state, GUIButtonState::State::Buyable);
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/CenterText"), Strings::MENU_SELECTED.str());
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/Price"), "");
  EXPECT_FALSE(Shown("ItemCard/Buttons/Gold"));
  // At the top level the button still takes the press, but it must neither charge nor raise the
  // level past 3.
  Press("ItemCard/Buttons/State/Buyable");
  EXPECT_EQ(Gold(), 5000);
  EXPECT_EQ(OlderStock("Boots"), 3);
}

TEST_F(LegacyControlsTest, APassiveItemsNextLevelIsPricedAfterThePurchaseRaisesItsStock) {
  Purse(5000, 500);
  // The middle level has no gold price, so the two purchases use different currencies: 5000 - 100
  // = 4900 gold for level 1, then 500 - 10 = 490 crystals for level 2.
  itemCard().SetItem(*Item("Boots", 3, {100, 0, 300}, {5, 10, 15}, true, 3), false);
  EXPECT_EQ(itemCard().indexLevel, 0);
  EXPECT_EQ(TextOf("ItemCard/Buttons/State/Price"), "100");
  Press("ItemCard/Buttons/State/Buyable");
  EXPECT_EQ(Gold(), 4900);
  EXPECT_EQ(OlderStock("Boots"), 1);
  // Level 2 has no gold price: the button turns to its crystals.
  EXPECT_FALSE(itemButton().isGold);
  EXPECT_EQ(itemButton().tempCrystal, 10);
  Press("ItemCard/Buttons/State/Buyable");
  EXPECT_EQ(Crystals(), 490);
  EXPECT_EQ(OlderStock("Boots"), 2);
}

TEST_F(LegacyControlsTest, APackGrantsEachItemsUnitsOnceOrNothingWhenItCannotBePaid) {
  Purse(0, 10);
  // The pack finds this card through templateDict, so the card needs its item before
  // InitializePack adds up the prices.
  itemCard().SetItem(*Item("Potion", 1, {120}, {6}), false);
  auto* list = On<SpriteMenus::ItemInformation>("ItemList");
  auto* pack = On<SpriteMenus::ItemPackage>("PackCard");
  ASSERT_TRUE(list && pack);
  list->templateDict["ItemCard"] = Engine::Ref<SpriteMenus::ItemTemplate>(&itemCard());
  pack->InitializePack(*list, 0);
  EXPECT_EQ(TextOf("PackCard/Title"), "HEALER'S KIT");
  // Three potions at 6 crystals each make 18.
  EXPECT_FLOAT_EQ(pack->totalCrystals, 18);
  // The first attempt goes through the scene's button and the second calls the pack directly. With
  // 10 crystals, nothing may be charged or granted, not even part of the pack.
  Press("SendButton");
  EXPECT_EQ(Crystals(), 10);
  EXPECT_EQ(OlderStock("Potion"), 0);
  EXPECT_TRUE(PopupShown());

  Purse(0, 30);
  pack->BuyPackage();
  // The purchase takes 30 - 10 = 20 crystals, which is not the 18 in totalCrystals.
  EXPECT_EQ(Crystals(), 10);
  EXPECT_EQ(OlderStock("Potion"), 3);
  // The three units must appear in the menu's set-up as well as in the store.
  EXPECT_EQ(setUp().GetItemsQuantity("Potion"), 3);
}

TEST_F(LegacyControlsTest, StageCardsOpenByThePreviousStagesMainObjectiveOrTheirOwn) {
  auto* card = On<MapSelectionTemplate>("MapCard");
  ASSERT_NE(card, nullptr);
  struct Case {
    int id;
    int previousDone, ownDone;
    bool locked;
  };
  // Stage 1 is open with nothing done. Stage 2 is locked until stage 1's main objective is done,
  // and stage 3 is open through its own objective although stage 2's is not done.
  const std::vector<Case> cases{{1, 0, 0, false}, {2, 0, 0, true}, {2, 1, 0, false}, {3, 0, 1, false}};
  // The card's button keeps the first stage it started with: each stage lives through the test.
  std::vector<MapsAttributesController> stages(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.id);
    // Both flags are written for every case, zeros included, because the cases share one store and
    // an earlier case would otherwise decide a later one.
    store().Save(SaveKey::StageKey(c.id - 1, SaveKey::MAP_MAIN_OBJECTIVE), c.previousDone, true);
    store().Save(SaveKey::StageKey(c.id, SaveKey::MAP_MAIN_OBJECTIVE), c.ownDone, true);
    store().Save(SaveKey::StageKey(c.id, SaveKey::MAP_SECONDARY_OBJECTIVE_ONE), 1, true);
    // The vector keeps its size throughout, so this address stays valid for the card.
    MapsAttributesController& stage = stages[i];
    stage.id = c.id;
    stage.stageName = "Stage " + std::to_string(c.id);
    stage.primaryObjective = MapInfoLoader::PrimaryObjective::survival;
    card->isLocked = false;
    card->SetMap(stage);
    EXPECT_EQ(stage.isLocked, c.locked);
    // The first secondary objective is stored as done in every case, yet its badge may light up
    // only on an open stage.
    EXPECT_EQ(card->badge1->value(), c.locked ? 0.0f : 1.0f);
    EXPECT_EQ(card->objectiveTick1->value(), card->badge1->value());
    EXPECT_EQ(Shown("MapCard/Buttons/Locked"), c.locked);
    EXPECT_EQ(card->GetAttributes(), &stage);
    // The card is reused, so it is put back to an unlit badge, a visible lock and no stage. The
    // next case then cannot pass on leftovers.
    card->badge1->SetValue(0);
    card->locked->SetActive(true);
    card->attributes = nullptr;
  }
}

TEST_F(LegacyControlsTest, AStageCardsPictureFollowsItsObjectiveAndATryHeroStageKeepsIt) {
  auto* card = On<MapSelectionTemplate>("MapCard");
  MapsAttributesController stage;
  stage.id = 1;
  // Time attack comes first to give the card a picture; the second stage must then leave that
  // picture in place.
  stage.primaryObjective = MapInfoLoader::PrimaryObjective::timeAttack;
  card->SetMap(stage);
  EXPECT_EQ(card->image->texturePath(), card->timeAttackImage);
  MapsAttributesController tryHero;
  tryHero.id = 1;
  tryHero.primaryObjective = MapInfoLoader::PrimaryObjective::tryHero;
  card->SetMap(tryHero);
  EXPECT_EQ(card->image->texturePath(), card->timeAttackImage);
  EXPECT_EQ(TextOf("MapCard/SubMissions"), Strings::MENU_SUBMISSIONS.str());
}

TEST_F(LegacyControlsTest, AHeroCardUnlocksForItsGoldAndIgnoresPressesDuringTheMenuTour) {
  Purse(1000, 0);
  // Shared with the card, so the test can see the purchase set playable on this very hero.
  auto hero = std::make_shared<HeroStats>();
  hero->sName = "Sunbird";
  hero->gold = 600;
  hero->crystalLevelUp = 15;
  On<OlderHeroCard>("HeroCard")->SetHero(hero);
  auto& button = *On<GUIButtonState>("HeroCard/Buttons/State");
  ASSERT_EQ(button.state, GUIButtonState::State::Buyable);
  EXPECT_EQ(TextOf("HeroCard/Buttons/State/Text"), Strings::MENU_UNLOCK.str());
  EXPECT_EQ(TextOf("HeroCard/Buttons/State/Price"), "600");

  // Removes the installed tour however the test ends, so that it cannot swallow presses in later
  // tests.
  struct TourGuard {
    ~TourGuard() { SelectionHooks::InstallTour({}); }
  } guard;
  // The first callback reports a running tour. The press must then leave all 1000 gold, and the
  // same press after the tour is removed buys the hero for 600.
  SelectionHooks::InstallTour(SelectionTourServices{[] { return true; }, {}});
  Press("HeroCard/Buttons/State/Buyable");
  EXPECT_EQ(Gold(), 1000);
  SelectionHooks::InstallTour({});

  Press("HeroCard/Buttons/State/Buyable");
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ(store().RestoreInt("Sunbird" + SaveKey::HERO_UNLOCKED), 1);
  // The unlock reaches three places: the stored flag, the hero object and the button, which moves
  // from buying to selecting and brings up the level-up price.
  EXPECT_TRUE(hero->playable);
  EXPECT_EQ(button.state, GUIButtonState::State::Available);
  EXPECT_TRUE(Shown("HeroCard/Buttons/LevelUp"));
  EXPECT_EQ(TextOf("HeroCard/Buttons/LevelUpPrice"), "15");
  EXPECT_EQ(TextOf("HeroCard/Buttons/State/CenterText"), Strings::MENU_SELECT_CHARACTER.str());
}

TEST_F(LegacyControlsTest, ACountingNumberStepsToItsValueOnePhysicsStepAtATime) {
  auto* counter = On<GradualTextUpdate>("Counter");
  ASSERT_NE(counter, nullptr);
  counter->SetValues(10, 20);
  std::vector<std::string> shown;
  for (int step = 0; step < 5; ++step) {
    // Called by hand with no frames in between, so the number of steps is exact. Each adds 3: 13,
    // 16, 19, and the fourth would give 22 but is cut to 20, where it stays.
    counter->FixedUpdate();
    shown.push_back(TextOf("Counter"));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"13", "16", "19", "20", "20"}));
  // With equal start and end there is nothing to count, so the text keeps its 20 and does not jump
  // to 30.
  counter->SetValues(30, 30);
  counter->FixedUpdate();
  EXPECT_EQ(TextOf("Counter"), "20");
}

TEST_F(LegacyControlsTest, AButtonActionWithoutAReceiverWarnsAndSendsNothing) {
  auto* sender = On<SpriteButtonParameters>("SendButton");
  ASSERT_NE(sender, nullptr);
  // Without an object name the sender has nobody to send to; the log entry is the sign that this
  // was noticed.
  sender->sceneObjectName.clear();
  sender->parameterType = SpriteButtonParameters::ParameterType::_string;
  sender->SendParameters();
  EXPECT_TRUE(Logged(SpriteButtonParameters::kNoTarget));
}

// Exchange rows: A 10 for 500, an empty id, C 20 for 1100 without a description, a regular
// purchase (not listed), E costing nothing.
constexpr const char* kRows = R"(<STORE>
  <ITEM ID="conversion"><DESCRIPTION><DEFAULT>A purse</DEFAULT></DESCRIPTION><CRYSTAL_COST>10</CRYSTAL_COST><GOLD_AMOUNT>500</GOLD_AMOUNT></ITEM>
  <ITEM ID=""><DESCRIPTION><DEFAULT>Nothing</DEFAULT></DESCRIPTION></ITEM>
  <ITEM ID="conversion"><CRYSTAL_COST>20</CRYSTAL_COST><GOLD_AMOUNT>1100</GOLD_AMOUNT></ITEM>
  <ITEM ID="crystals_pack"><DESCRIPTION><DEFAULT>Crystals</DEFAULT></DESCRIPTION></ITEM>
  <ITEM ID="conversion"><DESCRIPTION><DEFAULT>Free gold</DEFAULT></DESCRIPTION><CRYSTAL_COST>0</CRYSTAL_COST><GOLD_AMOUNT>300</GOLD_AMOUNT></ITEM>
</STORE>)";

TEST_F(LegacyControlsTest, TheOlderStoreListPairsItsRowsStartsEachItemEmptyAndExchangesOnlyWhatCosts) {
  Purse(100, 15);
  Engine::GameObject* holder = Engine::GameObject::Find("LegacyControlsTest/IAPList");
  ASSERT_NE(holder, nullptr);
  // A list of its own, so that the rows come only from kRows. Template and text are assigned
  // before the frames run, since that is when the list fills itself.
  Engine::GameObject* listObject = Engine::GameObject::Create("TestRows", holder->transform()->parent());
  listObject->AddComponent<Engine::UIScrollList>();
  auto* list = listObject->AddComponent<IAPItemInformation>();
  list->iapItemTemplate = holder->transform()->Find("RowTemplate")->gameObject();
  list->textItemsFile = std::make_shared<Engine::TextAsset>(Engine::TextAsset{"test rows", "rows", kRows});
  Frames(2);
  auto* scroll = listObject->GetComponent<Engine::UIScrollList>();
  // Leaving out the regular purchase, four entries remain and are paired in order: A with the
  // empty one, C with E.
  ASSERT_EQ(scroll->Count(), 2);
  auto* first = scroll->GetItem(0)->GetComponent<IAPItemTemplate>();
  auto* second = scroll->GetItem(1)->GetComponent<IAPItemTemplate>();
  EXPECT_EQ(first->iapKind1, IAPKind::CONVERSION);
  EXPECT_EQ(first->iDescription1->Text(), "A purse");
  // The entry with the empty id leaves the second half of the first row without a description.
  EXPECT_FALSE(first->iDescription2);
  EXPECT_EQ(second->iCost1, 20);
  // C has no description and must show an empty text, not the "A purse" read for an earlier item.
  EXPECT_EQ(second->iDescription1->Text(), "");
  EXPECT_EQ(second->iCost2, 0);
  const auto caption = [](IAPItemTemplate* row, const char* button) {
    return row->transform()->Find(std::string(button) + "/Text")->gameObject()->GetComponent<Engine::SpriteText>()->Text();
  };
  // With 15 crystals in the purse, the price of 10 is white and the price of 20 is red.
  EXPECT_EQ(caption(first, "Button1"), "[#FFFFFF]10");
  EXPECT_EQ(caption(second, "Button1"), "[#FF0000]20");

  // Pays 15 - 10 = 5 crystals and adds 500 to the 100 gold. The 5 left no longer cover another
  // exchange, so the same price turns red.
  first->ConvertA();
  EXPECT_EQ(Crystals(), 5);
  EXPECT_EQ(Gold(), 600);
  EXPECT_EQ(caption(first, "Button1"), "[#FF0000]10");
  // E gives 300 gold for 0 crystals. An exchange without a cost is refused and logged, so the gold
  // stays at 600.
  second->ConvertB();
  EXPECT_EQ(Gold(), 600);
  EXPECT_TRUE(Logged("no exchange, nothing done"));
}

TEST_F(LegacyControlsTest, AnExchangeCardRecoloursItsPriceAndRefusesWhatItCannotPay) {
  Purse(0, 4);
  auto* card = On<NGIAPCard>("IAPCard");
  ASSERT_NE(card, nullptr);
  // The card costs 5 crystals and gives 250 gold. With only 4 in the purse the price is red, and
  // the click below must change neither balance. The colour tag here has no # sign, unlike those
  // of the older rows.
  card->Init(5, 250, "Pouch", "gold");
  EXPECT_EQ(card->m_labels[1]->text(), "[FF0000]5");
  card->OnButtonClick();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 4);
  Purse(0, 9);
  // Has the card look at the new balance: 9 crystals cover the 5, so the price turns white and the
  // click leaves 9 - 5 = 4.
  setUp().UpdateGold();
  EXPECT_EQ(card->m_labels[1]->text(), "[FFFFFF]5");
  card->OnButtonClick();
  EXPECT_EQ(Gold(), 250);
  EXPECT_EQ(Crystals(), 4);
}

HeroStatsPtr SkinnedHero(int skins) {
  auto hero = std::make_shared<HeroStats>();
  hero->sName = "Pill Bug";
  hero->displayName = "Pill Bug";
  hero->levelCurrent = 4;
  hero->armor = 2;
  hero->damage = 14;
  hero->hpMax = 120;
  hero->movement = 86;
  hero->attackRange = 2.5f;
  hero->gold = 700;
  // No crystal price, so the popup has to sell the hero for its 700 gold.
  hero->crystals = 0;
  hero->heroIconsMaterial = "resources/HeroIcons/07PillBug.png";
  for (int i = 0; i < skins; ++i) {
    HeroStats::SkinEntry skin;
    skin.skinID = "pillbug_skin" + std::to_string(i);
    // Only skin 0 is free; the others cost 40 crystals each.
    skin.isFree = i == 0;
    skin.price = 40;
    hero->skins.push_back(skin);
  }
  return hero;
}

TEST_F(LegacyControlsTest, TheHeroStatsPopupShowsStatsBrowsesSkinsAndSellsTheHeroForGoldWithoutACrystalPrice) {
  Purse(1000, 100);
  auto* popup = Engine::GameObject::Find("LegacyControlsTest")->transform()->Find("HeroStats")->gameObject()->GetComponent<HeroStatsPopUp>();
  ASSERT_NE(popup, nullptr);
  const HeroStatsPtr hero = SkinnedHero(3);
  // Fills the popup from the hero and shows it. The hero is not playable yet, so the purchase
  // button appears with its gold price.
  popup->BringIn(hero, hero);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(TextOf("HeroStats/RangeText"), "7");
  EXPECT_FLOAT_EQ(popup->armorBar->value(), 0.5f);
  EXPECT_FLOAT_EQ(popup->damageBar->value(), 1.0f);
  EXPECT_FLOAT_EQ(popup->healthBar->value(), 1.0f);
  EXPECT_FLOAT_EQ(popup->speedBar->value(), 0.2f);
  EXPECT_TRUE(Shown("HeroStats/Buy"));
  EXPECT_TRUE(Shown("HeroStats/Buy/Gold"));
  EXPECT_EQ(TextOf("HeroStats/Buy/Price"), "700");
  // The four skill icons: the older rectangles of the hero's icon picture.
  ASSERT_EQ(popup->skillIcon.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Engine::UITexture& icon = *popup->skillIcon[i];
    const Engine::Texture* picture = icon.mainTexture();
    ASSERT_NE(picture, nullptr) << i;
    EXPECT_TRUE(icon.enabled()) << i;
    // uvRect holds fractions of the picture, so multiplying by its size gives pixels to compare
    // with the table. The tolerance absorbs float rounding.
    EXPECT_NEAR(icon.uvRect.x * static_cast<float>(picture->width()), Constants::UV_SKILL_ICONS[i].x, 0.01f) << i;
    EXPECT_NEAR(icon.uvRect.y * static_cast<float>(picture->height()), Constants::UV_SKILL_ICONS[i].y, 0.01f) << i;
  }

  // Browsing wraps at both ends: left from skin 0 leads to skin 2, and right from there leads back
  // to 0. The free skin shows an empty price.
  popup->LeftArrow();
  EXPECT_EQ(popup->curIndexSkin, 2);
  EXPECT_EQ(TextOf("HeroStats/SkinPrice"), "40 @");
  popup->RightArrow();
  EXPECT_EQ(popup->curIndexSkin, 0);
  EXPECT_EQ(TextOf("HeroStats/SkinPrice"), "");
  EXPECT_EQ(HeroStatsPopUp::SkinFrame(4), (Engine::Vector2{133, 256}));
  EXPECT_EQ(HeroStatsPopUp::SkinFrame(0), (Engine::Vector2{0, 0}));

  // A skin of a hero not owned asks for the hero first and charges nothing.
  popup->SwitchSkin(1);
  popup->BuySkin();
  EXPECT_EQ(Crystals(), 100);
  EXPECT_EQ(store().RestoreInt("pillbug_skin1"), 0);

  // Takes 1000 - 700 = 300 gold, stores the unlock under the hero's sName, hides the purchase
  // button and refreshes the gold label.
  popup->BuyHero();
  EXPECT_EQ(Gold(), 300);
  EXPECT_EQ(store().RestoreInt("Pill Bug" + SaveKey::HERO_UNLOCKED), 1);
  EXPECT_FALSE(Shown("HeroStats/Buy"));
  EXPECT_EQ(TextOf("HeroStats/Gold"), "300");
  // The same call as before, with skin 1 still selected, now goes through because the hero is
  // owned: 100 - 40 = 60 crystals.
  popup->BuySkin();
  EXPECT_EQ(Crystals(), 60);
  EXPECT_EQ(store().RestoreInt("pillbug_skin1"), 1);
  popup->Dismiss();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(LegacyControlsTest, APlayableHeroShowsNoBuyButtonInTheStatsPopup) {
  auto* popup = Engine::GameObject::Find("LegacyControlsTest")->transform()->Find("HeroStats")->gameObject()->GetComponent<HeroStatsPopUp>();
  const HeroStatsPtr hero = SkinnedHero(1);
  // Set before BringIn, which decides on the button. The flag on the hero is enough; the test
  // stores no unlock.
  hero->playable = true;
  popup->BringIn(hero, hero);
  EXPECT_FALSE(Shown("HeroStats/Buy"));
}

}  // namespace
