#include <filesystem>
#include <string>

#include "MenuRunFixture.h"

namespace {

// The menus' own scripted runs (tests/menus/input) on whole starts of the game into the menu.
class MenuScriptsRunTest : public MenuRunFixture {
 protected:
  void SetUp() override {
    MenuRunFixture::SetUp();
    SkipMenuTours();
  }
  void Run(const std::string& script) {
    Play(std::filesystem::path(__FILE__).parent_path().parent_path() / "menus" / "input" / script);
  }
};

// From the campaign map through the hero and item panels into the match.
TEST_F(MenuScriptsRunTest, TheCampaignLeadsThroughTheHeroAndItemPanelsIntoAMatch) {
  Run("menu-to-match.json");
  const std::string text = Logged();
  EXPECT_LT(text.find("panel hero"), text.find("panel item")) << text;
  EXPECT_LT(text.find("Match launch: "), text.find("Scene loaded: InitialScene")) << text;
}

// The options' language page switches to Spanish and the menu loads again in it.
TEST_F(MenuScriptsRunTest, TheOptionsSwitchTheLanguageAndReloadTheMenu) {
  Run("language-spanish.json");
  EXPECT_EQ(Count("Language switched to SPANISH"), 1) << Logged();
  const std::string text = Logged();
  EXPECT_NE(text.find("Scene loaded: MainMenu_03", text.find("Language switched to SPANISH")), std::string::npos) << text;
}

}  // namespace
