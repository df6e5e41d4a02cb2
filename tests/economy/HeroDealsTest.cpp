#include <algorithm>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "config/HeroStats.h"
#include "economy/HeroDeals.h"
#include "economy/NGHeroItem.h"
#include "economy/NGShopCard.h"
#include "economy/NGStoreHeroesTabPanel.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "selection/NGHeroSelectionIcon.h"

namespace {

using Engine::PlayerPrefs;
using Vantiry::DateTime;

NGShopCard& card() { return *Engine::GameObject::FindObjectOfType<NGShopCard>(true); }

DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
  return *DateTime::FromUtcCivil({year, month, day, hour, minute, second, 0});
}

// The compiled table by the UTC weekday (27 December 2026 is a Sunday).
TEST(HeroDealsTableTest, TheCompiledDealsByUtcWeekday) {
  Constants::heroDailyCardsDeal = {};
  RemoteTableSteps::ApplyDailyCardDeals();
  const struct {
    int day;
    size_t position;
    int hero, cards, price;
  } cases[] = {{27, 0, 4, 45, 90}, {27, 1, 8, 30, 105}, {28, 0, 0, 5, 5},   {28, 1, 5, 60, 210},
               {30, 0, 2, 50, 125}, {31, 1, 7, 18, 18},  {26, 0, 11, 40, 60}, {26, 1, 12, 15, 30}};
  for (const auto& c : cases) {
    const auto& deals = HeroDeals::DealsOf(Utc(2026, 12, c.day, 23, 59, 59));
    ASSERT_EQ(deals.size(), 2u) << c.day;
    EXPECT_EQ(deals[c.position].autoID, c.hero) << c.day;
    EXPECT_EQ(deals[c.position].amount, c.cards) << c.day;
    EXPECT_EQ(deals[c.position].price, c.price) << c.day;
  }
  EXPECT_EQ(HeroDeals::UtcWeekday(Utc(2027, 1, 1, 0, 0, 0)), 5);
}

TEST(HeroDealsTableTest, TheCountdownRunsToUtcMidnight) {
  Strings::MENU_NEW_CARDS = "new cards";
  EXPECT_EQ(HeroDeals::TimeLabel(Utc(2026, 12, 27, 15, 30, 20)), "new cards 08:29:40");
  EXPECT_EQ(HeroDeals::TimeLabel(Utc(2026, 12, 27, 0, 0, 0)), "new cards 00:00:00");
  EXPECT_EQ(HeroDeals::TimeLabel(Utc(2026, 12, 27, 23, 59, 59)), "new cards 00:00:01");
}

// A record is bought while today is not later than its date; anything unreadable is not bought.
TEST(HeroDealsTableTest, PurchaseRecords) {
  const DateTime today = Utc(2026, 12, 27, 15, 0, 0);
  const struct {
    const char* text;
    bool bought;
  } cases[] = {{"2026-12-27T00:00:00.000Z", true}, {"2026-12-29T00:00:00.000Z", true},
               {"2026-12-26T00:00:00.000Z", false}, {"12/27/2026 00:00:00", false}, {"", false}, {"garbage", false}};
  for (const auto& c : cases) {
    PlayerPrefs::SetString(HeroDeals::RecordKey(1), c.text);
    EXPECT_EQ(HeroDeals::Bought(1, today, "dailyDeal "), c.bought) << c.text;
  }
  HeroDeals::Record(1, today);
  EXPECT_EQ(PlayerPrefs::GetString("dailyDealCard01PurchaseDate"), "2026-12-27T00:00:00.000Z");
  PlayerPrefs::DeleteKey("dailyDealCard01PurchaseDate");
}

class HeroDealsTest : public StoreFixture {
 protected:
  void SetUp() override {
    serverDate_ = "Sun, 27 Dec 2026 15:30:20 GMT";
    StoreFixture::SetUp();
    // The deal card is the main menu's: the store opens over it and closes back onto it.
    options().BackToMainMenu();
    Frames(2);
  }
  NGStoreHeroesTabPanel& tab() const { return *dynamic_cast<NGStoreHeroesTabPanel*>(store().m_tabData[0].targetTab.get()); }
  NGHeroItem& row(size_t i) const { return *tab().items().at(i); }
  static bool CardBuyShown(int position) {
    return Engine::GameObject::Find(position == 0 ? "ShopCardBuy01" : "ShopCardBuy02") != nullptr;
  }
};

// A row bought in the tab is bought on the card too, and the other way round; each once a day.
TEST_F(HeroDealsTest, TheTabAndTheCardShareThePurchaseRecords) {
  SetCrystals(90 + 105);
  Open(0);
  ASSERT_EQ(tab().items().size(), 2u);
  EXPECT_EQ(row(0).autoId(), 4);
  EXPECT_EQ(row(0).m_amountLabel->text(), "X45");
  EXPECT_EQ(row(0).m_priceLabel->text(), "90");
  EXPECT_EQ(row(0).gameObject()->name(), "HeroDeal01");
  EXPECT_EQ(tab().m_labels[0]->text().substr(0, 10), "new cards ");

  Click("HeroDeal01");
  Click("HeroDeal01");
  EXPECT_EQ(Crystals(), 105);
  EXPECT_EQ(Cards(4), 45);
  EXPECT_EQ(PlayerPrefs::GetString("dailyDealCard00PurchaseDate"), "2026-12-27T00:00:00.000Z");
  EXPECT_EQ(row(0).m_priceLabel->text(), "Purchased");
  EXPECT_FALSE(row(0).m_button->isEnabled());
  EXPECT_EQ(PopupText(), "Your product was purchased successfully");
  Vantiry::UIPopup::instance()->Hide();

  Close();
  card().UpdateIcons(true);
  EXPECT_FALSE(CardBuyShown(0));
  ASSERT_TRUE(CardBuyShown(1));
  EXPECT_EQ(card().m_priceLabels[1]->text(), "[FFFFFF]105");
  Click("ShopCardBuy02");
  EXPECT_EQ(Crystals(), 0);
  EXPECT_EQ(Cards(8), 30);
  EXPECT_FALSE(CardBuyShown(1));
  Open(0);
  EXPECT_EQ(row(1).m_priceLabel->text(), "Purchased");
  row(1).Purchase();
  EXPECT_EQ(Cards(8), 30);
}

// The card's "Purchased" caption lies where its buy button is: the button, while shown, covers it.
TEST_F(HeroDealsTest, TheCardsPurchasedCaptionIsDrawnUnderItsBuyButton) {
  Open(0);
  Close();  // back on the main menu, where the card is
  card().UpdateIcons(true);
  Frames(2);
  const std::vector<Engine::UIWidget*> order = Engine::UISystem::SortedWidgets();
  const auto drawnAt = [&order](const Engine::UIWidget* widget) { return std::find(order.begin(), order.end(), widget) - order.begin(); };
  for (size_t p = 0; p < 2; ++p) {
    ASSERT_TRUE(CardBuyShown(static_cast<int>(p)));
    const Engine::UIWidget* button = card().m_buttons[p]->gameObject()->GetComponent<Engine::UIWidget>();
    EXPECT_EQ(card().m_labels[p]->text(), "Purchased");
    EXPECT_LT(drawnAt(card().m_labels[p].get()), drawnAt(button)) << "position " << p;
  }
}

// What a hero tile shows of the cards: the count over the goal, the bar and the upgrade mark.
struct TileCards {
  std::string text;
  float bar = 0;
  bool upgradeMark = false;
  bool operator==(const TileCards&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TileCards& tile) {
  return out << tile.text << " bar " << tile.bar << (tile.upgradeMark ? " upgradable" : "");
}
TileCards CardsOf(const NGHeroSelectionIcon& tile) {
  const Engine::UILabel* label =
      tile.cardsLabel ? tile.cardsLabel.get() : tile.m_labels.at(NGHeroSelectionIcon::CardCount).get();
  return {label->text(), tile.m_cardsBar ? tile.m_cardsBar->value() : 0,
          tile.m_upgradeableEffect && tile.m_upgradeableEffect->activeSelf()};
}

// On the menu's entry, before the hero panel has ever been opened, the deal tiles show the cards as
// the panel's roster does: they showed the bare packaged record, a locked hero "0/0" with a full bar
// and the upgrade mark, an owned one the goal of level 1.
TEST_F(HeroDealsTest, TheTilesShowTheCardsAsTheHeroPanelDoes) {
  profile().Save("Mind-Eater" + SaveKey::HERO_UNLOCKED, 1, true);
  profile().Save("Mind-Eater" + SaveKey::HERO_CURRENT_LEVEL, 3, true);
  profile().AddCard(4, 7);
  profile().AddCard(8, 12);  // the roster shows a locked hero's cards once it has some
  profile().SaveCardData();
  EnterMenu();
  options().BackToMainMenu();
  Frames(2);
  ASSERT_EQ(card().m_cards[0]->heroId(), 4);
  ASSERT_EQ(card().m_cards[1]->heroId(), 8);  // Ghost Emperor, locked on a fresh save
  const TileCards owned = CardsOf(*card().m_cards[0]), locked = CardsOf(*card().m_cards[1]);
  EXPECT_EQ(owned.text, "7/" + std::to_string(HeroStats::GetCardsAmount(3).cards));
  EXPECT_EQ(locked.text, "12/" + std::to_string(HeroStats::GetCardsAmount(0).cards));
  EXPECT_FALSE(locked.upgradeMark);

  ASSERT_EQ(Press("BtnCampaign"), "");
  Frames(5);
  ASSERT_EQ(Press("BtnNewNext"), "");
  Frames(30);
  const auto roster = [](const char* name) {
    Engine::GameObject* icon = Engine::GameObject::Find(name);
    return icon ? CardsOf(*icon->GetComponent<NGHeroSelectionIcon>()) : TileCards{"no " + std::string(name)};
  };
  EXPECT_EQ(owned, roster("HeroIcon04"));
  EXPECT_EQ(locked, roster("HeroIcon08"));
}

TEST_F(HeroDealsTest, ShortOfCrystalsNothingIsChargedGrantedOrRecorded) {
  SetCrystals(89);
  Open(0);
  Click("HeroDeal01");
  EXPECT_EQ(PopupText(), "You do not have enough crystals.");
  Vantiry::UIPopup::instance()->Hide();
  Close();
  Click("ShopCardBuy01");
  EXPECT_EQ(PopupText(), "You do not have enough crystals.");
  EXPECT_EQ(Crystals(), 89);
  EXPECT_EQ(Cards(4), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("dailyDealCard00PurchaseDate"));
  EXPECT_EQ(card().m_priceLabels[0]->text(), "[FF0000]90");
}

// At the UTC day change the open tab loads the new weekday's deals within a second, all available.
TEST_F(HeroDealsTest, AtUtcMidnightTheRowsChangeWithinASecond) {
  SetCrystals(500);
  Open(0);
  Click("HeroDeal01");
  Vantiry::UIPopup::instance()->Hide();
  SyncTo("Mon, 28 Dec 2026 00:00:01 GMT");
  Frames(61);
  EXPECT_EQ(row(0).autoId(), 0);
  EXPECT_EQ(row(1).autoId(), 5);
  EXPECT_TRUE(row(0).purchaseAble());
  EXPECT_EQ(row(0).m_priceLabel->text(), "5");
}

// Loading again with today's deals loaded (a synchronisation after a trusted device clock) keeps
// today's rows on screen.
TEST_F(HeroDealsTest, LoadingAgainKeepsTodaysRows) {
  Open(0);
  tab().Init(&store(), &store().m_tabData[0]);
  ASSERT_EQ(tab().items().size(), 2u);
  EXPECT_TRUE(row(0).activeSelf());
  EXPECT_TRUE(row(1).activeSelf());
}

using StoreOfflineTest = StoreFixture;

TEST_F(StoreOfflineTest, WithoutATrustedClockNoDealIsOffered) {
  ASSERT_FALSE(DateTimeLogic::instance().synced());
  Open(0);
  EXPECT_FALSE(store().m_tabData[0].tabButton->activeSelf());
  EXPECT_EQ(NGStoreTabItem::current()->data(), &store().m_tabData[2]);
  EXPECT_FALSE(card().m_container->activeSelf());
}

}  // namespace
