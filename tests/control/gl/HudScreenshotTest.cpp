// Draws the match HUD of the test scene in a window, in both schemes, and the screen fade over it:
// half way it darkens the world and the HUD alike, at the end nothing shows through. The pictures
// go to control-screens/ in the build folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "flow/SceneTransitionEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/rendering/SceneFrameBuilder.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UISystem.h"
#include "support/GameFixture.h"
#include "support/HiddenWindow.h"
#include "support/ScreenCapture.h"

namespace {

using namespace Engine;

// A rectangle of the screen in pixels from the bottom-left (the read-back rows run upwards).
struct Area {
  int left, bottom, right, top;
};
constexpr Area kWholeScreen{0, 0, 1280, 720};
constexpr Area kButtons{860, 0, 1280, 360};  // the skill buttons and slots of both schemes
constexpr Area kItemSlots{374, 12, 618, 88};   // the three item slots taken in, at the bottom
constexpr Area kPauseButton{1194, 646, 1270, 706};

class HudScreenshotTest : public GameFixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    GameFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
  }

  // The test scene with three items taken into it.
  InputController& Play(int scheme) {
    PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, scheme);
    Profile& profile = Profile::instance() ? *Profile::instance() : Profile::Create();
    for (const int place : {0, 1, 2}) {
      profile.Save(SaveKey::PLAYER_TAKEN_ITEM_PREFIX + std::to_string(place), 7 + place, true);
    }
    SceneManager::LoadScene("PlayerControlTest");
    Frames(3);
    SceneTransitionEffect::instance()->FadeToTransparent(nullptr);
    Frames(40);
    return *InputController::instance();
  }

  // The world through its cameras with the GUI over it, as the game's frame has them.
  Image DrawAndSave(const std::string& file) {
    const Vector2Int size = renderer_->screenSize();
    UISystem::UpdateLayout(size);
    RenderFrame frame;
    SceneFrameBuilder builder;
    builder.Build(frame, size);
    UISystem::AppendToFrame(frame, size);
    const Image image = TestSupport::RenderAndRead(*renderer_, frame);
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(bin ? bin : ".") / "control-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }

  static double Brightness(const Image& image, Area area) {
    double sum = 0;
    int count = 0;
    for (int y = area.bottom; y < area.top && y < image.height; ++y) {
      for (int x = area.left; x < area.right && x < image.width; ++x) {
        const Color32 c = image.At(x, y);
        sum += c.r + c.g + c.b;
        ++count;
      }
    }
    return count ? sum / count : 0;
  }
  // The share of the area's pixels that are near white.
  static double WhiteShare(const Image& image, Area area) {
    int white = 0, count = 0;
    for (int y = area.bottom; y < area.top && y < image.height; ++y) {
      for (int x = area.left; x < area.right && x < image.width; ++x, ++count) {
        const Color32 c = image.At(x, y);
        white += c.r > 235 && c.g > 235 && c.b > 235;
      }
    }
    return count ? static_cast<double>(white) / count : 0;
  }
  static int Differing(const Image& a, const Image& b, Area area) {
    int count = 0;
    for (int y = area.bottom; y < area.top; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const Color32 p = a.At(x, y), q = b.At(x, y);
        count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
      }
    }
    return count;
  }

  GlRenderer* renderer_ = nullptr;
};

TEST_F(HudScreenshotTest, BothSchemesShowTheirSkillButtonsOverTheWorld) {
  for (const int scheme : {0, 1}) {
    InputController& input = Play(scheme);
    input.SetSkillCooldownBar(0, 0.4f);  // slot 1 filling its cooldown
    input.SetSkillLevelUpButton(1, true);
    Frames(1);
    const std::string name = scheme == 1 ? "hud-joystick" : "hud-tap";
    const Image withHud = DrawAndSave(name + ".png");
    ASSERT_TRUE(input.m_joystickPanel);
    input.m_joystickPanel->root()->gameObject()->SetActive(false);
    GameObject::Find("UI Root")->SetActive(false);
    const Image world = DrawAndSave(name + "-world.png");
    EXPECT_GT(Differing(withHud, world, kButtons), 5000) << name << ": the buttons are drawn";
    EXPECT_GT(Differing(withHud, world, kItemSlots), 3000) << name << ": the item slots are drawn";
    EXPECT_GT(Differing(withHud, world, kPauseButton), 1500) << name << ": the pause button is drawn";
    // The heroes' minimap markers are 20 times their size: the match camera must leave their
    // layer to the minimap, or one of them fills the view.
    EXPECT_LT(WhiteShare(world, kWholeScreen), 0.02) << name << ": the world is seen, not a marker";
    EndRun();
    StartFresh();
  }
}

TEST_F(HudScreenshotTest, HalfWayTheFadeDarkensWorldAndHudAndAtTheEndCoversBoth) {
  Play(1);
  const Image clear = DrawAndSave("fade-none.png");
  SceneTransitionEffect& fade = *SceneTransitionEffect::instance();
  fade.FadeToBlack(nullptr);
  Frames(13);
  ASSERT_NEAR(fade.alpha(), 0.52f, 0.02f);
  const Image half = DrawAndSave("fade-half.png");
  for (const Area area : {kWholeScreen, kButtons}) {
    const double ratio = Brightness(half, area) / Brightness(clear, area);
    EXPECT_NEAR(ratio, 1 - fade.alpha(), 0.08) << "area from x " << area.left;
  }
  Frames(20);
  const Image black = DrawAndSave("fade-black.png");
  EXPECT_LT(Brightness(black, kWholeScreen), 3);
}

}  // namespace
