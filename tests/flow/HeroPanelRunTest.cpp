#include <filesystem>
#include <string>

#include "MenuRunFixture.h"
#include "config/SaveKey.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

// The selection screens' menu scripts, from their tests' folder.
class HeroPanelRunTest : public MenuRunFixture {
 protected:
  static std::filesystem::path Script(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "selection" / "scripts" / name;
  }
  // Past the menu tours, which would take the taps.
  static void PastTheTours() {
    for (const std::string& tour : {SaveKey::TUTORIAL_MENU_ITEM, SaveKey::TUTORIAL_MENU_RANGED, SaveKey::TUTORIAL_MENU_FREECHEST,
                                    SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_SYNERGY,
                                    SaveKey::TUTORIAL_MENU_SKINS, SaveKey::TUTORIAL_MENU_ARENAPVP})
      Save(tour, 1);
    Save(SaveKey::TUTORIAL_MENU_CHEST, 3);
    Save(SaveKey::TUTORIAL_UPGRADEHOROES, 2);
  }
};

// The hero panel's free-card offer follows the hero tapped: its video gives that hero one card,
// through the chest screen, and takes one of the two free cards.
TEST_F(HeroPanelRunTest, TheFreeCardOfferGivesTheHeroShownOneCard) {
  Play(Script("free-hero-card.json"));
  EXPECT_EQ(Count("Chest opened: 6 gives 4x1"), 1) << Logged();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("freeHeroCard_value", -1), 1);
}

// By taps on the roster and the card: Mind-Eater's upgrade takes its 7 cards and all the gold,
// Soultaker's 20 cards unlock it.
TEST_F(HeroPanelRunTest, TappedCardsUpgradeOneHeroAndUnlockAnother) {
  PastTheTours();
  Save(SaveKey::GOLD, 1400);
  Save(std::string("Mind-Eater") + SaveKey::HERO_UNLOCKED, 1);
  Save(std::string("Mind-Eater") + SaveKey::HERO_CURRENT_LEVEL, 5);
  PlayerPrefs::SetString(Key("CardsInventory"), R"({"cards":[{"id":4,"quantity":7},{"id":2,"quantity":20}]})");
  Play(Script("hero-level-up-and-unlock.json"));
  EXPECT_EQ(Saved(std::string("Mind-Eater") + SaveKey::HERO_CURRENT_LEVEL), 6) << Logged();
  EXPECT_EQ(Saved(SaveKey::GOLD), 0);
  EXPECT_EQ(Saved(std::string("Soultaker") + SaveKey::HERO_UNLOCKED), 1);
  EXPECT_EQ(PlayerPrefs::GetString(Key("CardsInventory")), R"({"cards":[]})");
}

// Item 8 bought on its card by a tap: one unit, its gold price charged once, no crystals.
TEST_F(HeroPanelRunTest, ATappedBuyStocksOneUnitOfItemEightForItsPrice) {
  PastTheTours();
  Save(SaveKey::GOLD, 100000);
  Save(SaveKey::CRYSTALS, 10000);
  Play(Script("item-purchase.json"));
  EXPECT_EQ(Saved(SaveKey::ITEMV2_QUANTITY_PREFIX + std::string("06_id08_MinorHealingPotion")), 1) << Logged();
  EXPECT_EQ(Saved(SaveKey::GOLD), 100000 - 100);
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), 10000);
}

// With the three slots full, a tapped slot takes the next item bought, and a slot's remove button
// empties it: the match is launched with what the strip shows.
TEST_F(HeroPanelRunTest, TappedSlotsTakeTheNextItemAndTheirRemoveButtonsEmptyThem) {
  PastTheTours();
  Save(SaveKey::GOLD, 100000);
  Save(SaveKey::CRYSTALS, 10000);
  Play(Script("item-slots.json"));
  const auto slot = [this](int i) { return Saved(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(i)); };
  EXPECT_EQ(slot(0), 0) << Logged();
  EXPECT_EQ(slot(1), 2);
  EXPECT_EQ(slot(2), 12);
}

}  // namespace
