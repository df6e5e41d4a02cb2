// Draws the chest screen of the menu's widget scene in a window: a slot chest counting down, and
// the reveal of an opened chest. The pictures go to chest-screens/ in the build folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "economy/ChestFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/UILabel.h"
#include "support/HiddenWindow.h"
#include "support/ScreenCapture.h"

namespace {

using namespace Engine;

class ChestScreenshotTest : public ChestFixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    createScreen_ = false;
    ChestFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
    SceneManager::LoadScene("MainMenu_03UI", LoadSceneMode::Single);
    Frames(3);
    screen_ = ChestUI::instance();
    ASSERT_NE(screen_, nullptr);
  }

  Image DrawAndSave(const std::string& file) {
    Frames(1);
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGui(*renderer_);
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(bin ? bin : ".") / "chest-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }

  // The pixel at a point given from the screen's centre, y up.
  static Color32 At(const Image& image, int x, int y) { return image.At(image.width / 2 + x, image.height / 2 + y); }
  static int LightPixels(const Image& image, int left, int bottom, int right, int top) {
    int count = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) {
        const Color32 c = At(image, x, y);
        if (c.r + c.g + c.b > 600) ++count;
      }
    return count;
  }

  GlRenderer* renderer_ = nullptr;
};

TEST_F(ChestScreenshotTest, AnUnlockingChestShowsItsCountdown) {
  const uint8_t slot = AddAndShow(1);
  screen_->UnlockChest(slot);
  screen_->UpdateChestUI();
  ASSERT_TRUE(screen_->inScreen());
  EXPECT_EQ(screen_->lastUIState(), ChestUI::ChestUIState::Waiting);
  const Image image = DrawAndSave("countdown.png");
  // The status line "@ 03:59:5x" right of the big chest, and the chest body at its left.
  EXPECT_GT(LightPixels(image, 40, 75, 260, 105), 40);
  const Color32 panel = At(image, 0, -230);
  const Color32 background = At(image, 0, 345);
  EXPECT_NE(panel.r + panel.g + panel.b, background.r + background.g + background.b);
}

TEST_F(ChestScreenshotTest, AnOpenedChestRevealsItsGoldFirst) {
  profile_->AddCrystals(100, false);
  AddAndShow(1);
  screen_->UnlockChestNow();
  ASSERT_TRUE(screen_->opened());
  Seconds(1.5f);  // the big chest's opening pause, then the first reward
  ASSERT_GE(screen_->dropIndex(), 1);
  const Image image = DrawAndSave("reveal.png");
  // The gold coin above the reward line, which holds "+N  Gold".
  const Color32 gold = At(image, 0, 40);
  EXPECT_GT(gold.r, 180);
  EXPECT_GT(gold.g, 90);
  EXPECT_LT(gold.b, 80);
  EXPECT_GT(LightPixels(image, -150, -75, 150, -45), 40);
}

}  // namespace
