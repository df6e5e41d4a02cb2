// The main menu and the hub frame as a player meets them, pressed as the scripted run's "press"
// step presses: the game-service row, the badge chest beside the stage
// panel, the options' switches and the about page.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ButtonSweep.h"
#include "ScreensFixture.h"
#include "config/Constants.h"
#include "config/LiveProfile.h"
#include "config/SaveKey.h"
#include "core/GameServices.h"
#include "menus/NGOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIFontSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "services/GameServicesPanel.h"
#include "services/ServicesSettings.h"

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

// The row's captions read at their own size in every language: shrunk into the narrow buttons
// "Achievements" and "Leaderboards" were too small to read.
class GameServiceCaptionTest : public MainMenuPlayerTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The caption's width laid out at its own font size, with no box to fit.
  static float FullWidth(const Engine::UILabel& label) {
    Engine::TextSettings settings;
    settings.font = Engine::UIFontSystem::instance().Resolve(label.font());
    settings.fontSize = static_cast<float>(label.fontSize());
    return Engine::UIFontSystem::instance().layout().Layout(label.text(), settings).size.x;
  }
};

TEST_P(GameServiceCaptionTest, TheRowsCaptionsFitTheirButtons) {
  EnterWith(Save::FirstDay);
  if (GetParam() != Language::ENGLISH) {
    SwitchLanguage(GetParam());
    Home();
  }
  Frames(5);
  const std::vector<std::string> row = GameServiceRow();
  ASSERT_FALSE(row.empty());
  for (const std::string& name : row) {
    Engine::UILabel* caption = Engine::GameObject::Find("UI Root/MainMenu/" + name)->GetComponentInChildren<Engine::UILabel>();
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_GE(caption->printedSize().x + 0.5f, FullWidth(*caption)) << name << ": \"" << caption->text() << "\" shrunk to fit";
  }
  EXPECT_EQ(UnreachableButtons(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, GameServiceCaptionTest,
                         ::testing::Values(Language::ENGLISH, Language::GERMAN, Language::RUSSIAN, Language::FRENCH),
                         [](const auto& info) {
                           switch (info.param) {
                             case Language::GERMAN: return "German";
                             case Language::RUSSIAN: return "Russian";
                             case Language::FRENCH: return "French";
                             default: return "English";
                           }
                         });

// Each button of the row opens its screen of the game services, the achievements too (the menu's
// services were marked unavailable, so the achievements button did nothing).
TEST_F(MainMenuPlayerTest, TheAchievementsAndLeaderboardsButtonsOpenTheirScreens) {
  EnterWith(Save::FirstDay);
  for (const char* button : {"BtnAchievements", "BtnLeaderboards"}) {
    log_ = std::make_unique<Engine::LogCapture>();
    EXPECT_EQ(Press(button), "");
    Frames(5);
    EXPECT_TRUE(Logged(std::string("[GameServicesPanel] ") + (button == std::string("BtnAchievements") ? "achievements" : "leaderboards")))
        << button << " opened nothing";
    EXPECT_EQ(Press("Window/Close"), "");
    Frames(5);
  }
}

// The achievements screen names each achievement as the text tables do, in the language chosen,
// its state in its colour: the game-service ids and English state words stood there.
struct AchievementNames {
  Language language;
  const char* heading;
  const char* apprentice;
  const char* revolution;
};

class AchievementsScreenTest : public MainMenuPlayerTest, public ::testing::WithParamInterface<AchievementNames> {};

TEST_P(AchievementsScreenTest, TheAchievementsScreenNamesEachAchievementInTheChosenLanguage) {
  const auto& [language, heading, apprentice, revolution] = GetParam();
  EnterWith(Save::FirstDay);
  SwitchLanguage(language);
  Home();
  Vantiry::Game::GameServices::AchievementUnlock(ServicesSettings::Id("achievement_apprentice"), nullptr);
  ASSERT_EQ(Press("BtnAchievements"), "");
  Frames(5);
  const GameServicesPanel* panel = Engine::GameObject::FindObjectOfType<GameServicesPanel>();
  ASSERT_NE(panel, nullptr);
  const std::string columns = panel->leftColumn->text() + "\n" + panel->rightColumn->text();
  EXPECT_EQ(panel->title->text().rfind(heading, 0), 0u) << panel->title->text();
  EXPECT_NE(columns.find(std::string(GameServicesPanel::kUnlockedColour) + apprentice + "[-]"), std::string::npos) << columns;
  EXPECT_NE(columns.find(std::string(GameServicesPanel::kLockedColour) + revolution + "[-]"), std::string::npos) << columns;
  for (const char* raw : {"achievement_", "locked"}) EXPECT_EQ(columns.find(raw), std::string::npos) << columns;
  EXPECT_EQ(std::count(columns.begin(), columns.end(), '\n') + 1, 39);
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementsScreenTest,
                         ::testing::Values(AchievementNames{Language::ENGLISH, "Achievements", "Apprentice",
                                                            "Victor: Revolution"},
                                           AchievementNames{Language::CHINESE, "成就", "学徒", "胜利者：革命"}),
                         [](const auto& info) { return info.param.language == Language::CHINESE ? "Chinese" : "English"; });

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

// The music and sound switches of the options page each turn their setting off and on again, with
// their mark and the stored setting; without the menu scene's sound service they did neither.
TEST_F(MainMenuPlayerTest, TheMusicAndSoundSwitchesTurnTheirSettingOffAndOn) {
  struct Case {
    const char* button;
    std::string key;
  };
  EnterWith(Save::FirstDay);
  ASSERT_EQ(Press("BtnOptions"), "");
  Frames(2);
  for (const Case& c : {Case{"BtnMusic", SaveKey::CONFIG_MUSIC_OFF}, Case{"BtnSound", SaveKey::CONFIG_SOUNDFX_OFF}}) {
    const auto mark = [&] {
      return Engine::GameObject::Find(std::string("UI Root/OptionsPanel/OptionsPage/") + c.button + "/Mark")
          ->GetComponent<Engine::UISprite>()
          ->spriteName();
    };
    EXPECT_EQ(mark(), NGOptions::kToggleOn) << c.button << " starts on";
    for (const bool on : {false, true}) {
      EXPECT_EQ(Press(c.button), "");
      Frames(2);
      EXPECT_EQ(mark(), on ? NGOptions::kToggleOn : NGOptions::kToggleOff) << c.button;
      EXPECT_EQ(LiveProfile().RestoreInt(c.key), on ? 0 : 1) << c.button;
    }
  }
}

// The about page's credits at their own size, longer than the page in every language: a drag
// brings their last line into view, and the next visit starts at their top again.
class AboutPageTest : public MainMenuPlayerTest, public ::testing::WithParamInterface<Language> {
 protected:
  static Engine::UILabel& Credits() {
    return *Engine::GameObject::Find("UI Root/OptionsPanel/AboutPage/AboutScroll/Text")->GetComponent<Engine::UILabel>();
  }
  // A point just inside the credits' top or bottom edge, in the middle.
  static Engine::Vector3 Inside(bool top) {
    const std::array<Engine::Vector3, 4> c = Credits().worldCorners();
    const float y = top ? c[1].y - 8 : c[0].y + 8;
    return {(c[0].x + c[3].x) / 2, y, 0};
  }
  static bool InView(Engine::Vector3 point) { return Credits().panel()->IsVisible(point); }
  void OpenAbout() {
    ASSERT_EQ(Press("BtnOptions"), "");
    Frames(2);
    ASSERT_EQ(Press("BtnAbout"), "");
    Frames(5);
  }
};

TEST_P(AboutPageTest, TheCreditsReadAtTheirOwnSizeAndScrollToTheirEnd) {
  EnterWith(Save::FirstDay);
  if (GetParam() != Language::ENGLISH) {
    SwitchLanguage(GetParam());
    Home();
  }
  OpenAbout();
  EXPECT_TRUE(Credits().fits()) << "shrunk to fit the page";
  EXPECT_TRUE(InView(Inside(true)));
  EXPECT_FALSE(InView(Inside(false))) << "the credits fit the page: nothing to scroll";
  std::string drag = R"([{"event": "touchdown", "x": 640, "y": 250})";
  for (int i = 1; i <= 12; ++i)
    drag += R"(, {"frame": )" + std::to_string(2 * i) + R"(, "event": "touchmove", "x": 640, "y": )" + std::to_string(250 + 100 * i) + "}";
  drag += R"(, {"frame": 26, "event": "touchup", "x": 640, "y": 1450}, {"wait": 2}])";
  for (int pass = 0; pass < 4 && !InView(Inside(false)); ++pass) Play(drag);
  EXPECT_TRUE(InView(Inside(false))) << "the last line stays out of reach";

  PressBackKey();  // back to the options page
  Frames(5);
  ASSERT_EQ(Press("BtnAbout"), "");
  Frames(5);
  EXPECT_TRUE(InView(Inside(true))) << "the next visit starts where the last one ended";
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutPageTest, ::testing::Values(Language::ENGLISH, Language::GERMAN),
                         [](const auto& info) { return info.param == Language::ENGLISH ? "English" : "German"; });

}  // namespace
