#include <filesystem>

#include "MenuRunFixture.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

class HeroPanelRunTest : public MenuRunFixture {};

// The hero panel's free-card offer follows the hero tapped: its video gives that hero one card,
// through the chest screen, and takes one of the two free cards.
TEST_F(HeroPanelRunTest, TheFreeCardOfferGivesTheHeroShownOneCard) {
  Play(std::filesystem::path(__FILE__).parent_path().parent_path() / "selection" / "scripts" / "free-hero-card.json");
  EXPECT_EQ(Count("Chest opened: 6 gives 4x1"), 1) << Logged();
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("freeHeroCard_value", -1), 1);
}

}  // namespace
