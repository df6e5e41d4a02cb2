// Builds a test screen (a panel, buttons, a grid of portraits in a scroll view, a progress bar and
// labels in four scripts), draws it with the GL renderer and writes ui-samples/test-screen.png.
#include <gmock/gmock.h>

#include "GlUiFixture.h"
#include "support/ScreenCapture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"

using namespace Engine;

namespace {

// Each test calls BuildScreen first, which fills the pointers and click list below. Child is the
// base of the other helpers: Sprite and Label add a widget to a Child object, and Button combines
// the two. Positions are local to the parent.
class UiScreenTest : public UiTest::GlUiFixture {
 protected:
  GameObject* Child(const std::string& name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::Create(name, parent->transform());
    // The layer is set on each object as it is made, so the helpers' widgets all share the GUI
    // layer.
    object->SetLayer(UISystem::kGuiLayer);
    object->transform()->SetLocalPosition(position);
    return object;
  }
  UISprite* Sprite(const std::string& name, GameObject* parent, Vector3 position, const std::string& atlas,
                   const std::string& sprite, int width, int height, int depth, UISprite::Type type = UISprite::Type::Sliced) {
    auto* widget = Child(name, parent, position)->AddComponent<UISprite>();
    widget->SetAtlasName(atlas);
    widget->SetSpriteName(sprite);
    widget->type = type;
    widget->SetDimensions(width, height);
    widget->SetDepth(depth);
    return widget;
  }
  UILabel* Label(const std::string& name, GameObject* parent, Vector3 position, const std::string& text,
                 const std::string& font, int size, int width, int depth) {
    auto* label = Child(name, parent, position)->AddComponent<UILabel>();
    label->SetFont(font);
    label->SetFontSize(size);
    label->SetDimensions(width, size + 16);
    // Label positions name the left edge, not the centre: a label at x -425 with width 350 ends at
    // -75.
    label->SetPivot(UIWidget::Pivot::Left);
    label->SetText(text);
    label->SetDepth(depth);
    return label;
  }
  UIButton* Button(const std::string& name, GameObject* parent, Vector3 position, const std::string& sprite,
                   const std::string& caption) {
    UISprite* face = Sprite(name, parent, position, "Common", sprite, 180, 56, 5);
    // The caption hangs under the face, so it moves with it, and its depth 6 draws it over the
    // face's 5. The tags make it bold.
    UILabel* text = Label(name + "Label", face->gameObject(), {0, 0, 0}, "[b]" + caption + "[-]", "Latin", 24, 170, 6);
    // Label left the pivot at the left edge; centring it puts the caption in the middle of the
    // face, whose origin is its centre.
    text->SetPivot(UIWidget::Pivot::Center);
    return face->gameObject()->AddComponent<UIButton>();
  }

  // The whole screen; returns the objects the test looks at.
  void BuildScreen() {
    GameObject* root = MakeRoot();
    // With 540 virtual lines on a 540-pixel screen one unit is one pixel, which lets the tests
    // turn a local position into a pixel by adding (480, 270).
    root->GetComponent<UIRoot>()->manualHeight = 540;
    Screen(960, 540);
    Sprite("Window", root, {0, 0, 0}, "Common", "panel", 920, 500, 0);
    Label("Title", root, {-430, 212, 0}, "[FFD24A]Brightmarch[-] test screen: [b]100 #[-] or [7FE0FF]5 @[-]", "Latin", 28,
          600, 2);
    const struct {
      const char* text;
      const char* font;
    } scripts[] = {{"Choose your hero!", "Latin"},
                   {"Выберите своего героя", "Latin"},
                   {"选择你的英雄", "Chinese"},
                   {"قهرمان خود را انتخاب کنید", "Persian"}};
    float y = 140;
    for (const auto& script : scripts) {
      Sprite("Row", root, {-250, y, 0}, "Common", "scroll_box", 380, 52, 1);
      Label("Script", root, {-425, y, 0}, script.text, script.font, 26, 350, 2);
      // Rows 52 high at steps of 64 leave gaps of 12; their centres are 140, 76, 12 and -52. The
      // pixel test repeats these numbers, so the two must change together.
      y -= 64;
    }
    // The faces are 180 wide, so Play covers local x -430 to -250 and Store -240 to -60. The 10
    // units between them are used by the click test.
    play_ = Button("Play", root, {-340, -150, 0}, "button_green", "Play");
    store_ = Button("Store", root, {-150, -150, 0}, "button_blue", "Store @");
    EventDelegate::Add(play_->onClick, [this] { clicks_.push_back("Play"); });
    EventDelegate::Add(store_->onClick, [this] { clicks_.push_back("Store"); });

    // Progress bar: a track and a filled bar over it.
    Sprite("BarTrack", root, {-250, -210, 0}, "Common", "bar_bg", 380, 22, 3);
    UISprite* fill = Sprite("BarFill", root, {-438, -210, 0}, "Common", "bar_fill", 376, 18, 4);
    // From its left edge at -438 the 376-wide fill reaches -62, which leaves 2 units of the track,
    // -440 to -60, on either side.
    fill->SetPivot(UIWidget::Pivot::Left);
    bar_ = root->AddComponent<UIProgressBar>();
    bar_->foregroundWidget = fill->gameObject();
    bar_->SetValue(0.65f);
    Label("BarText", root, {-40, -210, 0}, "65%", "Latin", 18, 60, 5)->SetColor(Color::FromHex("E8ECF8").value());

    // A scroll view of portraits: 4 per line, more lines than fit.
    UISprite* scrollBack = Sprite("ScrollBack", root, {230, 10, 0}, "Common", "panel_dark", 440, 400, 1);
    GameObject* view = Child("Heroes", root, {230, 10, 0});
    auto* panel = view->AddComponent<UIPanel>();
    // The view's depth lifts it over the widgets of the root panel, so portraits at depth 0 still
    // draw over ScrollBack at depth 1.
    panel->depth = 1;
    panel->clipping = UIPanel::Clipping::SoftClip;
    // Centre and size, local to the view: around (230, 10) this is pixels 500 to 920 by 90 to 470.
    panel->baseClipRegion = {0, 0, 420, 380};
    panel->clipSoftness = {0, 0};
    scroll_ = view->AddComponent<UIScrollView>();
    scroll_->movement = UIScrollView::Movement::Vertical;
    // The gaps between the portraits drag the view too.
    scrollBack->gameObject()->AddComponent<UIDragScrollView>()->scrollView = scroll_;
    GameObject* gridObject = Child("Grid", view, {-150, 140, 0});
    grid_ = gridObject->AddComponent<UIGrid>();
    grid_->cellWidth = 100;
    grid_->cellHeight = 100;
    // Fifteen portraits at four per line make four lines, 400 units of cells against a region 380
    // high.
    grid_->maxPerLine = 4;
    for (int id = 1; id <= 15; ++id) {
      // Pads to three digits: 5 gives "005" and 12 gives "012". It holds for ids up to 99.
      const std::string number = (id < 10 ? "00" : "0") + std::to_string(id);
      UISprite* portrait = Sprite("Hero" + number, gridObject, {}, "Heroes", "portrait" + number, 90, 90, 0,
                                  UISprite::Type::Simple);
      portrait->gameObject()->AddComponent<UIDragScrollView>();
      // The frame is a child of its portrait, so it moves with it through layout and scrolling,
      // and at 96 against 90 it shows 3 units on each side.
      if (id == 6) Sprite("Selected", portrait->gameObject(), {}, "Common", "big_selected_frame", 96, 96, 2);
    }
    // The portraits are all created at the grid's origin, so this has to follow the loop to spread
    // them over their cells.
    grid_->Reposition();
  }

  Image Draw() { return TestSupport::DrawGui(*renderer_); }

  // These point at objects in the scene and are null until BuildScreen has run; the fixture does
  // not delete them.
  UIButton* play_ = nullptr;
  UIButton* store_ = nullptr;
  UIProgressBar* bar_ = nullptr;
  UIScrollView* scroll_ = nullptr;
  UIGrid* grid_ = nullptr;
  std::vector<std::string> clicks_;
};

// Pixels that are far from the dark panel colours: text, icons and bright art.
int BrightPixels(const Image& image, int x0, int y0, int x1, int y1) {
  // The upper bounds are exclusive, and the caller keeps the rectangle inside the image.
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color32 c = image.At(x, y);
      // The sum can reach 765, so the limit is an average above 150 per channel: (200, 180, 90)
      // counts with 470, (150, 150, 150) does not.
      if (c.r + c.g + c.b > 450) ++count;
    }
  return count;
}

}  // namespace

TEST_F(UiScreenTest, TestScreenDrawsAndTakesClicks) {
  BuildScreen();
  Frames(1);
  const Image image = Draw();
  ASSERT_EQ(image.width, 960);
  ASSERT_TRUE(renderer_->SaveScreenshot(OutputPath("test-screen.png")));

  // Screen pixels from the bottom-left: the root's centre is (480, 270).
  const Color32 fill = image.At(480 - 438 + 100, 270 - 210);
  // The fill starts at x 42 and is 0.65 x 376, about 244 pixels, long, so it ends near 286. The
  // sample at x 142 is well inside it.
  EXPECT_GT(fill.r, 180) << "the progress bar's fill is gold";
  EXPECT_GT(fill.g, 110);
  EXPECT_LT(fill.b, 120);
  // x 342 is past the fill's end near 286 but before the track's end at 420.
  const Color32 pastFill = image.At(480 - 438 + 300, 270 - 210);
  EXPECT_LT(pastFill.r, 120) << "past 65 % the track shows";
  for (int row = 0; row < 4; ++row) {
    const int y = 270 + 140 - row * 64;
    // The band is the label's own rectangle, x 55 to 405, and 16 pixels either way of the row's
    // centre. A font without glyphs for its script would leave it dark.
    EXPECT_GT(BrightPixels(image, 480 - 425, y - 16, 480 - 75, y + 16), 150) << "script row " << row << " has text";
  }
  // The fifth row of portraits lies below the scroll view's region and is clipped.
  EXPECT_EQ(BrightPixels(image, 480 + 30, 270 + 10 - 250, 480 + 430, 270 + 10 - 196), 0);

  UICamera::ProcessTouch(0, TouchPhase::Began, {480 - 340, 270 - 150});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {480 - 340, 270 - 150});
  // Off the centre on purpose: Store covers x 240 to 420 and y 92 to 148, so (390, 140) is near
  // its corner and still a hit.
  UICamera::ProcessTouch(0, TouchPhase::Began, {480 - 150 + 60, 270 - 150 + 20});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {480 - 150 + 60, 270 - 150 + 20});
  // x 235 lies between Play's right edge at 230 and Store's left edge at 240, so this tap must add
  // nothing to clicks_.
  UICamera::ProcessTouch(0, TouchPhase::Began, {480 - 245, 270 - 150});  // between the buttons
  UICamera::ProcessTouch(0, TouchPhase::Ended, {480 - 245, 270 - 150});
  EXPECT_THAT(clicks_, testing::ElementsAre("Play", "Store"));
}

TEST_F(UiScreenTest, ScrolledGridShowsItsLowerRows) {
  BuildScreen();
  Frames(1);
  const float before = scroll_->transform()->localPosition().y;
  UICamera::ProcessTouch(0, TouchPhase::Began, {480 + 230, 270});
  // Twelve moves of 10 pixels drag the content up by 120, as a finger would, which brings the
  // lower lines into the region.
  for (int i = 1; i <= 12; ++i) UICamera::ProcessTouch(0, TouchPhase::Moved, {480 + 230, 270 + i * 10.0f});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {480 + 230, 270 + 120});
  // Two seconds in steps of 1/60, run by hand so that motion left after the release settles
  // without real waiting.
  for (int i = 0; i < 120; ++i) scroll_->Step(1.0f / 60);
  // The limit is well under the 120 pixels dragged, so the check asks for a clear scroll and not
  // an exact distance.
  EXPECT_GT(scroll_->transform()->localPosition().y, before + 50);
  const Image image = Draw();
  ASSERT_TRUE(renderer_->SaveScreenshot(OutputPath("test-screen-scrolled.png")));
  // The band covers y 90 to 180, the lowest 90 pixels of the region.
  EXPECT_GT(BrightPixels(image, 480 + 30, 270 + 10 - 190, 480 + 430, 270 + 10 - 100), 100)
      << "the lower portraits came into view";
}
