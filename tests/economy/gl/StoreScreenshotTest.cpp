// Draws the store's tabs and the daily-reward popup of the menu's widget scene in a window, on a
// clock synchronised to a server on this machine. The pictures go to store-screens/ in the build
// folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>

#include "config/Constants.h"
#include "config/RemoteTableSteps.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "economy/ChestFixture.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/NGEventsTabItem.h"
#include "economy/NGStore.h"
#include "menus/NGSetupMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/UISystem.h"
#include "support/HiddenWindow.h"
#include "support/ScreenCapture.h"

namespace {

using namespace Engine;

class StoreScreenshotTest : public ChestFixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    createScreen_ = false;
    ChestFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
    RemoteTableSteps::ApplyDailyCardDeals();
    SceneManager::LoadScene("MainMenu_03UI", LoadSceneMode::Single);
    Frames(3);
    store_ = GameObject::FindObjectOfType<NGStore>(true);
    ASSERT_NE(store_, nullptr);
  }

  Image DrawAndSave(const std::string& file) {
    Frames(2);
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGui(*renderer_);
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(bin ? bin : ".") / "store-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }

  // The pixel at a point given from the screen's centre, y up.
  static Color32 At(const Image& image, int x, int y) { return image.At(image.width / 2 + x, image.height / 2 + y); }
  // Pixels of the area whose colour passes `test`.
  template <typename Test>
  static int Count(const Image& image, int left, int bottom, int right, int top, Test test) {
    int count = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x)
        if (test(At(image, x, y))) ++count;
    return count;
  }
  static bool Amber(Color32 c) { return c.r > 200 && c.g > 130 && c.g < 200 && c.b < 60; }
  static bool Light(Color32 c) { return c.r + c.g + c.b > 600; }
  static bool Green(Color32 c) { return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40; }
  // Where a widget's centre lies in At()'s terms.
  static std::pair<int, int> Centre(const Image& image, const GameObject& object) {
    const Vector3 at = object.transform()->position();
    return {static_cast<int>(at.x) - image.width / 2, static_cast<int>(at.y) - image.height / 2};
  }

  NGStore* store_ = nullptr;
  GlRenderer* renderer_ = nullptr;
};

// Each tab: its caption amber in the strip, and its own content in the panel below.
TEST_F(StoreScreenshotTest, EachTabDrawsItsCaptionAmberAndItsContent) {
  profile_->AddCrystals(60, false);
  const struct {
    int tab;
    const char* file;
  } tabs[] = {{0, "store-deals.png"}, {2, "store-crystals.png"}, {3, "store-golden-chest.png"}};
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.file);
    store_->Display(true, static_cast<int8_t>(t.tab));
    const Image image = DrawAndSave(t.file);
    // The tab's world x is in screen pixels from the left; At() counts from the centre.
    const int x = static_cast<int>(store_->m_tabData[static_cast<size_t>(t.tab)].tabButton->transform()->position().x) -
                  image.width / 2;
    EXPECT_GT(Count(image, x - 60, 150, x + 75, 190, Amber), 15) << "the selected caption";
    EXPECT_GT(Count(image, -420, -230, 420, 120, Light), 200) << "the panel's content";
  }
}

TEST_F(StoreScreenshotTest, TheDailyRewardPopupDrawsItsWeekAndClaimButton) {
  Constants::dailyRewardConfig =
      RemoteConfig::DailyRewardConfig::Build(RemoteConfig::DailyRewardConfig::kDefaultRewards,
                                             RemoteConfig::DailyRewardConfig::kDefaultRewardsStarter);
  profile_->Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, 1, true);
  ASSERT_TRUE(NGDailyRewardPopup::isValid());
  Vantiry::UIPopup::instance()->DailyRewards(false);
  const Image image = DrawAndSave("daily-rewards.png");
  EXPECT_GT(Count(image, -120, -240, 120, -180, Green), 2000) << "the claim button";
  EXPECT_GT(Count(image, -420, -160, 420, 170, Light), 300) << "the day cards";
}

// The events screen of the shipped file: a tab per running event, the first one's title amber,
// the event's picture, its reward slots and the match button.
TEST_F(StoreScreenshotTest, TheEventsScreenDrawsItsTabsPictureRewardsAndMatchButton) {
  NGSetupMatch* hub = GameObject::FindObjectOfType<NGSetupMatch>(true);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->eventsUI.get(), nullptr);
  hub->eventsUI->SetActive(true);
  if (hub->normalUI) hub->normalUI->SetActive(false);
  Frames(2);
  ASSERT_NE(GameObject::Find("EventTab02"), nullptr);
  const Image image = DrawAndSave("events.png");
  const auto [tabX, tabY] = Centre(image, *GameObject::Find("EventTab01"));
  EXPECT_GT(Count(image, tabX - 80, tabY - 15, tabX + 80, tabY + 15, Amber), 15) << "the selected tab's title";
  const auto [matchX, matchY] = Centre(image, *GameObject::Find("UI Root/Events/EventsPanel/Popup/EventMatch"));
  EXPECT_GT(Count(image, matchX - 90, matchY - 25, matchX + 90, matchY + 25, Green), 2000) << "the match button";
  const auto [picX, picY] = Centre(image, *GameObject::Find("UI Root/Events/EventsPanel/Popup/Picture"));
  EXPECT_GT(Count(image, picX - 140, picY - 75, picX + 140, picY + 75, [](Color32 c) { return c.b > c.r + 30; }), 2000)
      << "the event's picture";
  const auto [rewardX, rewardY] = Centre(image, *GameObject::Find("UI Root/Events/EventsPanel/Popup/Rewards/Reward1"));
  // The reward's item picture: bright colours on its dark tile.
  EXPECT_GT(Count(image, rewardX - 40, rewardY - 40, rewardX + 40, rewardY + 40,
                  [](Color32 c) { return std::max({c.r, c.g, c.b}) > 150; }),
            300)
      << "the first reward";
}

}  // namespace
