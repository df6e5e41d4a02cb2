/*
 * Checks four menu controls on small object trees built in code: a card carousel, a widget sized
 * to its grid, a flip-book and a scroll bar arrow. Where a control needs its fields at start, its
 * object is built inactive, given them and then switched on, and a frame may run before the
 * checks. The expected numbers follow from cell sizes, card counts and a loop of 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <string>

#include "control/ResizeByGrid.h"
#include "control/UIScrollBarButton.h"
#include "control/UIScrollSnap.h"
#include "control/UITextureAnimation.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"
#include "support/GameFixture.h"

namespace ControlTest {
namespace {

using Engine::GameObject;

class MenuWidgetsTest : public GameFixture {
 protected:
  // An inactive object: fields set before it wakes, as a scene's would be.
  static GameObject* Sleeping(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  // The children are plain objects named Card0 upward. The grid keeps its default layout, so
  // callers set cell size and line limit before the first frame.
  static Engine::UIGrid* GridWith(GameObject* object, int children) {
    auto* grid = object->AddComponent<Engine::UIGrid>();
    for (int i = 0; i < children; ++i) GameObject::Create("Card" + std::to_string(i), object->transform());
    return grid;
  }
};

TEST_F(MenuWidgetsTest, SnapLandsOnTheCardTheDragPassedTheRangeOf) {
  const float w = 200;
  struct Case {
    float cardsDragged;  // from card `from`, toward later cards when positive
    int from;
    float snapRange;
    // Past either end a loop wraps, so 0.6 of a card back from card 0 gives card 4 of 5; without
    // it the index stays 0.
    bool loop;
    int expected;
  } cases[] = {{0.49f, 0, 0.5f, false, 0}, {0.51f, 0, 0.5f, false, 1},  {-0.49f, 2, 0.5f, false, 2},
               {-0.51f, 2, 0.5f, false, 1}, {0.21f, 0, 0.2f, false, 1}, {-0.21f, 2, 0.2f, false, 1},
               {-0.6f, 0, 0.5f, true, 4},   {-0.6f, 0, 0.5f, false, 0}, {0.6f, 4, 0.5f, true, 0}};
  for (const Case& c : cases) {
    // The scroll position falls as later cards come into view. From card 2, a drag of -0.51 gives
    // -(2 - 0.51) * 200 = -298, more than half a card back, so card 1.
    const float scrollX = -(static_cast<float>(c.from) + c.cardsDragged) * w;
    EXPECT_EQ(UIScrollSnap::SnapIndex(scrollX, w, c.from, 5, c.snapRange, c.loop), c.expected)
        << c.cardsDragged << " of a card from " << c.from << ", range " << c.snapRange;
  }
}

class CarouselTest : public MenuWidgetsTest {
 protected:
  UIScrollSnap* Carousel(bool loop, int cards, int maxPerLine = 0) {
    GameObject* view = Sleeping("Scroll");
    view->AddComponent<Engine::UIPanel>();
    view->AddComponent<Engine::UIScrollView>();
    Engine::UIGrid* grid = GridWith(GameObject::Create("Grid", view->transform()), cards);
    grid->cellWidth = 200;
    grid->maxPerLine = maxPerLine;
    prev = GameObject::Create("Prev")->AddComponent<Engine::UIButton>();
    next = GameObject::Create("Next")->AddComponent<Engine::UIButton>();
    auto* snap = view->AddComponent<UIScrollSnap>();
    snap->m_grid = grid;
    snap->m_loop = loop;
    snap->m_prevButton = prev;
    snap->m_nextButton = next;
    view->SetActive(true);
    Frames(1);
    return snap;
  }
  float SpringTarget(UIScrollSnap* snap) {
    // The carousel moves the view through a spring on the same object; while there is none, the
    // target counts as 0.
    auto* spring = snap->gameObject()->GetComponent<Engine::SpringPanel>();
    return spring ? spring->target.x : 0;
  }

  Engine::UIButton* prev = nullptr;
  Engine::UIButton* next = nullptr;
};

TEST_F(CarouselTest, LoopingCarouselWrapsAndSpringsToTheCard) {
  UIScrollSnap* snap = Carousel(true, 5);
  EXPECT_EQ(snap->m_elementsCount, 5);
  EXPECT_FALSE(snap->scrollView->restrictWithinPanel);
  prev->OnClick();
  EXPECT_EQ(snap->m_index, 4);
  // Card 4 at 200 units a card puts the view at -800.
  EXPECT_FLOAT_EQ(SpringTarget(snap), -800);
  next->OnClick();
  EXPECT_EQ(snap->m_index, 0);
  Seconds(2);
  EXPECT_NEAR(snap->transform()->localPosition().x, 0, 1);
}

TEST_F(CarouselTest, EndsDisableTheirButtonWithoutLooping) {
  UIScrollSnap* snap = Carousel(false, 5);
  EXPECT_FALSE(prev->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  // Four steps reach the last card, index 4; the other two must leave it there.
  for (int i = 0; i < 6; ++i) snap->NextCard();
  EXPECT_EQ(snap->m_index, 4);
  EXPECT_TRUE(prev->isEnabled());
  EXPECT_FALSE(next->isEnabled());
}

TEST_F(CarouselTest, AGridWithALineLimitCountsThatManyCards) {
  EXPECT_EQ(Carousel(true, 10, 3)->m_elementsCount, 3);
}

TEST_F(MenuWidgetsTest, CarouselWithoutAGridOrOverAFixedViewSwitchesOff) {
  Engine::LogCapture log;
  GameObject* noGrid = GameObject::Create("NoGrid");
  noGrid->AddComponent<Engine::UIPanel>();
  noGrid->AddComponent<Engine::UIScrollView>();
  // The object is active, so the snap wakes inside AddComponent and has already switched itself
  // off when this reads it. The log capture must exist before then.
  EXPECT_FALSE(noGrid->AddComponent<UIScrollSnap>()->enabled());
  EXPECT_TRUE(log.Contains("Grid component is missing. Scroll Snap needs a grid to work;"));

  GameObject* fixed = GameObject::Create("Fixed");
  fixed->AddComponent<Engine::UIPanel>();
  fixed->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Custom;
  fixed->GetComponent<Engine::UIScrollView>()->customMovement = {0, 0};
  // With a grid present, the zero movement is the reason left for the snap to switch off.
  GridWith(fixed, 2);
  EXPECT_FALSE(fixed->AddComponent<UIScrollSnap>()->enabled());
  EXPECT_TRUE(log.Contains("Scroll View can't move, Scroll Snap needs a moveable Scroll View;"));
}

TEST_F(MenuWidgetsTest, ResizeCoversTheGridsActiveChildren) {
  struct Case {
    Engine::UIGrid::Arrangement arrangement;
    int perLine;
    int width, height;
  } cases[] = {{Engine::UIGrid::Arrangement::Horizontal, 3, 310, 160},
               {Engine::UIGrid::Arrangement::Vertical, 3, 310, 160},
               {Engine::UIGrid::Arrangement::Horizontal, 0, 710, 60},
               {Engine::UIGrid::Arrangement::Vertical, 0, 110, 360},
               {Engine::UIGrid::Arrangement::CellSnap, 3, 100, 100}};
  for (const Case& c : cases) {
    GameObject* object = Sleeping("Grid");
    object->AddComponent<Engine::UIWidget>();
    Engine::UIGrid* grid = GridWith(object, 8);
    // Seven cards stay active. Three to a line they fill 3 lines, 300 by 150, and the offset adds
    // 10 each way. Eight would also need 3 lines, so it is the unlimited cases, 710 wide or 360
    // high, that show the inactive card is not counted.
    grid->transform()->GetChild(7)->gameObject()->SetActive(false);
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.perLine;
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    object->AddComponent<ResizeByGrid>()->m_offset = {10, 10};
    object->SetActive(true);
    Frames(1);
    auto* widget = object->GetComponent<Engine::UIWidget>();
    EXPECT_EQ(widget->width(), c.width) << static_cast<int>(c.arrangement) << " " << c.perLine;
    EXPECT_EQ(widget->height(), c.height) << static_cast<int>(c.arrangement) << " " << c.perLine;
  }
}

TEST_F(MenuWidgetsTest, FlipBookStopsOnItsLastFrameThroughAPause) {
  GameObject* object = Sleeping("FlipBook");
  auto* texture = object->AddComponent<Engine::UITexture>();
  auto* book = object->AddComponent<UITextureAnimation>();
  book->mXTiles = 4;
  book->mYTiles = 3;
  book->mTotalFrames = 10;
  book->mLoop = false;
  book->mSnap = false;
  object->SetActive(true);
  Engine::Time::SetTimeScale(0);
  ASSERT_TRUE(FramesUntil([&] { return book->mIndex == 5; }, 30));
  EXPECT_FLOAT_EQ(texture->uvRect.x, 0.25f);  // second row, second column
  EXPECT_NEAR(texture->uvRect.y, 1 - 2.0f / 3, 1e-5);
  int frames = 0;
  while (book->isPlaying() && frames < 60) Frames(1), ++frames;
  Engine::Time::SetTimeScale(1);
  // Ten pages take about 20 engine frames; about 10 went on reaching index 5, which leaves about
  // 10.
  EXPECT_NEAR(frames, 10, 1);  // a third of a second from the start, all on real time
  // The index is back at 0 when playback ends, but the picture is not redrawn: page 9 on 4 columns
  // is column 1 of row 2, so x is 1/4 and y is 1 - 3/3 = 0.
  EXPECT_EQ(book->mIndex, 0);
  EXPECT_FLOAT_EQ(texture->uvRect.x, 0.25f);  // frame 9 still shown: third row, second column
  EXPECT_NEAR(texture->uvRect.y, 0, 1e-5);
  book->ResetToBeginning();
  EXPECT_TRUE(book->isPlaying());
  EXPECT_FLOAT_EQ(texture->uvRect.x, 0);
  EXPECT_NEAR(texture->uvRect.y, 2.0f / 3, 1e-5);
}

}  // namespace
}  // namespace ControlTest

namespace ControlTest {
namespace {

TEST_F(MenuWidgetsTest, HeldScrollButtonJumpsThenMovesSteadilyUntilReleased) {
  GameObject* barObject = Sleeping("Bar");
  auto* bar = barObject->AddComponent<Engine::UIScrollBar>();
  bar->fillDirection = Engine::UIProgressBar::FillDirection::BottomToTop;
  bar->SetBarSize(0.2f);
  barObject->SetActive(true);
  bar->SetValue(0);
  GameObject* arrow = Sleeping("Up");
  auto* button = arrow->AddComponent<UIScrollBarButton>();
  button->m_scrollBar = bar;
  button->m_speed = 1;
  arrow->SetActive(true);
  Frames(1);
  // With m_speed 1 and a bar size of 0.2 the button moves 0.2 a second. The figures below are
  // built on this, so a wrong value ends the test here.
  ASSERT_FLOAT_EQ(button->m_relativeSizeSpeed, 0.2f);
  button->OnPress(true);
  // The press itself moves the bar at once by eight frames' worth, 0.2 * 8/60, about 0.027.
  const float jump = bar->value();
  EXPECT_NEAR(jump, 0.2f * 8 / 60, 1e-4);
  // A held button then waits. Steady movement begins about 0.4 s after the press, so at 1.0 s it
  // has run for 0.6 s and added 0.12.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), jump);
  Seconds(0.7f);
  EXPECT_NEAR(bar->value(), jump + 0.2f * 0.6f, 0.01f);
  button->OnPress(false);
  const float released = bar->value();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(bar->value(), released);
}

TEST_F(MenuWidgetsTest, ScrollButtonOnAHorizontalBarSwitchesOff) {
  GameObject* barObject = GameObject::Create("Bar");
  auto* bar = barObject->AddComponent<Engine::UIScrollBar>();
  // The direction is set before the arrow wakes, so the button finds a sideways bar when it
  // starts.
  bar->fillDirection = Engine::UIProgressBar::FillDirection::LeftToRight;
  GameObject* arrow = Sleeping("Up");
  auto* button = arrow->AddComponent<UIScrollBarButton>();
  button->m_scrollBar = bar;
  arrow->SetActive(true);
  Frames(1);
  EXPECT_FALSE(button->enabled());
}

}  // namespace
}  // namespace ControlTest
