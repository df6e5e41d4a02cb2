/*
 * Opens the golden chest tab of the store and checks its captions, its single and ten-chest prices
 * and its drop rate sheet. A test puts the crystal balance or the remote config in place first,
 * opens tab 3, and then clicks buttons by name where it needs to. Results are read from the
 * panel's labels, the popup and the hub's chest screen.
 */
#include <string>

#include "StoreFixture.h"
#include "config/Constants.h"
#include "config/GoldenChestConfig.h"
#include "economy/ChestUI.h"
#include "economy/NGStoreChestTabPanel.h"
#include "platform/base/Color.h"

namespace {

const Engine::Color kRed{1, 0, 0, 1};

class GoldenChestStoreTest : public StoreFixture {
 protected:
  // The chest panel is expected at tab index 3; if the tabs are reordered, this index and the
  // Open(3) calls have to change together.
  NGStoreChestTabPanel& panel() const { return *dynamic_cast<NGStoreChestTabPanel*>(store().m_tabData[3].targetTab.get()); }
  std::string Label(size_t index) const { return panel().m_labels.at(index)->text(); }
};

TEST_F(GoldenChestStoreTest, TheDefaultPricesAndCaptions) {
  Open(3);
  EXPECT_EQ(Label(2), "200");
  EXPECT_EQ(Label(3), "1500");
  EXPECT_EQ(Label(4), "2000");
  EXPECT_EQ(Label(5), "Open X10");
  EXPECT_EQ(Label(6), "25% discount");
  EXPECT_NE(Label(0).find("Evolve your team!"), std::string::npos) << Label(0);
  EXPECT_EQ(Label(1).rfind("Get ", 0), 0u) << Label(1);
  // The tab button repeats the headline up to its first colon and space.
  EXPECT_EQ(store().m_tabData[3].tabButton->text(), Label(0).substr(0, Label(0).find(": ")));
}

// The percentage rounds halves to the even neighbour.
TEST_F(GoldenChestStoreTest, TheDiscountRoundsHalvesToEven) {
  // These fractions are exact in binary, so 12.5 and 37.5 are true halves: they go to 12 and 38,
  // while 50 needs no rounding.
  const struct {
    float discount;
    const char* shown;
  } cases[] = {{0.125f, "12% discount"}, {0.375f, "38% discount"}, {0.5f, "50% discount"}};
  bool first = true;
  for (const auto& c : cases) {
    // The framework has already set up the fixture for the first case; later cases rebuild it so
    // that the store opens afresh under the new config.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    RemoteConfig::GoldenChestConfig config;
    config.discount = c.discount;
    Constants::goldenChestConfig = config;
    Open(3);
    EXPECT_EQ(Label(6), c.shown);
  }
}

TEST_F(GoldenChestStoreTest, ShortOfTheMultiOpenThePopupComesAndTheStoreStays) {
  // One crystal short of 1500 turns the ten-chest price red, while the single price of 200 is
  // still affordable and stays white.
  SetCrystals(1499);
  Open(3);
  EXPECT_EQ(panel().m_labels[3]->color(), kRed);
  EXPECT_EQ(panel().m_labels[2]->color(), Engine::Color::white());
  Click("GoldenChestPurchase10");
  EXPECT_EQ(PopupText(), "You do not have enough crystals.");
  EXPECT_TRUE(options().inStore);
  EXPECT_EQ(Crystals(), 1499);
}

TEST_F(GoldenChestStoreTest, TheMultiOpenAtItsPriceClosesTheStoreAndOpensTenChests) {
  SetCrystals(1500);
  Open(3);
  Click("GoldenChestPurchase10");
  EXPECT_FALSE(options().inStore);
  EXPECT_FALSE(store().gameObject()->activeSelf());
  EXPECT_EQ(Crystals(), 0);
  ASSERT_TRUE(hub().chestUI->openingChest());
  EXPECT_EQ(hub().chestUI->openingChest()->id, ChestUI::kGoldenChestId);
  EXPECT_TRUE(hub().chestUI->inScreen());
  EXPECT_EQ(log_->Count("Chest opened: 7 gives"), 1) << log_->text();
}

// The two info buttons toggle one sheet: hero shares of all drops, then the card amounts.
TEST_F(GoldenChestStoreTest, TheDropRateSheet) {
  Open(3);
  Click("GoldenChestInfo");
  ASSERT_TRUE(panel().m_dropRatePopup->activeSelf());
  const std::string text = Label(8);
  EXPECT_EQ(text.rfind("Heroes:\n - ", 0), 0u) << text;
  EXPECT_NE(text.find("\ncards:\n - "), std::string::npos) << text;
  EXPECT_NE(text.find("%\n"), std::string::npos);
  Click("DropRatesOk");
  EXPECT_FALSE(panel().m_dropRatePopup->activeSelf());
}

}  // namespace
