// Draws the hero panel of the menu in a window and writes it to selection-screens/*.png; chosen
// pixels show the roster, the team slots and the hero on the card's altar.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SelectionFixture.h"
#include "core/UIPopup.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/engine/Layers.h"
#include "platform/ui/UISystem.h"
#include "selection/HeroModelAltar.h"
#include "support/GuiLayerCapture.h"
#include "support/HiddenWindow.h"

namespace {

using namespace Engine;

class HeroScreenshotTest : public SelectionFixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    SelectionFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
  }

  Image DrawAndSave(const std::string& file) {
    Frames(2);
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGuiAndLayer(*renderer_, LayerMask::NameToLayer(HeroModelAltar::kLayerName));
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(bin ? bin : ".") / "selection-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }
  // The pixel at a point given from the screen's centre, y up.
  static Color32 At(const Image& image, int x, int y) { return image.At(image.width / 2 + x, image.height / 2 + y); }
  static int Coloured(const Image& image, int left, int bottom, int right, int top) {
    int count = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) {
        const Color32 c = At(image, x, y);
        if (std::abs(c.r - c.g) + std::abs(c.g - c.b) > 60) ++count;
      }
    return count;
  }

  GlRenderer* renderer_ = nullptr;
};

TEST_F(HeroScreenshotTest, TheHeroScreenShowsRosterSlotsAndTheHeroOnItsAltar) {
  Own("Mind-Eater", 5);
  Open();
  panel_->SetTeamSize(1);
  panel_->OnHeroSlot(0);
  panel_->SelectHero(4);
  const Image image = DrawAndSave("hero-panel.png");
  // Roster portraits (bottom left), the team slot's portrait (top left), the hero on the altar.
  EXPECT_GT(Coloured(image, -620, -300, -80, 40), 2000);
  EXPECT_GT(Coloured(image, -590, 180, -490, 280), 500);
  EXPECT_GT(Coloured(image, 60, 30, 260, 200), 1500);
}

// A popup's panel is opaque: along a row of it over the roster's coloured portraits, every pixel
// is the panel's own colour.
TEST_F(HeroScreenshotTest, APopupHidesTheRosterBeneathIt) {
  Own("Mind-Eater", 5);
  Open();
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  ASSERT_NE(popup, nullptr);
  popup->Message("", "OK", nullptr, "");
  Seconds(0.5f);
  const Image image = DrawAndSave("popup-over-roster.png");
  for (int y : {-60, 0, 60}) {
    int first = -1, spread = 0;
    for (int x = -290; x < -130; ++x) {
      const Color32 c = At(image, x, y);
      const int sum = int(c.r) + int(c.g) + int(c.b);
      if (first < 0) first = sum;
      spread = std::max(spread, std::abs(sum - first));
    }
    EXPECT_LE(spread, 3) << "row " << y;
  }
}

TEST_F(HeroScreenshotTest, TheSkinPanelShowsACardPerSkinWithItsBackgroundAndBonuses) {
  Own("Mind-Eater", 5);
  Open();
  ShowHeroCard(4);
  Click("HeroSkins");
  Click("FocusSkin2");
  Seconds(0.5f);  // the panel's slide
  const Image image = DrawAndSave("skin-panel.png");
  // Four coloured skin cards from the left; the two cards past the hero's skins stay empty.
  for (int card = 0; card < 4; ++card) EXPECT_GT(Coloured(image, -550 + 190 * card, 60, -400 + 190 * card, 180), 1500) << card;
  EXPECT_LT(Coloured(image, 325, 60, 475, 180), 200);
}

TEST_F(HeroScreenshotTest, TheItemScreenShowsTheListAndTheFocusedItemsCard) {
  EnterMenu();
  setUp().OnPlayNow();
  Frames(2);
  setUp().ChangeToPanelItems();
  Click("ItemIcon08");
  const Image image = DrawAndSave("item-panel.png");
  // Item pictures in the list (left), the card's picture (right).
  EXPECT_GT(Coloured(image, -620, -40, -150, 240), 2000);
  EXPECT_GT(Coloured(image, 380, 150, 500, 270), 800);
}

}  // namespace
