// Draws the hero panel of the menu in a window and writes it to selection-screens/*.png; chosen
// pixels show the roster, the team slots and the hero on the card's altar.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
  // Pixels of the rectangle that differ from `ground` (its plain background) by more than a shade.
  static int Drawn(const Image& image, int left, int bottom, int right, int top, Color32 ground) {
    int count = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) {
        const Color32 c = At(image, x, y);
        if (std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 45) ++count;
      }
    return count;
  }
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
  // Roster portraits (bottom left), the team slot's portrait (top left), the hero's model standing on
  // its altar: over a tall stretch of the altar's frame, from its dark floor to its plain wall.
  EXPECT_GT(Coloured(image, -620, -300, -80, 40), 2000);
  EXPECT_GT(Coloured(image, -590, 180, -490, 280), 500);
  const Color32 wall = At(image, 90, 190);
  EXPECT_GT(Drawn(image, 140, 40, 220, 190, wall), 2500);
  EXPECT_LT(Drawn(image, 80, 150, 110, 190, wall), 50) << "the model stands in the middle, the wall shows round it";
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
  // Four skin cards from the left, each a model over its background; the two cards past the hero's
  // skins stay empty, the panel's own colour.
  const Color32 panel = At(image, 400, 120);
  for (int card = 0; card < 4; ++card) EXPECT_GT(Drawn(image, -550 + 190 * card, 60, -400 + 190 * card, 180, panel), 1000) << card;
  EXPECT_LT(Drawn(image, 325, 60, 475, 180, panel), 200);
  // The skins differ: the models' colours in the middle of the cards are not all alike.
  std::vector<Color32> middles;
  for (int card = 0; card < 4; ++card) middles.push_back(At(image, -475 + 190 * card, 140));
  EXPECT_NE(middles[0], middles[1]);
  EXPECT_NE(middles[1], middles[3]);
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
