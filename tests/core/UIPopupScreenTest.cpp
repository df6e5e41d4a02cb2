// Draws the popup's message and two-option kinds over a small test scene with the GL renderer
// and writes corelib-samples/popup-message.png and popup-two-options.png. Needs a display: run
// the suite under a virtual X server (xvfb-run) to draw; without one these tests are skipped.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CoreLibComponents.h"
#include "core/UIPopup.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Window.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace {

using Vantiry::UIPopup;

// One hidden window and one renderer serve the whole suite, while each test gets its own scene and
// popup. SetUp builds the scene, the test opens a popup kind, and Draw returns the pixels that the
// checks sample.
class UIPopupScreenTest : public CoreTest::CoreFixture {
 protected:
  static void SetUpTestSuite() {
    // With no display both static pointers stay null. SetUp repeats this check, so the tests are
    // skipped instead of failing on the missing renderer.
    if (std::getenv("DISPLAY") == nullptr) return;
    Engine::WindowSettings settings;
    settings.width = 960;
    settings.height = 540;
    settings.hidden = true;
    settings.vsync = false;
    window_ = Engine::Window::Create(settings, &error_);
    // A failed window leaves renderer_ null as well, so the single assertion in SetUp covers both
    // failures and prints the text gathered in error_.
    if (window_) renderer_ = Engine::GlRenderer::Create(*window_, {}, &error_);
  }
  static void TearDownTestSuite() {
    // The renderer was created on the window, so it goes first.
    renderer_.reset();
    window_.reset();
  }

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display; run under xvfb-run to draw the popup";
    ASSERT_NE(renderer_, nullptr) << "cannot open a window with an OpenGL 3.3 context: " << error_;
    CoreFixture::SetUp();
    Engine::UISystem::UpdateLayout(renderer_->screenSize());
    BuildTestScene();
  }

  // A menu-like screen: a dark backdrop, a title and a button the popup covers.
  void BuildTestScene() {
    root_ = Engine::GameObject::Create("UI Root");
    root_->SetLayer(Engine::UISystem::kGuiLayer);
    root_->AddComponent<Engine::UIRoot>()->manualHeight = 540;
    root_->AddComponent<Engine::UIPanel>();
    // This pass runs again now that the root exists. Its manualHeight of 540 equals the window's
    // height, which lets the tests use local positions as pixel offsets from the centre.
    Engine::UISystem::UpdateLayout(renderer_->screenSize());
    Sprite("Backdrop", "panel_dark", {0, 0, 0}, 940, 520);
    // Centred 200 below the middle, clear of the popup's buttons at 120 below; the message test
    // samples this spot to see the shade.
    Sprite("MenuButton", "button_blue", {0, -200, 0}, 240, 64);
    auto* title = Engine::GameObject::Create("Title", root_->transform());
    title->SetLayer(Engine::UISystem::kGuiLayer);
    title->transform()->SetLocalPosition({0, 220, 0});
    auto* label = title->AddComponent<Engine::UILabel>();
    label->SetFont("Latin");
    label->SetFontSize(30);
    label->SetDimensions(600, 46);
    label->SetText("Popup test scene");

    auto popupTemplate = Engine::Resources::LoadTemplate("UI/UIPopup");
    ASSERT_NE(popupTemplate, nullptr);
    Engine::GameObject* popupObject = Engine::Object::Instantiate(popupTemplate.get(), root_->transform());
    popup_ = popupObject->GetComponent<UIPopup>();
    ASSERT_NE(popup_, nullptr);
  }

  void Sprite(const std::string& name, const std::string& sprite, Engine::Vector3 position, int width,
              int height) {
    auto* object = Engine::GameObject::Create(name, root_->transform());
    object->SetLayer(Engine::UISystem::kGuiLayer);
    object->transform()->SetLocalPosition(position);
    auto* widget = object->AddComponent<Engine::UISprite>();
    widget->SetAtlasName("Common");
    widget->SetSpriteName(sprite);
    widget->type = Engine::UISprite::Type::Sliced;
    widget->SetDimensions(width, height);
  }

  // Runs one frame, renders the UI into a new RenderFrame, then reads the result back and saves it
  // under the given file name. The folder is corelib-samples below BRIGHTMARCH_BIN_DIR, or below
  // the working directory when that is unset.
  Engine::Image Draw(const std::string& file) {
    Frames(1);
    Engine::RenderFrame frame;
    Engine::RenderCamera background;
    background.clearFlags = Engine::CameraClearFlags::SolidColor;
    background.backgroundColor = {0.07f, 0.09f, 0.15f, 1};
    // An empty mask selects no layer, so this camera only clears to the background colour. It is
    // pushed before the UI's cameras are appended.
    background.cullingMask = 0;
    background.screenSize = renderer_->screenSize();
    frame.cameras.push_back(background);
    Engine::UISystem::AppendToFrame(frame, renderer_->screenSize());
    renderer_->Render(frame);
    renderer_->Present();
    Engine::Image image;
    EXPECT_TRUE(renderer_->ReadLastFrame(image));
    const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(bin != nullptr ? bin : ".") / "corelib-samples";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }

  // The 30-step margin leaves room for shading and blending: (60, 180, 70) passes because 180
  // exceeds both 90 and 100. A grey never passes.
  static bool Greenish(Engine::Color32 c) { return c.g > c.r + 30 && c.g > c.b + 30; }
  // The margin is wider here so that orange tones fail: (200, 170, 40) is rejected because 200 is
  // not above 210.
  static bool Reddish(Engine::Color32 c) { return c.r > c.g + 40 && c.r > c.b + 40; }

  static inline std::unique_ptr<Engine::Window> window_;
  static inline std::unique_ptr<Engine::GlRenderer> renderer_;
  static inline std::string error_;
  Engine::GameObject* root_ = nullptr;
  UIPopup* popup_ = nullptr;
};

// Screen pixels from the bottom-left; the root's centre is (480, 270) and the buttons sit 120
// below it.
TEST_F(UIPopupScreenTest, AMessageCoversTheScene) {
  // Taken before any popup kind is opened, as the reference for the same pixel later.
  const Engine::Image before = Draw("popup-none.png");
  popup_->Message("Your progress was saved.", "OK", nullptr, "Saved");
  const Engine::Image image = Draw("popup-message.png");
  EXPECT_TRUE(Greenish(image.At(480, 270 - 120))) << "the OK button";
  // Pixel (480, 70) is the middle of the menu button. Comparing channel sums proves darkening
  // without fixing the shade's exact colour or strength.
  const Engine::Color32 shaded = image.At(480, 270 - 200);
  const Engine::Color32 open = before.At(480, 270 - 200);
  EXPECT_LT(shaded.r + shaded.g + shaded.b, open.r + open.g + open.b) << "the shade darkens the menu button";
}

TEST_F(UIPopupScreenTest, TwoOptionsShowsBothButtons) {
  popup_->TwoOptions("Leave the match?", "Yes", "No", nullptr, nullptr, "Quit");
  const Engine::Image image = Draw("popup-two-options.png");
  // The buttons lie 140 to either side of the centre, at (340, 150) and (620, 150). Their
  // different colours also show that the two are not swapped.
  EXPECT_TRUE(Greenish(image.At(480 - 140, 270 - 120))) << "the first button";
  EXPECT_TRUE(Reddish(image.At(480 + 140, 270 - 120))) << "the second button";
}

}  // namespace
