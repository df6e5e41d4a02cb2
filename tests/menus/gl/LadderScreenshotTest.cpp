// Draws the ladder screen of the menu, then each of its four popups, and writes them to
// ladder-screens/*.png; chosen pixels show the cards, their altars, the reward table and the popups.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "LadderFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "menus/ArenaPVPManager.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/UISystem.h"
#include "platform/engine/Layers.h"
#include "selection/HeroModelAltar.h"
#include "support/GuiLayerCapture.h"
#include "support/HiddenWindow.h"

namespace {

using namespace Engine;
using ArenaPVP::NGArenaPVPUI;

// Each test starts with the ladder open and its three cards filled. The tests compare pixels with
// one another instead of with stored pictures, so small changes in colour do not fail them.
class LadderScreenshotTest : public LadderFixture {
 protected:
  // The window is opened once for the suite; each test's SetUp then borrows its renderer. If there
  // is none, the assertion there prints the window's error and the test body does not run.
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    LadderFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
    LiveProfile().Save(SaveKey::TUTORIAL_MENU_ARENAPVP, 1, true);
    SetDay(10);
    EnterMenu();
    setUp().OnArenaPVP(true);
    // Waits until the screen has finished drawing its opponents and the last card has a team, for
    // at most 600 frames. The sleep lets real time pass too, not just frames. The assertion after
    // the loop tells a timeout from success.
    for (int frame = 0; frame < 600 && (screen().drawing() || !screen().m_cards[2].m_team); ++frame) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(screen().m_cards[2].m_team);
    Frames(2);
  }
  NGArenaPVPUI& screen() const { return *hub().arenaPVPUI.get(); }

  // The layout is brought up to date for the renderer's size before drawing. The altars' layer is
  // drawn along with the GUI, otherwise the hero models would be missing from the picture. A
  // failed save is reported, but the image is still returned for the pixel checks.
  Image DrawAndSave(const std::string& file) {
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGuiAndLayer(*renderer_, LayerMask::NameToLayer(HeroModelAltar::kLayerName));
    const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "ladder-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }
  // Counts the enabled cameras on the altars' layer, not the models themselves.
  static int AltarsDrawn() {
    int drawn = 0;
    for (const Camera* camera : Camera::allCameras())
      if (camera->isActiveAndEnabled() && camera->gameObject()->layer() == LayerMask::NameToLayer(HeroModelAltar::kLayerName)) ++drawn;
    return drawn;
  }
  // A pixel given from the screen's centre, y up.
  static Color32 At(const Image& image, int x, int y) { return image.At(image.width / 2 + x, image.height / 2 + y); }
  // The channel differences are added up and alpha is ignored: 20 on each of the three channels
  // gives 60 and still counts as equal, 21 on each gives 63 and differs.
  static bool Differs(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; }
  // Whether a model stands on the altar at x: some pixel of the band it stands in, below the card's
  // empty panel above it, differs from that panel. The models are slim, so a single pixel may miss.
  static bool ModelOnAltar(const Image& image, int x) {
    // Taken at y 70, just above the searched band of 0 to 60, in the same column. The search
    // covers 14 pixels to either side in steps of 2.
    const Color32 panel = At(image, x, 70);
    for (int y = 0; y <= 60; y += 2)
      for (int dx = -14; dx <= 14; dx += 2)
        if (Differs(At(image, x + dx, y), panel)) return true;
    return false;
  }

  GlRenderer* renderer_ = nullptr;
};

TEST_F(LadderScreenshotTest, TheScreenShowsThreeCardsWithAltarsAndTheRewardTable) {
  const Image image = DrawAndSave("ladder.png");
  const Color32 background = At(image, -200, -330);
  for (int card = 0; card < 3; ++card) {
    // The cards' centres fall at -505, -240 and 25. The altars stand 85 to either side, so the
    // first card's are at -590, -505 and -420.
    const int x = -505 + 265 * card;
    EXPECT_TRUE(Differs(At(image, x, -100), background)) << "card " << card;
    for (int altar = -1; altar <= 1; ++altar)
      EXPECT_TRUE(ModelOnAltar(image, x + 85 * altar)) << "altar " << altar + 1 << " on card " << card;
  }
  EXPECT_TRUE(Differs(At(image, 320, 200), background)) << "the reward table";
}

TEST_F(LadderScreenshotTest, EachPopupCoversTheScreen) {
  // Drawn before any popup opens, as the picture that each popup is compared with.
  const Image plain = TestSupport::DrawGui(*renderer_);
  struct Case {
    const char* file;
    void (NGArenaPVPUI::*open)();
  };
  const Case cases[] = {{"buy-tickets.png", &NGArenaPVPUI::AskMoreTriesPopup},
                        {"daily-reward.png", &NGArenaPVPUI::ShowRewardPopup},
                        {"rank-update.png", &NGArenaPVPUI::ShowRankUpdate},
                        {"rules.png", &NGArenaPVPUI::ShowRules}};
  // The same method is called again after the checks, with no frame before the next popup opens;
  // the single frame after opening serves both changes.
  for (const Case& c : cases) {
    (screen().*c.open)();
    Frames(1);
    EXPECT_EQ(AltarsDrawn(), 0) << c.file << ": the cards' models hide under the popup";
    const Image image = DrawAndSave(c.file);
    // The centre shows the popup itself; the point over the first card shows that the screen
    // around it is dimmed too.
    EXPECT_TRUE(Differs(At(image, 0, 0), At(plain, 0, 0))) << c.file;
    EXPECT_TRUE(Differs(At(image, -505, -100), At(plain, -505, -100))) << c.file << ": the dim over the first attack button";
    (screen().*c.open)();
  }
}

}  // namespace
