/*
 * Lays out grids, scroll views, bars, toggles and tweens and checks the positions and values they
 * settle on. Input arrives as synthetic touches in screen pixels, with y running up and (640, 360)
 * at the root's origin; time passes in whole frames or through direct Step calls. The scroll tests
 * share a fixture whose column is taller than its view: they drag, settle, then compare the
 * content's bounds with the clip region.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIToggle.h"

using namespace Engine;
using UiTest::UiFixture;

// Eight cells with the second inactive leave seven to place, so cell 2 takes the slot at x = 100.
// Slots fill three to a row: index 6 is column 0 of row 2, at (0, -100).
TEST_F(UiFixture, GridLaysOutCellsAndNotifies) {
  GameObject* root = MakeRoot();
  GameObject* gridObject = GameObject::Create("Grid", root->transform());
  auto* grid = gridObject->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 3;
  grid->hideInactive = true;
  std::vector<UISprite*> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(MakeSprite("Cell" + std::to_string(i), gridObject, {}, 90, 40));
  cells[1]->gameObject()->SetActive(false);
  int notified = 0;
  grid->onReposition.Add([&] { ++notified; });
  grid->Reposition();

  const std::vector<Transform*> laidOut = grid->GetChildList();
  ASSERT_EQ(laidOut.size(), 7u);
  const Vector3 expected[] = {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {0, -50, 0}, {100, -50, 0}, {200, -50, 0}, {0, -100, 0}};
  for (size_t i = 0; i < laidOut.size(); ++i) EXPECT_EQ(laidOut[i]->localPosition(), expected[i]) << i;
  EXPECT_EQ(notified, 1);

  grid->arrangement = UIGrid::Arrangement::Vertical;
  grid->pivot = UIWidget::Pivot::Center;
  // The flag is acted on in the next frame, which notifies a second time. Seven cells in columns
  // of three span 200 by 100, so centring moves the first from (0, 0) to (-100, 50) and the
  // seventh from (200, 0) to (100, 50).
  grid->repositionNow = true;
  Frames(1);
  EXPECT_EQ(notified, 2);
  // Three per column, three columns: the block's centre is at the grid's origin.
  EXPECT_EQ(laidOut[0]->localPosition(), Vector3(-100, 50, 0));
  EXPECT_EQ(laidOut[6]->localPosition(), Vector3(100, 50, 0));
}

namespace {

// A vertical scroll view 200 high over a column of ten 50-high items.
class ScrollTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameObject* root = MakeRoot();
    GameObject* viewObject = GameObject::Create("Scroll", root->transform());
    panel_ = viewObject->AddComponent<UIPanel>();
    panel_->clipping = UIPanel::Clipping::SoftClip;
    panel_->baseClipRegion = {0, 0, 200, 200};
    panel_->clipSoftness = {0, 0};
    view_ = viewObject->AddComponent<UIScrollView>();
    view_->movement = UIScrollView::Movement::Vertical;
    GameObject* gridObject = GameObject::Create("Grid", viewObject->transform());
    // Item centres run from 75 down to -375 and items are 46 high, so the column spans 98 to -398:
    // 496 units, starting 2 below the view's top edge.
    gridObject->transform()->SetLocalPosition({0, 75, 0});
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->cellWidth = 200;
    grid->cellHeight = 50;
    grid->arrangement = UIGrid::Arrangement::Vertical;
    for (int i = 0; i < 10; ++i) {
      UISprite* item = MakeSprite("Item" + std::to_string(i), gridObject, {}, 180, 46);
      item->gameObject()->AddComponent<UIDragScrollView>();
    }
    grid->Reposition();
    view_->onStoppedMoving.Add([this] { ++stopped_; });
    view_->onDragStarted.Add([this] { ++started_; });
    Frames(1);
  }
  void Drag(float dy) {
    // On the third item, below the view's centre.
    UICamera::ProcessTouch(0, TouchPhase::Began, {640, 340});
    for (int i = 1; i <= 10; ++i) UICamera::ProcessTouch(0, TouchPhase::Moved, {640, 340 + dy * i / 10});
    UICamera::ProcessTouch(0, TouchPhase::Ended, {640, 340 + dy});
  }
  // Advances the view and an enabled spring by hand, for at most 300 steps or five seconds, and
  // leaves at the first stop. The spring is looked up in each pass, so one added on the way is
  // stepped too. stopped_ is not reset: a second Settle in the same test would return at once.
  void Settle() {
    for (int i = 0; i < 300 && stopped_ == 0; ++i) {
      view_->Step(1.0f / 60);
      if (auto* spring = view_->gameObject()->GetComponent<SpringPanel>(); spring && spring->enabled()) {
        spring->Step(1.0f / 60);
      }
    }
  }
  UIPanel* panel_ = nullptr;
  UIScrollView* view_ = nullptr;
  int stopped_ = 0, started_ = 0;
};

}  // namespace

TEST_F(ScrollTest, DragMovesContentUnderAFixedRegion) {
  // Dragging moves the panel's own transform, so its clip region has to shift the other way to
  // keep the world rectangle saved here.
  const Rect region = panel_->worldClipRect();
  Drag(100);
  EXPECT_EQ(started_, 1);
  EXPECT_GT(view_->transform()->localPosition().y, 90);
  EXPECT_EQ(panel_->worldClipRect(), region) << "the clip region stays on screen";
  Settle();
  EXPECT_EQ(stopped_, 1);
  const Bounds content = view_->bounds();
  const Vector4 clip = panel_->finalClipRegion();
  // The clip vector holds the centre in x and y and the size in z and w, so its edges are y plus
  // and minus w / 2. Content must reach both, or the view would show a gap.
  EXPECT_GE(content.max().y, clip.y + clip.w / 2 - 0.5f);
  EXPECT_LE(content.min().y, clip.y - clip.w / 2 + 0.5f);
}

TEST_F(ScrollTest, DragPastTheEndSpringsBack) {
  Drag(-150);  // pulls the top of the content down into the view
  Settle();
  EXPECT_EQ(stopped_, 1);
  const Bounds content = view_->bounds();
  const Vector4 clip = panel_->finalClipRegion();
  EXPECT_NEAR(content.max().y, clip.y + clip.w / 2, 0.5f) << "the top of the content is back at the top";
}

TEST_F(ScrollTest, ScrollBarFollowsTheViewAndMovesIt) {
  GameObject* barObject = GameObject::Create("Bar", view_->transform()->parent());
  UISprite* track = MakeSprite("Track", barObject, {120, 0, 0}, 16, 200);
  UISprite* thumb = MakeSprite("Thumb", barObject, {120, 0, 0}, 16, 200);
  auto* bar = barObject->AddComponent<UIScrollBar>();
  bar->backgroundWidget = track->gameObject();
  bar->foregroundWidget = thumb->gameObject();
  bar->fillDirection = UIProgressBar::FillDirection::TopToBottom;
  view_->verticalScrollBar = bar;
  view_->UpdateScrollbars();
  EXPECT_NEAR(bar->barSize(), 200.0f / 496, 0.01f) << "the view shows 200 of the column's 496";
  EXPECT_NEAR(bar->value(), 0, 0.01f);
  EXPECT_NEAR(thumb->height(), 200 * 200.0f / 496, 1.0f);

  Drag(100);
  Settle();
  // The content can travel 496 - 200 = 296, so 100 pixels of drag are about 0.34 of the way.
  EXPECT_GT(bar->value(), 0.2f);
  // Setting the value must move the view within the call: no frame or Step runs before the bounds
  // are read.
  bar->SetValue(1);
  const Bounds content = view_->bounds();
  const Vector4 clip = panel_->finalClipRegion();
  EXPECT_NEAR(content.min().y, clip.y - clip.w / 2, 0.5f) << "at 1 the bottom of the column shows";
  EXPECT_NEAR(bar->value(), 1, 0.01f);
}

TEST_F(UiFixture, ProgressBarAndToggleGroup) {
  GameObject* root = MakeRoot();
  UISprite* fill = MakeSprite("Fill", root, {}, 200, 20);
  fill->type = UISprite::Type::Filled;
  auto* bar = root->AddComponent<UIProgressBar>();
  bar->foregroundWidget = fill->gameObject();
  bar->numberOfSteps = 5;
  int changes = 0;
  EventDelegate::Add(bar->onChange, [&] { ++changes; });
  // Five steps sit at 0, 0.25, 0.5, 0.75 and 1. 0.6 x 4 = 2.4 rounds to step 2, which is 0.5; 0.55
  // x 4 = 2.2 lands there too, so no second change is reported.
  bar->SetValue(0.6f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  bar->SetValue(0.55f);  // the same step
  EXPECT_EQ(changes, 1);

  std::vector<UIToggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    UISprite* tab = MakeSprite("Tab" + std::to_string(i), root, {i * 100.0f - 100, 200, 0}, 90, 40);
    auto* toggle = tab->gameObject()->AddComponent<UIToggle>();
    toggle->group = 7;
    toggle->startsActive = i == 0;
    tabs.push_back(toggle);
  }
  Frames(1);
  EXPECT_EQ(UIToggle::GetActiveToggle(7), tabs[0]);
  // The third tab is at (100, 200) from the root, which is (740, 560) on the screen.
  UICamera::ProcessTouch(0, TouchPhase::Began, {740, 560});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {740, 560});
  EXPECT_EQ(UIToggle::GetActiveToggle(7), tabs[2]);
  EXPECT_FALSE(tabs[0]->value());
  tabs[2]->OnClick();  // the open tab stays open
  EXPECT_TRUE(tabs[2]->value());
}

TEST_F(UiFixture, TweensPlayBothWaysAndReportTheirEnd) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Fade", root, {}, 10, 10);
  auto* tween = sprite->gameObject()->AddComponent<TweenAlpha>();
  tween->from = 0;
  tween->to = 1;
  tween->duration = 0.5f;
  int finished = 0;
  EventDelegate::Add(tween->onFinished, [&] { ++finished; });
  tween->ResetToBeginning();
  tween->PlayForward();
  tween->Step(0.25f);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);
  // 0.25 + 0.3 passes the duration of 0.5, so alpha stops at 1, the end is reported once and the
  // tween disables itself until PlayReverse enables it again.
  tween->Step(0.3f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->enabled());

  tween->PlayReverse();
  EXPECT_TRUE(tween->enabled());
  tween->Step(0.6f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0);
  EXPECT_EQ(finished, 2);

  auto* move = TweenPosition::Begin(sprite->gameObject(), 1, {100, 0, 0});
  move->method = UITweener::Method::EaseInOut;
  move->Step(0.5f);
  EXPECT_NEAR(sprite->transform()->localPosition().x, 50, 0.01f);
  // With a duration of zero, Begin applies the end value itself and leaves nothing to play.
  auto* fill = TweenFill::Begin(sprite->gameObject(), 0, 0.3f);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.3f);
  EXPECT_FALSE(fill->enabled());
}

// The toolkit's bounces mean what the game's tweeners mean by the names: BounceIn bounces into
// the end value, BounceOut away from the start.
TEST_F(UiFixture, BounceInBouncesIntoTheEndValue) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Fade", root, {}, 10, 10);
  auto* tween = sprite->gameObject()->AddComponent<TweenAlpha>();
  tween->from = 0;
  tween->to = 1;
  // With from 0 and to 1, alpha is the eased factor itself. 0.363636 is nearly 4/11, where the
  // first arc reaches 1, and 0.545454 nearly 6/11, the low point of the second. BounceOut at 0.75
  // is 1 - bounce(0.25) = 1 - 0.47265625.
  const struct {
    UITweener::Method method;
    float factor, alpha;
  } cases[] = {
      {UITweener::Method::BounceIn, 0.25f, 0.47265625f},  // 7.5625 x 0.25^2, on the first arc
      {UITweener::Method::BounceIn, 0.363636f, 1.0f},
      {UITweener::Method::BounceIn, 0.545454f, 0.75f},
      {UITweener::Method::BounceOut, 0.25f, 0.0273446f},  // 1 - bounce(0.75)
      {UITweener::Method::BounceOut, 0.75f, 0.52734375f},
  };
  for (const auto& c : cases) {
    tween->method = c.method;
    tween->Sample(c.factor, false);
    EXPECT_NEAR(sprite->alpha(), c.alpha, 1e-4f) << static_cast<int>(c.method) << " at " << c.factor;
  }
}
