#include <filesystem>
#include <optional>
#include <string>

#include "MenuRunFixture.h"
#include "flow/KeepOnScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/script/PressAim.h"
#include "platform/ui/UILabel.h"

namespace {

// The menus' own scripted runs (tests/menus/input) on whole starts of the game into the menu.
class MenuScriptsRunTest : public MenuRunFixture {
 protected:
  MenuScriptsRunTest() { seed_ = kMatchSeed; }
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

// The selected tab and the locked ladder tab show a disabled button, which lets a touch through:
// both take their touch (nothing behind them answers it), and the locked one opens no ladder.
TEST_F(MenuScriptsRunTest, TheSelectedAndTheLockedTabsTakeTheirTouch) {
  Run("press-tabs.json");
  EXPECT_EQ(Count("lands on"), 0) << Logged();
  EXPECT_EQ(Count("Set-up: mode ArenaPVP"), 0) << Logged();
}

// The match waits behind its loading screen for the tap that dismisses it: the screen covers the
// match's controls, so no finger goes for a button it only seems to press; after the tap the
// store's button takes its touch.
TEST_F(MenuScriptsRunTest, TheLoadingScreenCoversTheMatchUntilItsTap) {
  Run("menu-to-match.json");
  ASSERT_TRUE(FramesUntil([] {
    const KeepOnScene* overlay = KeepOnScene::instance();
    return overlay && overlay->tapText && overlay->tapText->enabled() && Engine::GameObject::Find("BtnStore");
  }, 3000)) << Logged();
  const Engine::GameObject* store = Engine::GameObject::Find("BtnStore");
  std::optional<Engine::PressAim> aim = Engine::AimPress(*store);
  ASSERT_TRUE(aim && aim->landing);
  EXPECT_TRUE(aim->landing->transform()->IsChildOf(KeepOnScene::instance()->transform())) << aim->Miss();
  PressPrimaryPointer();
  ASSERT_TRUE(FramesUntil([] { return KeepOnScene::instance() == nullptr; }, 600));
  aim = Engine::AimPress(*store);
  ASSERT_TRUE(aim);
  EXPECT_TRUE(aim->onTarget) << aim->Miss();
}

// The options' language page switches to Spanish and the menu loads again in it.
TEST_F(MenuScriptsRunTest, TheOptionsSwitchTheLanguageAndReloadTheMenu) {
  Run("language-spanish.json");
  EXPECT_EQ(Count("Language switched to SPANISH"), 1) << Logged();
  const std::string text = Logged();
  EXPECT_NE(text.find("Scene loaded: MainMenu_03", text.find("Language switched to SPANISH")), std::string::npos) << text;
}

}  // namespace
