// The menu's options: the four switches and the first-start keys, the options screen's pages and
// the language switch.
#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "menus/NGMainMenu.h"
#include "menus/NGOptions.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

// Runs the options screen inside an entered menu and checks the widgets against the stored keys
// behind them. SetUp enters the menu before every test, and the accessors look the live objects up
// on each call, so nothing stale is kept across a reload. Language tests go through OpenLanguages
// and then Choose; the outcome is read back from LiveProfile, Constants::LANGUAGE and the log.
// Tests whose result hangs on a stored value write that value first.
class OptionsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    EnterMenu();
  }
  Options& options() const { return *setUp().options; }
  NGOptions& screen() const { return *dynamic_cast<NGOptions*>(hub().options.get()); }
  // Expects the language page to be closed, since ToggleLanguage flips it; the same call later
  // reopens the page after a choice has closed it.
  void OpenLanguages() {
    options().ShowOptions();
    Frames(2);
    screen().ToggleLanguage();
  }
  // The position is the zero-based index into m_languageButtons and must lie inside it. Selecting
  // a button changes no language by itself; ChangeLanguage confirms the selection.
  void Choose(int position) {
    screen().SelectLanguage(screen().m_languageButtons[position].button->gameObject());
    screen().ChangeLanguage();
  }
  // Exactly 1 is the healthy result. A switch that set the new flag but left the old one would
  // give 2, which checking the new key alone would not show.
  static int LanguageKeysAtOne() {
    int count = 0;
    for (const LanguageInfo& info : kLanguagesInFlagOrder)
      count += LiveProfile().RestoreInt(std::string(info.flagKey)) == 1 ? 1 : 0;
    return count;
  }
};

TEST_F(OptionsTest, JoystickSwitchFlipsTheStoredScheme) {
  struct Case {
    int stored;  // -1: absent
    int after;
    bool result;
  };
  // Only a stored 1 turns the scheme off; anything else becomes 1. The 2 tells this rule apart
  // from "1 - stored", which would give -1, and from a plain non-zero test, which would give 0.
  for (const Case c : {Case{-1, 1, true}, Case{1, 0, false}, Case{2, 1, true}, Case{0, 1, true}}) {
    // The cases share one store, so the absent case has to delete the key; writing -1 would test a
    // stored value instead.
    if (c.stored < 0) Engine::PlayerPrefs::DeleteKey(SaveKey::CONTROL_SCHEME);
    else Engine::PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, c.stored);
    EXPECT_EQ(options().SetJoystick(), c.result) << c.stored;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME), c.after) << c.stored;
  }
}

TEST_F(OptionsTest, FirstStartTurnsNotificationsOnOnceAndTheSwitchKeepsTheChoice) {
  // SetUp has already entered the menu, so both keys hold what that first start wrote.
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_FIRSTCHECK), 1);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_ON), 1);
  EXPECT_FALSE(options().SetNotification()) << "stored even with the push backend away";
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_ON), 0);
  // The second entry finds the first-check key at 1 and so must leave the player's 0 alone.
  EnterMenu();
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_NOTIFICATION_ON), 0) << "a later start changes nothing";
  EXPECT_TRUE(options().SetNotification());
}

TEST_F(OptionsTest, SwitchMarksFollowTheReturnedState) {
  // Stored before the page opens, so the mark starts from a known off state.
  Engine::PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, 0);
  options().ShowOptions();
  Frames(2);
  EXPECT_EQ(screen().m_optionsToggle[2]->spriteName(), NGOptions::kToggleOff);
  // Runs the button's own delegates instead of calling SetJoystick, so the wiring of button 2 to
  // mark 2 is tested too.
  Engine::EventDelegate::Execute(screen().m_optionsButtons[2]->onClick);
  EXPECT_EQ(screen().m_optionsToggle[2]->spriteName(), NGOptions::kToggleOn);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME), 1);
}

TEST_F(OptionsTest, FrenchInUseMarksItsPlaceAndSpanishBecomesTheLanguage) {
  LanguageLoader::SetLanguage(Language::FRENCH);
  OpenLanguages();
  EXPECT_EQ(screen().m_activeLanguageButton.index(), 5);
  EXPECT_EQ(screen().m_languageButtons[5].toggleSprite->spriteName(), NGOptions::kToggleOn);
  Choose(4);
  EXPECT_TRUE(Logged("Language switched to SPANISH"));
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_LANGUAGE_SPANISH), 1);
  // With Spanish at 1, a count of 1 means no other language flag is set.
  EXPECT_EQ(LanguageKeysAtOne(), 1);
  EXPECT_EQ(Constants::LANGUAGE, Constants::LANGUAGES::SPANISH);
  // The entry made in SetUp accounts for one scene load, so only a second one proves the reload.
  EXPECT_TRUE(FramesUntil([this] { return Logged("Menu entry: ") && log_->Count("Scene loaded: MainMenu_03") >= 2; }, 900))
      << "the menu reloads through the loading screen";
}

TEST_F(OptionsTest, KoreanSitsAtPlaceEightAndTheLanguageInUseOnlyCloses) {
  LanguageLoader::SetLanguage(Language::GERMAN);
  OpenLanguages();
  EXPECT_EQ(screen().m_activeLanguageButton.index(), 7);
  // Place 7 is German, already in use, so confirming it must close the page without a switch being
  // logged.
  Choose(7);
  EXPECT_FALSE(Logged("Language switched"));
  EXPECT_FALSE(screen().m_languageContainer->activeSelf());
  EXPECT_TRUE(screen().m_optionsContainer->activeSelf());
  screen().ToggleLanguage();
  Choose(8);
  EXPECT_EQ(Constants::LANGUAGE, Constants::LANGUAGES::KOREAN);
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_LANGUAGE_KOREAN), 1);
}

TEST_F(OptionsTest, APlaceOutsideTheListChangesNoKey) {
  // Gives the test one known flag to lose: a switch that cleared the old flag before checking the
  // position would leave the count at 0.
  LiveProfile().Save(SaveKey::CONFIG_LANGUAGE_ENGLISH, 1, true);
  EXPECT_FALSE(NGOptions::SwitchToListPosition(10));
  EXPECT_FALSE(NGOptions::SwitchToListPosition(-1));
  EXPECT_EQ(LiveProfile().RestoreInt(SaveKey::CONFIG_LANGUAGE_ENGLISH), 1);
  EXPECT_EQ(LanguageKeysAtOne(), 1);
}

TEST_F(OptionsTest, BackKeyWalksThePagesAndBringsTheMainMenuBack) {
  options().ShowOptions();
  Frames(2);
  screen().ToggleAbout();
  // Stops here if the about page is not open, because the first back press would then start from
  // another page and the later checks would mislead.
  ASSERT_TRUE(screen().m_aboutContainer->activeSelf());
  PressBackKey();
  Frames(2);
  EXPECT_TRUE(screen().m_optionsContainer->activeSelf()) << "about page back to the options page";
  PressBackKey();
  Frames(2);
  EXPECT_FALSE(screen().gameObject()->activeSelf());
  EXPECT_TRUE(hub().mainMenu->gameObject()->activeSelf()) << "never a blank screen";
}

// The about page of a language that gives the contact address shows its "@" as the character, not
// as the crystal icon that price captions draw for it; reached by the player's presses.
TEST_F(OptionsTest, TheAboutPageWritesTheContactAddressWithItsAtSign) {
  for (const char* name : {"TabMain", "BtnOptionsSmall", "BtnLanguage", "LangJapanese",
                           "UI Root/OptionsPanel/LanguagePage/BtnOk"})
    ASSERT_EQ(Press(name), "") << name;
  // Choosing Japanese reloads the menu; the second entry must be logged before the next presses,
  // or they would land on the old scene.
  ASSERT_TRUE(FramesUntil([this] { return log_->Count("Menu entry: ") >= 2; }, 900)) << log_->text();
  Frames(5);
  for (const char* name : {"TabMain", "BtnOptionsSmall", "BtnAbout"}) ASSERT_EQ(Press(name), "") << name;
  Frames(2);
  auto* about = Engine::GameObject::Find("UI Root/OptionsPanel/AboutPage/AboutScroll/Text")->GetComponent<Engine::UILabel>();
  ASSERT_TRUE(about && about->gameObject()->activeInHierarchy());
  // Without an "@" in the text, finding no icons below would prove nothing.
  ASSERT_NE(about->text().find("@"), std::string::npos) << about->text();
  Engine::UIDrawList drawn;
  about->OnFill(drawn);
  // The text has no underline: every quad it draws that is not a glyph is an icon.
  EXPECT_EQ(std::count_if(drawn.quads.begin(), drawn.quads.end(), [](const Engine::UIQuad& q) { return !q.glyphs; }), 0);
}

TEST_F(OptionsTest, StoreOpenedTwiceRestoresTheFreeCrystalPanelOnce) {
  hub().ShowFreemiumPanel(false);
  options().ShowStoreTab(0);
  // Comes while the store is already open, yet a single BackFromStore must still bring back the
  // hidden panel set up at the start.
  options().ShowStoreTab(1);
  EXPECT_TRUE(options().inStore);
  options().BackFromStore();
  EXPECT_FALSE(options().inStore);
  EXPECT_FALSE(hub().m_freeCrystalsContainer->gameObject()->activeSelf());
}

}  // namespace
