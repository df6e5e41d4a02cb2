/*
 * Builds small widget trees with the fixture's MakeRoot and MakeSprite and compares the outcome
 * with numbers worked out by hand. Some tests read the tree back through finalAlpha,
 * AppendToFrame, SortedWidgets, Raycast or OnFill; others feed touches or hovers to UICamera and
 * check the order of the callbacks or the button's state. Local positions count from the screen's
 * centre with y growing upward, so at 1280 x 720 local (0, 0) is pixel (640, 360). Touch, input
 * and headless state is static, so a test that switches a mode has to restore it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventListener.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

// Both phases share one finger and one point, so press and release meet the same widget and no
// movement can turn the tap into a drag.
void Tap(int finger, Vector2 at) {
  UICamera::ProcessTouch(finger, TouchPhase::Began, at);
  UICamera::ProcessTouch(finger, TouchPhase::Ended, at);
}

}  // namespace

TEST_F(UiFixture, AnchorsFollowTheScreenEdgesAtTwoSizes) {
  GameObject* root = MakeRoot();
  UISprite* corner = MakeSprite("Corner", root, {}, 40, 40);
  auto* anchor = corner->gameObject()->AddComponent<UIAnchor>();
  anchor->side = UIAnchor::Side::TopRight;
  // Negative offsets pull the sprite inward from the top-right corner: 1280 - 30 = 1250 and 720 -
  // 30 = 690.
  anchor->pixelOffset = {-30, -30};
  UISprite* middle = MakeSprite("Middle", root, {}, 40, 40);
  middle->gameObject()->AddComponent<UIAnchor>()->side = UIAnchor::Side::Bottom;

  const struct {
    int width, height;
    Vector2 corner, middle;
  } cases[] = {
      // Constrained to 720 virtual lines: at 1440 the 30-pixel offset doubles.
      {1280, 720, {1250, 690}, {640, 0}},
      {2880, 1440, {2820, 1380}, {1440, 0}},
  };
  for (const auto& c : cases) {
    // The same tree is resized, not rebuilt, so the anchors have to follow a screen change. In the
    // second case the scale is 1440 / 720 = 2, giving 2880 - 60 = 2820 and 1440 - 60 = 1380.
    Screen(c.width, c.height);
    EXPECT_NEAR(corner->transform()->position().x, c.corner.x, 0.01f) << c.width;
    EXPECT_NEAR(corner->transform()->position().y, c.corner.y, 0.01f) << c.width;
    EXPECT_NEAR(middle->transform()->position().x, c.middle.x, 0.01f) << c.width;
    EXPECT_NEAR(middle->transform()->position().y, c.middle.y, 0.01f) << c.width;
    // Corners 0 and 2 are opposite, so their x difference is the width in pixels: 40 at 720 lines,
    // 80 at 1440.
    EXPECT_NEAR(corner->worldCorners()[2].x - corner->worldCorners()[0].x, 40.0f * c.height / 720, 0.01f);
  }
}

TEST_F(UiFixture, AlphaMultipliesDownTheTree) {
  GameObject* root = MakeRoot();
  root->GetComponent<UIPanel>()->SetAlpha(0.5f);
  UISprite* parent = MakeSprite("Parent", root, {}, 100, 100);
  parent->SetAlpha(0.5f);
  UISprite* child = MakeSprite("Child", parent->gameObject(), {}, 10, 10);
  child->SetAlpha(0.8f);
  // Panel 0.5 x parent 0.5 x own 0.8 = 0.2.
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);

  RenderFrame frame;
  UISystem::AppendToFrame(frame, {1280, 720});
  // An ASSERT, since quads[1] is read next and a shorter list would be read out of range. Quad 1
  // is the child, drawn after its parent, whose own product would be 0.25.
  ASSERT_EQ(frame.quads.size(), 2u);
  EXPECT_FLOAT_EQ(frame.quads[1].colors[0].a, 0.2f);
}

// A widget keeps what it found above it: each change to the tree must reach its alpha and panel.
TEST_F(UiFixture, AlphaAndPanelFollowChangesAboveTheWidget) {
  GameObject* root = MakeRoot();
  UIPanel* rootPanel = root->GetComponent<UIPanel>();
  rootPanel->SetAlpha(0.5f);
  UISprite* parent = MakeSprite("Parent", root, {}, 100, 100);
  UISprite* child = MakeSprite("Child", parent->gameObject(), {}, 10, 10);
  child->SetAlpha(0.8f);
  // Reading alpha and panel before the first change matters: a value kept from here would show up
  // as stale in the checks below. The parent is still opaque, so 0.5 x 0.8 = 0.4.
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.4f);
  EXPECT_EQ(child->panel(), rootPanel);

  parent->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
  // The new panel adds a factor and does not replace the root panel's: 0.5 x 0.5 x 0.5 x 0.8 =
  // 0.1. As the nearest panel above the child it also becomes the child's panel.
  auto* parentPanel = parent->gameObject()->AddComponent<UIPanel>();
  parentPanel->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.1f);
  EXPECT_EQ(child->panel(), parentPanel);
  // The panel is gone when this call returns, so the child must already have let go of it; a
  // pointer kept to it would dangle.
  Object::DestroyImmediate(parentPanel);
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
  EXPECT_EQ(child->panel(), rootPanel);
  // Directly under the root the old parent's 0.5 drops out of the product, which returns to 0.5 x
  // 0.8 = 0.4.
  child->transform()->SetParent(root->transform());
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.4f);
  // A panel on the widget's own object counts as well and wins over the one above it: 0.5 x 0.5 x
  // 0.8 = 0.2.
  auto* ownPanel = child->gameObject()->AddComponent<UIPanel>();
  ownPanel->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.2f);
  EXPECT_EQ(child->panel(), ownPanel);
}

TEST_F(UiFixture, ClippingPanelHidesAndShieldsWhatLiesOutside) {
  GameObject* root = MakeRoot();
  GameObject* clipObject = GameObject::Create("Clip", root->transform());
  auto* clip = clipObject->AddComponent<UIPanel>();
  clip->clipping = UIPanel::Clipping::SoftClip;
  clip->baseClipRegion = {0, 0, 200, 200};  // screen 540..740 x 260..460
  UISprite* inside = MakeSprite("Inside", clipObject, {0, 0, 0}, 50, 50);
  UISprite* outside = MakeSprite("Outside", clipObject, {400, 0, 0}, 50, 50);
  UISprite* straddling = MakeSprite("Straddling", clipObject, {100, 0, 0}, 50, 50);
  for (UISprite* s : {inside, outside, straddling}) s->raycastTarget = true;
  // A panel parked below the screen, as the older screens hide theirs, and one half on it.
  MakeSprite("Parked", root, {0, -2000, 0}, 1000, 600);
  // Local y -360 is the screen's bottom edge, so this sprite covers pixels -50 to 50 and its upper
  // half shows. The parked one spans -1940 to -1340.
  UISprite* edge = MakeSprite("AtTheEdge", root, {0, -360, 0}, 100, 100);

  RenderFrame frame;
  UISystem::AppendToFrame(frame, {1280, 720});
  ASSERT_EQ(frame.quads.size(), 3u) << "neither the sprite wholly outside the region nor the one off the screen is drawn";
  // The test does not rely on the order of the quads: AtTheEdge is the one drawn sprite outside
  // the clipping panel, so the missing clip identifies it. The check after the search keeps end()
  // from being dereferenced or erased.
  const auto unclipped = std::find_if(frame.quads.begin(), frame.quads.end(), [](const QuadItem& q) { return !q.clip; });
  ASSERT_NE(unclipped, frame.quads.end());
  EXPECT_NEAR(unclipped->corners[0].y, edge->worldCorners()[0].y, 0.01f) << "the sprite half on the screen is drawn";
  frame.quads.erase(unclipped);
  for (const QuadItem& quad : frame.quads) {
    ASSERT_TRUE(quad.clip.has_value());
    // The region is given as centre and size in local units, the quad's clip as corner and size in
    // pixels: 640 - 100 = 540 and 360 - 100 = 260.
    EXPECT_EQ(*quad.clip, Rect(540, 260, 200, 200));
  }
  EXPECT_EQ(UISystem::Raycast({640, 360}), inside);
  EXPECT_EQ(UISystem::Raycast({1040, 360}), nullptr) << "a widget outside its clip takes no touch";
  // Straddling spans x 715 to 765 and the region ends at 740, so 735 lies in both while 760 lies
  // in the sprite alone.
  EXPECT_EQ(UISystem::Raycast({735, 360}), straddling);
  EXPECT_EQ(UISystem::Raycast({760, 360}), nullptr) << "the clipped half takes no touch";
}

TEST_F(UiFixture, ClickGoesToTheTopmostWidget) {
  GameObject* root = MakeRoot();
  UISprite* back = MakeSprite("Back", root, {}, 300, 300, 1);
  // Front is created before Under but has the higher depth, so creation order alone cannot produce
  // the expected click.
  UISprite* front = MakeSprite("Front", root, {}, 100, 100, 5);
  UISprite* under = MakeSprite("Under", root, {}, 100, 100, 3);
  std::vector<std::string> clicks;
  for (UISprite* sprite : {back, front, under}) {
    auto* button = sprite->gameObject()->AddComponent<UIButton>();
    // The sprite is captured by value because the loop variable is gone by the time a click runs
    // the callback; clicks outlives the taps and is taken by reference.
    EventDelegate::Add(button->onClick, [&clicks, sprite] { clicks.push_back(sprite->gameObject()->name()); });
  }
  // A higher panel depth wins over any widget depth below it.
  GameObject* popupObject = GameObject::Create("Popup", root->transform());
  popupObject->AddComponent<UIPanel>()->depth = 10;
  UISprite* popupButton = MakeSprite("PopupButton", popupObject, {200, 0, 0}, 60, 60, 0);
  EventDelegate::Add(popupButton->gameObject()->AddComponent<UIButton>()->onClick,
                     [&clicks] { clicks.push_back("PopupButton"); });
  // Cover lies exactly over PopupButton with widget depth 50 against 0 and accepts touches, so the
  // popup gets its click through panel depth alone.
  MakeSprite("Cover", root, {200, 0, 0}, 60, 60, 50)->raycastTarget = true;

  Tap(0, {640, 360});
  // 120 units right of the centre is past Front and Under, which end at 50, but still on Back,
  // which ends at 150. The third tap, at 200, is past Back too.
  Tap(0, {640 + 120, 360});
  Tap(0, {640 + 200, 360});
  EXPECT_THAT(clicks, testing::ElementsAre("Front", "Back", "PopupButton"));
}

// A nested panel's depth counts from its parent's: a list's clipping panel at 0 inside a window at
// 30 draws (and takes touches) with the window, over a panel at 10 that a flat depth 0 would put it
// under, and its rows still sit among the window's widgets by their own depths.
TEST_F(UiFixture, ANestedPanelSortsWithinTheDepthOfItsParent) {
  GameObject* root = MakeRoot();
  GameObject* banner = GameObject::Create("Banner", root->transform());
  banner->AddComponent<UIPanel>()->depth = 10;
  UISprite* bannerFace = MakeSprite("BannerFace", banner, {}, 400, 100, 5);
  GameObject* window = GameObject::Create("Window", root->transform());
  window->AddComponent<UIPanel>()->depth = 30;
  UISprite* back = MakeSprite("WindowBack", window, {}, 600, 400, 1);
  UISprite* frame = MakeSprite("WindowFrame", window, {}, 600, 400, 9);
  GameObject* list = GameObject::Create("List", window->transform());
  list->AddComponent<UIPanel>();
  UISprite* row = MakeSprite("Row", list, {}, 200, 60, 4);
  GameObject* topmost = GameObject::Create("Topmost", window->transform());
  topmost->AddComponent<UIPanel>()->depth = 1;
  UISprite* badge = MakeSprite("Badge", topmost, {}, 20, 20, 0);
  for (UISprite* sprite : {bannerFace, back, frame, row, badge}) sprite->raycastTarget = true;

  // List adds 0 to the window's 30, so Row at 4 falls between the window's widgets at 1 and 9.
  // Topmost counts as 31, which puts Badge last although its own depth is 0.
  EXPECT_THAT(UISystem::SortedWidgets(), testing::ElementsAre(bannerFace, back, row, frame, badge));
  // Frame and badge both cover the centre and sort above the row, so they must stop taking touches
  // before the ray can reach it.
  frame->raycastTarget = false;
  badge->raycastTarget = false;
  EXPECT_EQ(UISystem::Raycast({640, 360}), row) << "the row, not the banner it is drawn over";
}

TEST_F(UiFixture, ReleaseAwayFromThePressedWidgetIsNoClick) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Button", root, {}, 100, 100);
  auto* button = sprite->gameObject()->AddComponent<UIButton>();
  std::vector<std::string> events;
  EventDelegate::Add(button->onPress, [&] { events.push_back("press"); });
  EventDelegate::Add(button->onRelease, [&] { events.push_back("release"); });
  EventDelegate::Add(button->onClick, [&] { events.push_back("click"); });
  EventDelegate::Add(button->onDragStart, [&] { events.push_back("dragStart"); });
  EventDelegate::Add(button->onDrag, [&] { events.push_back("drag"); });
  EventDelegate::Add(button->onDragEnd, [&] { events.push_back("dragEnd"); });

  UICamera::ProcessTouch(0, TouchPhase::Began, {640, 360});
  UICamera::ProcessTouch(0, TouchPhase::Moved, {642, 360});  // below the drag threshold
  // The button spans x 590 to 690, so this move crosses the drag threshold and leaves the widget
  // in one step. The events still go to the pressed button, not to what lies under the finger.
  UICamera::ProcessTouch(0, TouchPhase::Moved, {900, 360});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {900, 360});
  // The 2-pixel move leaves no trace, the drag ends before the release is reported, and there is
  // no click.
  EXPECT_THAT(events, testing::ElementsAre("press", "dragStart", "drag", "dragEnd", "release"));
  // The pointer ended off the button, so it returns to Normal and not to Hover.
  EXPECT_EQ(button->state(), UIButton::State::Normal);
}

TEST_F(UiFixture, TwoTouchesPressTwoWidgetsAtOnce) {
  GameObject* root = MakeRoot();
  UISprite* left = MakeSprite("Left", root, {-300, 0, 0}, 100, 100);
  UISprite* right = MakeSprite("Right", root, {300, 0, 0}, 100, 100);
  std::vector<std::string> events;
  for (UISprite* sprite : {left, right}) {
    UIEventListener* listener = UIEventListener::Get(sprite->gameObject());
    // The sign records the direction, so one list shows how the two fingers' events interleave.
    listener->onPress.Add([&events](GameObject* o, bool down) { events.push_back(o->name() + (down ? "+" : "-")); });
    listener->onClick.Add([&events](GameObject* o) { events.push_back(o->name() + " click"); });
  }
  UICamera::ProcessTouch(1, TouchPhase::Began, {340, 360}, false);
  UICamera::ProcessTouch(2, TouchPhase::Began, {940, 360}, false);
  EXPECT_TRUE(UICamera::IsPressed(left->gameObject()));
  EXPECT_TRUE(UICamera::IsPressed(right->gameObject()));
  // Presses are kept per finger: lifting finger 1 must end Left's press and leave Right's alone.
  UICamera::ProcessTouch(1, TouchPhase::Ended, {340, 360}, false);
  EXPECT_FALSE(UICamera::IsPressed(left->gameObject()));
  EXPECT_TRUE(UICamera::IsPressed(right->gameObject()));
  UICamera::ProcessTouch(2, TouchPhase::Ended, {940, 360}, false);
  // For each widget the release is reported before the click.
  EXPECT_THAT(events, testing::ElementsAre("Left+", "Right+", "Left-", "Left click", "Right-", "Right click"));
  EXPECT_EQ(UICamera::lastEventPosition, Vector2(940, 360));
}

TEST_F(UiFixture, HoverEntersAndLeaves) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Button", root, {}, 100, 100);
  auto* button = sprite->gameObject()->AddComponent<UIButton>();
  UICamera::ProcessHover({640, 360});
  EXPECT_TRUE(UICamera::IsHovered(sprite->gameObject()));
  EXPECT_EQ(button->state(), UIButton::State::Hover);
  UICamera::ProcessHover({10, 10});
  EXPECT_FALSE(UICamera::IsHovered(sprite->gameObject()));
  EXPECT_EQ(button->state(), UIButton::State::Normal);
}

// The mouse starts at the screen's corner: a window hovers what is there, a headless frame only once
// an input script has moved the pointer.
TEST_F(UiFixture, HeadlessFramesHoverOnlyAMouseTheyHaveSeen) {
  GameObject* root = MakeRoot();
  // Centred on pixel (40, 40), the sprite spans -10 to 90 and so covers both the pointer's
  // starting corner and the moved position (20, 20).
  UISprite* sprite = MakeSprite("Corner", root, {-600, -320, 0}, 100, 100);
  sprite->gameObject()->AddComponent<UIButton>();
  struct Case {
    const char* name;
    bool headless, moved, hovered;
  } cases[] = {{"window", false, false, true}, {"headless", true, false, false}, {"headless, moved", true, true, true}};
  for (const Case& c : cases) {
    // Without these resets a hover or a pointer position from the previous case would carry over
    // and decide this one.
    UICamera::Reset();
    Input::Reset();
    Application::SetHeadless(c.headless);
    InputEvent move;
    move.position = {20, 20};
    if (c.moved) Input::HandleEvent(move);
    // The hover is reached through the subsystem's frame start, not by calling ProcessHover,
    // because the headless rule is applied on that path.
    UISubsystem().OnFrameBegin();
    EXPECT_EQ(UICamera::IsHovered(sprite->gameObject()), c.hovered) << c.name;
  }
  // The headless flag and the input state outlive the test and would change the tests that run
  // after it.
  Application::SetHeadless(false);
  Input::Reset();
}

TEST_F(UiFixture, DisabledButtonTakesNoClick) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Button", root, {}, 100, 100);
  auto* button = sprite->gameObject()->AddComponent<UIButton>();
  int clicks = 0;
  EventDelegate::Add(button->onClick, [&] { ++clicks; });
  button->SetIsEnabled(false);
  Tap(0, {640, 360});
  EXPECT_EQ(clicks, 0);
  // Checked while the button is still disabled, as the gray tint belongs to that state.
  EXPECT_EQ(sprite->color(), Color::gray());
  // The same tap now counts, which shows that the first one was refused for the state and not for
  // missing the button.
  button->SetIsEnabled(true);
  Tap(0, {640, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, SlicedSpriteKeepsItsBordersAndFilledSpriteIsCut) {
  GameObject* root = MakeRoot();
  UISprite* sliced = MakeSprite("Sliced", root, {}, 100, 40);
  sliced->type = UISprite::Type::Sliced;
  UIDrawList list;
  sliced->OnFill(list);
  // Nine quads are three columns by three rows; quad 0 is a corner and must not stretch with the
  // 100 x 40 size.
  ASSERT_EQ(list.quads.size(), 9u);
  EXPECT_FLOAT_EQ(list.quads[0].corners[2].x - list.quads[0].corners[0].x, 4);  // corner keeps 4 pixels

  UISprite* bar = MakeSprite("Bar", root, {}, 100, 20);
  // With the pivot at the left edge local x runs from 0 to 100, so a quarter fill ends at exactly
  // x = 25.
  bar->SetPivot(UIWidget::Pivot::Left);
  bar->type = UISprite::Type::Filled;
  bar->SetFillAmount(0.25f);
  list.quads.clear();
  bar->OnFill(list);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_FLOAT_EQ(list.quads[0].corners[2].x, 25);
  // The texture coordinate is cut along with the corner, so the picture is cropped and not
  // squeezed into the shorter bar.
  EXPECT_FLOAT_EQ(list.quads[0].uvs[2].x, 0.25f);

  // An unknown sprite name must give no quads at all; the list is cleared first so that the bar's
  // earlier quad cannot be counted.
  bar->SetSpriteName("no such sprite");
  list.quads.clear();
  bar->OnFill(list);
  EXPECT_TRUE(list.quads.empty());
}

TEST_F(UiFixture, RadialFillCoversItsShareOfTheSprite) {
  GameObject* root = MakeRoot();
  UISprite* wipe = MakeSprite("Cooldown", root, {}, 100, 100);
  wipe->type = UISprite::Type::Filled;
  wipe->fillDirection = UISprite::FillDirection::Radial360;
  const auto area = [](const UIDrawList& list) {
    float total = 0;
    for (const UIQuad& q : list.quads) {
      const Vector2 a = q.corners[0], b = q.corners[1], c = q.corners[2];
      // Half the cross product is the area of the triangle of the first three corners, and abs
      // makes the winding irrelevant. The sum is right for slices whose fourth corner adds no
      // area.
      total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return total;
  };
  for (const float amount : {1.0f, 0.5f, 0.125f, 0.3f}) {
    wipe->SetFillAmount(amount);
    UIDrawList list;
    wipe->OnFill(list);
    // The tolerance is 8 % of the expected area plus 1: for 0.125 that is 1250 give or take 101.
    EXPECT_NEAR(area(list), 10000 * amount, 10000 * amount * 0.08f + 1) << amount;
  }
  wipe->SetFillAmount(0.25f);
  UIDrawList quarter;
  wipe->OnFill(quarter);
  // A quarter from the top, clockwise, is the top-right quadrant.
  for (const UIQuad& q : quarter.quads)
    for (const Vector2& corner : q.corners) EXPECT_GE(corner.x, -0.01f);
}
