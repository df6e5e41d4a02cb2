/*
 * Checks the crystal-for-gold exchange from catalogue text to purchase. The plain tests feed XML
 * to the reader and inspect the parsed items, including the catalogues the game ships. The fixture
 * tests open store tab 2, take its rows from the panel and click them by object name. A custom
 * catalogue and the crystal balance are set before the tab opens, since the rows and their price
 * colours are checked as they stand after opening. Gold is compared with a reading taken before
 * the click, so the profile's starting amount does not matter.
 */
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "config/StoreCatalogue.h"
#include "economy/NGStoreCrystalsTabPanel.h"
#include "economy/NGStoreItem.h"
#include "platform/base/Color.h"
#include "platform/ui/UISprite.h"

namespace {

const Engine::Color kRed{1, 0, 0, 1};

// The id and body go into the XML unescaped, so a caller can nest elements in the body but must
// not pass stray markup characters.
std::string Item(const std::string& id, const std::string& body) { return "<ITEM ID=\"" + id + "\">" + body + "</ITEM>"; }
std::string Exchange(int cost, int gold, const std::string& image = "gold114") {
  return Item("conversion", "<IMAGES><DEFAULT>" + image + "</DEFAULT></IMAGES><CRYSTAL_COST>" + std::to_string(cost) +
                                "</CRYSTAL_COST><GOLD_AMOUNT>" + std::to_string(gold) + "</GOLD_AMOUNT>");
}

// The readers take the document's first node as the root, so whatever stands before the root
// element hides every item.
TEST(StoreCatalogueTest, TheFirstNodeIsTheRoot) {
  struct Case {
    const char* what;
    std::string xml;
    std::vector<std::string> ids;
  };
  const Case cases[] = {
      {"two exchanges and a video row", "<S>" + Exchange(10, 500) + Item("video_ads", "") + Exchange(50, 2750) + "</S>",
       {"conversion", "video_ads", "conversion"}},
      {"a declaration first", "<?xml version=\"1.0\"?><S>" + Exchange(10, 500) + "</S>", {}},
      {"a comment first", "<!-- store --><S>" + Exchange(10, 500) + "</S>", {}},
      {"a comment among the items", "<S><!-- x -->" + Exchange(10, 500) + "</S>", {"conversion"}},
      {"not XML", "<S><ITEM", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ids;
    for (const auto& item : StoreCatalogue::Read(c.xml, "test").items) ids.push_back(item.id);
    EXPECT_EQ(ids, c.ids) << c.what;
  }
}

// The one item mixes good and bad fields, so a bad field must cost only itself and not the item.
TEST(StoreCatalogueTest, ItemFieldsAndLanguages) {
  const std::string xml =
      "<S><ITEM ID=\"conversion\"><DESCRIPTION><DEFAULT>Gold</DEFAULT><BR>Ouro</BR><JP>金</JP></DESCRIPTION>"
      "<IMAGES><DEFAULT>a</DEFAULT><DEFAULT>b</DEFAULT></IMAGES><CRYSTAL_COST> 12 </CRYSTAL_COST>"
      "<GOLD_AMOUNT>many</GOLD_AMOUNT><EXTRA/></ITEM></S>";
  Engine::LogCapture log;
  const auto items = StoreCatalogue::Read(xml, "Store/Test").items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].image, "b") << "the last image counts";
  // The blanks around 12 are ignored, while the word in GOLD_AMOUNT leaves that field without a
  // value and logs the catalogue's path.
  EXPECT_EQ(items[0].crystalCost, 12);
  EXPECT_FALSE(items[0].goldAmount.has_value());
  EXPECT_TRUE(log.Contains("Store/Test")) << log.text();
  EXPECT_EQ(items[0].Description(Constants::LANGUAGES::PTBR), "Ouro");
  // The item has only DEFAULT, BR and JP texts. German falls back to DEFAULT, but Russian yields
  // no value, so callers must handle an empty result.
  EXPECT_EQ(items[0].Description(Constants::LANGUAGES::GERMAN), "Gold");
  EXPECT_EQ(items[0].Description(Constants::LANGUAGES::JAPANESE), "金");
  EXPECT_FALSE(items[0].Description(Constants::LANGUAGES::RUSSIAN).has_value());
}

// Every shipped catalogue is read whole: several exchanges, each with a price, an amount and a
// description in the seven languages.
TEST(StoreCatalogueTest, TheShippedCataloguesHoldExchanges) {
  for (const char* path : {"Store/StoreItems", "Store/StoreItemsPremium", "Store/StoreItemsPremiumOstrela", "Store/StoreItemsHamrow"}) {
    const auto asset = Engine::Resources::LoadText(path);
    ASSERT_TRUE(asset) << path;
    int exchanges = 0;
    for (const auto& item : StoreCatalogue::Read(asset->text, path).items) {
      if (!item.isConversion()) continue;
      ++exchanges;
      // A missing number becomes 0 here and fails the minimum of 1, so absent and zero values are
      // caught alike.
      EXPECT_GE(item.crystalCost.value_or(0), 1) << path;
      EXPECT_GE(item.goldAmount.value_or(0), 1) << path;
      EXPECT_EQ(item.descriptions.size(), 7u) << path;
    }
    EXPECT_GE(exchanges, 3) << path;
  }
}

class CrystalStoreTest : public StoreFixture {
 protected:
  // Returns borrowed pointers in panel order. The list is empty when tab 2 holds another kind of
  // panel, so tests assert the size before indexing.
  std::vector<NGStoreItem*> Rows() const {
    std::vector<NGStoreItem*> rows;
    auto* panel = dynamic_cast<NGStoreCrystalsTabPanel*>(store().m_tabData[2].targetTab.get());
    if (panel)
      for (const auto& row : panel->rows()) rows.push_back(row.get());
    return rows;
  }
};

TEST_F(CrystalStoreTest, RowsFollowTheFileAndAMissingPictureShowsGold) {
  // The item with no id and the video item get no row, and numbering counts rows rather than
  // items: the fourth item becomes ExchangeRow02.
  UseCatalogue("<S>" + Exchange(10, 500, "no_such_sprite") + Item("", "") + Item("video_ads", "") + Exchange(50, 2750) + "</S>");
  Open(2);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->gameObject()->name(), "ExchangeRow01");
  EXPECT_EQ(rows[1]->gameObject()->name(), "ExchangeRow02");
  EXPECT_EQ(rows[0]->m_amountLabel->text(), "500");
  EXPECT_EQ(rows[0]->m_priceLabel->text(), "10");
  EXPECT_EQ(rows[0]->m_icon->spriteName(), "gold");
  EXPECT_EQ(rows[1]->m_icon->spriteName(), "gold114");
  EXPECT_EQ(rows[1]->m_priceIcon->spriteName(), "crystal");
  EXPECT_FALSE(rows[1]->m_firstPurchase->activeSelf());
}

// One exchange at exactly the price: 0 crystals left, the gold in, the message, and every row's
// price red against the new balance.
TEST_F(CrystalStoreTest, AnExchangeAtTheExactPriceLeavesNothingAndRecoloursEveryRow) {
  UseCatalogue("<S>" + Exchange(10, 500) + Exchange(50, 2750) + "</S>");
  SetCrystals(50);
  Open(2);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // With 50 crystals both prices, 10 and 50, are affordable. A price equal to the balance must
  // therefore keep its authored colour.
  const Engine::Color authored = rows[0]->m_priceLabel->color();
  EXPECT_NE(authored, kRed);
  EXPECT_EQ(rows[1]->m_priceLabel->color(), authored);
  const int gold = Gold();
  Click("ExchangeRow02");
  EXPECT_EQ(Crystals(), 0);
  EXPECT_EQ(Gold(), gold + 2750);
  EXPECT_EQ(PopupText(), "You've received 2750 [00FF00]Gold[FFFFFF] !");
  EXPECT_EQ(rows[0]->m_priceLabel->color(), kRed);
  EXPECT_EQ(rows[1]->m_priceLabel->color(), kRed);
  EXPECT_EQ(store().m_currencyLabels[1]->text(), "0");
}

TEST_F(CrystalStoreTest, ShortOfCrystalsOrNoExchangeNothingIsPaidOrGiven) {
  // Row 1 is one crystal short (9 against 10). Row 3 costs only 5, so its zero gold is what stops
  // it, not the balance.
  UseCatalogue("<S>" + Exchange(10, 500) + Exchange(0, 900) + Exchange(5, 0) + "</S>");
  SetCrystals(9);
  Open(2);
  // Exchanges with a zero price or amount still get rows; they are turned down at the click, with
  // one log entry each.
  ASSERT_EQ(Rows().size(), 3u);
  const int gold = Gold();
  Click("ExchangeRow01");
  EXPECT_EQ(PopupText(), "You do not have enough crystals to convert into gold.");
  Vantiry::UIPopup::instance()->Hide();
  Click("ExchangeRow02");
  Click("ExchangeRow03");
  EXPECT_EQ(Crystals(), 9);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(log_->Count("no exchange, nothing done"), 2) << log_->text();
}

TEST_F(CrystalStoreTest, TheShippedCatalogueFillsTheTab) {
  Open(2);
  const auto rows = Rows();
  ASSERT_GE(rows.size(), 3u);
  // Pins the first shipped exchange at 10 crystals for 500 gold, so reordering or repricing the
  // catalogue means changing this test.
  EXPECT_EQ(rows[0]->price(), 10);
  EXPECT_EQ(rows[0]->amount(), 500);
  EXPECT_TRUE(rows[0]->gameObject()->activeInHierarchy());
}

}  // namespace
