// Every button of every screen a player reaches, on a first-day and a second-day save, pressed as
// the scripted run's "press" step presses: each must take its own touch, and a panel in front
// (the store, a popup, the options) takes every touch and draws over everything behind it.
#include <set>
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "core/UIPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIScrollView.h"

namespace {

class ReachabilityTest : public ScreensFixture, public ::testing::WithParamInterface<ScreensFixture::Save> {
 protected:
  // The panel in front of the screen: its own, or a popup that came up on top of it.
  static std::vector<std::string> FrontOf(const Screen& screen) {
    if (Vantiry::UIPopup::inScreen()) return {"UIPopup(Clone)"};
    return screen.front;
  }
};

TEST_P(ReachabilityTest, EveryVisibleButtonTakesItsOwnTouch) {
  EnterWith(GetParam());
  std::string misses;
  for (const Screen& screen : Screens()) {
    if (screen.secondDayOnly && GetParam() != Save::SecondDay) continue;
    Home();
    screen.open(*this);
    Frames(20);
    const std::vector<std::string> front = FrontOf(screen);
    EXPECT_FALSE(VisibleButtons().empty()) << screen.name << " shows no button";
    for (const std::string& miss : UnreachableButtons(front)) misses += screen.name + ": " + miss + "\n";
    for (const std::string& cut : ButtonsCutByTheScreenEdge()) misses += screen.name + ": " + cut + "\n";
    if (!front.empty())
      for (const std::string& over : DrawnOverFront(front)) misses += screen.name + ": " + over + "\n";
  }
  EXPECT_EQ(misses, "");
}

// The main menu's column: a locked mode's caption under its button stays clear of the next one.
TEST_F(ScreensFixture, TheMainMenusCaptionsStayOffTheOtherButtons) {
  EnterWith(Save::FirstDay);
  Home();
  Frames(20);
  EXPECT_EQ(LabelsOnOtherButtons("UI Root/MainMenu/Buttons"), std::vector<std::string>{});
}

// Which entries of a scroll list are in view is the list's own position, not the screen's.
bool InScrollList(const Engine::GameObject& object) {
  for (const Engine::Transform* up = object.transform()->parent(); up; up = up->parent())
    if (up->gameObject()->GetComponent<Engine::UIScrollView>()) return true;
  return false;
}

// A screen narrower than 16:9 (4:3) shows each screen's buttons as 1280 x 720 does, every one whole:
// the menu keeps its whole width in view instead of losing its sides.
TEST_F(ScreensFixture, ANarrowerScreenShowsTheSameButtonsWhole) {
  EnterWith(Save::FirstDay);
  const auto shownButtons = [this](const Screen& screen, int width, int height) {
    UseScreenSize(width, height);
    Home();
    screen.open(*this);
    Frames(20);
    std::set<std::string> names, listed;
    for (const Engine::GameObject* button : VisibleButtons())
      (InScrollList(*button) ? listed : names).insert(ObjectPath(*button));
    for (const std::string& cut : ButtonsCutByTheScreenEdge())
      if (!listed.count(cut.substr(0, cut.find(" is cut")))) names.insert("cut: " + cut);
    return names;
  };
  std::string faults;
  for (const Screen& screen : Screens()) {
    if (screen.secondDayOnly) continue;
    const std::set<std::string> wide = shownButtons(screen, 1280, 720);
    const std::set<std::string> narrow = shownButtons(screen, 1024, 768);
    for (const std::string& name : wide)
      if (!narrow.count(name)) faults += screen.name + ": 1024x768 lacks " + name + "\n";
    for (const std::string& name : narrow)
      if (!wide.count(name)) faults += screen.name + ": 1024x768 adds " + name + "\n";
  }
  UseScreenSize(1280, 720);
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Saves, ReachabilityTest, ::testing::Values(ScreensFixture::Save::FirstDay, ScreensFixture::Save::SecondDay),
                         [](const auto& info) { return info.param == ScreensFixture::Save::FirstDay ? "FirstDay" : "SecondDay"; });

}  // namespace
