// Every button of every screen a player reaches, on a first-day and a second-day save, pressed as
// the scripted run's "press" step presses: each must take its own touch, and a panel in front
// (the store, a popup, the options) takes every touch and draws over everything behind it.
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "core/UIPopup.h"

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

INSTANTIATE_TEST_SUITE_P(Saves, ReachabilityTest, ::testing::Values(ScreensFixture::Save::FirstDay, ScreensFixture::Save::SecondDay),
                         [](const auto& info) { return info.param == ScreensFixture::Save::FirstDay ? "FirstDay" : "SecondDay"; });

}  // namespace
