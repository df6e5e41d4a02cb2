// The main menu and the hub frame as a player meets them, pressed as the scripted run's "press"
// step presses: the game-service row, the badge chest beside the stage panel and the events screen.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "config/Constants.h"
#include "config/LiveProfile.h"
#include "core/GameServices.h"
#include "localization/Strings.h"
#include "platform/engine/GameObject.h"

namespace {

class MainMenuPlayerTest : public ScreensFixture {
 protected:
  // The buttons of the main menu's bottom row a player sees, by name, left to right as the scene
  // lists them.
  static std::vector<std::string> GameServiceRow() {
    static const std::vector<std::string> row = {"BtnSignIn",  "BtnSignOut",  "BtnAchievements",  "BtnLeaderboards",
                                                 "BtnTwitter", "BtnFacebook", "BtnAchievements2", "BtnLeaderboards2"};
    std::vector<std::string> shown;
    const std::vector<Engine::GameObject*> visible = VisibleButtons();
    for (const std::string& name : row) {
      const bool seen = std::any_of(visible.begin(), visible.end(),
                                    [&](const Engine::GameObject* b) { return ObjectPath(*b) == "UI Root/MainMenu/" + name; });
      if (seen) shown.push_back(name);
    }
    return shown;
  }

  static bool Shown(const std::string& path) {
    const Engine::GameObject* object = Engine::GameObject::Find(path);
    return object && object->activeInHierarchy();
  }
};

// Signed in (the local service keeps the last run's sign-in), the row offers sign-out,
// achievements and leaderboards once each; signed out, only sign-in.
TEST_F(MainMenuPlayerTest, TheGameServiceRowShowsEachServiceOnceForTheSignInState) {
  EnterWith(Save::FirstDay);
  Frames(5);
  ASSERT_TRUE(Vantiry::Game::GameServices::signedIn());
  const std::vector<std::string> signedIn = {"BtnSignOut", "BtnAchievements", "BtnLeaderboards", "BtnFacebook"};
  EXPECT_EQ(GameServiceRow(), signedIn);

  EXPECT_EQ(Press("BtnSignOut"), "");
  Frames(5);
  ASSERT_TRUE(Shown("UIPopup(Clone)")) << "the question whether to sign out";
  EXPECT_EQ(Press("TwoOptions/Button1"), "");
  Frames(5);
  ASSERT_FALSE(Vantiry::Game::GameServices::signedIn());
  EXPECT_EQ(GameServiceRow(), (std::vector<std::string>{"BtnSignIn", "BtnFacebook"}));

  EXPECT_EQ(Press("BtnSignIn"), "");
  Frames(5);
  EXPECT_TRUE(Vantiry::Game::GameServices::signedIn());
  EXPECT_EQ(GameServiceRow(), signedIn);
}

// The badge chest goes with the free-crystal button: hidden until the pre-matches are played, shown
// after, and the same on each showing of the stage panel (it came up on the first one only and went
// at the way back from the hero panel).
class BadgeChestPlaceTest : public MainMenuPlayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadgeChestPlaceTest, TheBadgeChestKeepsItsPlaceOnEveryShowingOfTheStagePanel) {
  const int prematchesPlayed = GetParam();
  const bool shown = prematchesPlayed >= 1;
  Constants::PREMATCH_AMOUNT = 1;
  LiveProfile().SetPrematchCount(prematchesPlayed);
  EnterWith(Save::FirstDay);
  EXPECT_EQ(Press("BtnCampaign"), "");
  Frames(20);
  ASSERT_TRUE(Shown("UI Root/Hub/ButtonsArea/BtnNewNext")) << "the stage panel";
  EXPECT_EQ(Shown("UI Root/Hub/BadgeChest"), shown) << "first showing";
  EXPECT_EQ(Shown("UI Root/Hub/FreeCrystals/BtnFreeCrystals"), shown);
  EXPECT_EQ(Press("BtnNewNext"), "");
  Frames(20);
  EXPECT_FALSE(Shown("UI Root/Hub/BadgeChest")) << "the hero panel lies where it stands";
  EXPECT_EQ(Press("BtnBackTop"), "");
  Frames(20);
  ASSERT_TRUE(Shown("UI Root/Hub/ButtonsArea/BtnNewNext")) << "back on the stage panel";
  EXPECT_EQ(Shown("UI Root/Hub/BadgeChest"), shown) << "after the hero panel";
  EXPECT_EQ(Shown("UI Root/Hub/FreeCrystals/BtnFreeCrystals"), shown);
}

INSTANTIATE_TEST_SUITE_P(Prematches, BadgeChestPlaceTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "NewPlayer" : "PrematchesPlayed"; });

// Offline (no answer from the time server, so no trusted time) no event can be checked: the
// events screen says the server cannot be reached instead of showing an empty frame.
TEST_F(MainMenuPlayerTest, OfflineTheEventsScreenSaysTheServerCannotBeReached) {
  EnterWith(Save::FirstDay);
  EXPECT_EQ(Press("BtnEvents"), "");
  Frames(10);
  ASSERT_TRUE(Shown("UI Root/Events"));
  const std::map<std::string, std::string> texts = VisibleLabelTexts();
  const auto notice = texts.find("UI Root/Events/NoEvents");
  ASSERT_NE(notice, texts.end()) << "the screen says nothing";
  EXPECT_EQ(notice->second, Strings::MULTIPLAYER_MSG_CANT_CONNECT.str());
  EXPECT_EQ(Press("EventsBack"), "");
  Frames(5);
  EXPECT_FALSE(Shown("UI Root/Events"));
}

}  // namespace
