/*
 * Readies timers, built-in settings and a local date server for the menu, then moves the menu
 * between the screens that the button tests visit. EnterWith() comes first: it writes the save,
 * enters the menu and ends on the main menu. From there a test calls Home(), then a screen's open
 * function, then runs some frames so the screen can settle. The open functions work on the hub and
 * flow singletons, so they need a menu that has been entered.
 */
#include "ScreensFixture.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/DailyRewardConfig.h"
#include "config/Profile.h"
#include "config/RemoteTableSteps.h"
#include "config/SaveKey.h"
#include "core/DateTimeServerU.h"
#include "core/GameTimerManager.h"
#include "core/UIPopup.h"
#include "economy/ChestUI.h"
#include "config/LiveProfile.h"
#include "flow/StartupTimers.h"
#include "localization/LanguageOption.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGOptions.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/Http.h"
#include "selection/NGCharacterSelectionUI.h"
#include "selection/NGItemSelectionUI.h"

namespace {

// The date of today's device clock as a time server sends it.
std::string ServerDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[40];
  // The header's form is fixed and in GMT, hence gmtime_r and not local time. The text takes 29
  // characters and a terminator, which fits the 40. Day and month names follow the C locale, so
  // they are English as long as the program keeps its default locale.
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

NGSetupMatch& Hub() { return *NGSetupMatch::instance(); }
SetUpMatch& Flow() { return *SetUpMatch::instance(); }
NGCharacterSelectionUI& HeroPanel() { return *Hub().charSelectionUI; }

// Takes a fixture it does not use so that it can stand directly as a Screen's open function.
void Heroes(ScreensFixture&) {
  Flow().OnCampaining();
  Flow().Next();
}

void Items(ScreensFixture& f) {
  // Goes by way of the hero panel, because Next() moves one panel at a time: stage, hero, item.
  Heroes(f);
  Flow().Next();
}

}  // namespace

void ScreensFixture::SetUp() {
  // Proxy settings of the machine running the tests could send requests meant for the local server
  // elsewhere.
  for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
  MenuFixture::SetUp();
  server_.On("/date", [](const auto&) {
    // The date is worked out at each request, so it is current however long the test has run.
    return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", ServerDateNow()}}, ""};
  });
  // Kept across scene loads, so the timers created below are not lost when a scene changes.
  Engine::Object::DontDestroyOnLoad(
      Engine::GameObject::Create("Timers")->AddComponent<Vantiry::Game::GameTimerManager>()->gameObject());
  StartupTimers::CreateChestTimers();
  StartupTimers::CreateCardTimers();
  // The start-up's compiled defaults for what these screens read.
  RemoteTableSteps::ApplyDailyCardDeals();
  Constants::arenaPVPConfig = RemoteConfig::ArenaPVPConfig::BuiltIn();
  Constants::AddGameMode(Constants::GameModes::ARENA_PVP);  // as the start-up does with a ladder table
  Constants::dailyRewardConfig =
      RemoteConfig::DailyRewardConfig::Build(RemoteConfig::DailyRewardConfig::kDefaultRewards,
                                             RemoteConfig::DailyRewardConfig::kDefaultRewardsStarter);
  LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
}

// Polls once per frame, so the answer to the clock's request is handled while the test runs
// frames.
void ScreensFixture::BeforeFrame() { Engine::Http::Poll(); }

void ScreensFixture::SecondDaySave() {
  Profile& profile = LiveProfile();
  profile.Save(SaveKey::MAP_PREFIX + std::string("1") + SaveKey::MAP_MAIN_OBJECTIVE, 1, true);
  profile.Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, 1, true);
  // Two equal chests take slots 0 and 1. EnterWith() starts the first one unlocking and the second
  // stays waiting.
  profile.AddChest(1, 4, "");
  profile.AddChest(1, 4, "");
  // Relies on the "/date" route that SetUp() registers.
  SyncClock(server_.Url("/date"));
}

void ScreensFixture::EnterWith(Save save) {
  // The save has to be written before the menu is entered, while unlocking the chest has to wait
  // until after, since it goes through the hub's chest panel.
  if (save == Save::SecondDay) SecondDaySave();
  EnterMenu();
  if (save == Save::SecondDay) {
    Hub().chestUI->UnlockChest(0);
    Frames(2);
  }
  Home();
}

void ScreensFixture::SwitchLanguage(Language language) {
  const auto& order = LanguageOption::kListOrder;
  const int position = static_cast<int>(std::find(order.begin(), order.end(), language) - order.begin());
  // A new capture drops the line of the first menu entry; with it still there, the wait below
  // would end at once.
  log_ = std::make_unique<Engine::LogCapture>();
  ASSERT_TRUE(NGOptions::SwitchToListPosition(position));
  // A failed ASSERT here leaves this helper only, and the calling test goes on.
  ASSERT_TRUE(FramesUntil([this] { return Logged("Menu entry: "); }, 600)) << log_->text();
  Frames(5);
}

Options& ScreensFixture::options() const { return *setUp().options; }

void ScreensFixture::OpenHeroScreenFromCampaign() {
  Home();
  // Press() answers with an empty text when the button took the tap, and otherwise with what went
  // wrong.
  EXPECT_EQ(Press("BtnCampaign"), "");
  Frames(20);
  EXPECT_EQ(Press("BtnNewNext"), "");
  Frames(20);
  ASSERT_TRUE(Logged("panel hero")) << log_->text();
}

void ScreensFixture::Home() {
  // Closes what may lie in front, beginning with the popup, and only then returns to the main
  // menu. Each step first checks that its panel is showing, so Home() can be called from any of
  // the screens and also twice in a row.
  if (Vantiry::UIPopup* popup = Vantiry::UIPopup::instance(); popup && Vantiry::UIPopup::inScreen()) popup->Hide();
  if (hub().chestUI && hub().chestUI->inScreen()) hub().chestUI->Hide();
  if (options().inStore) options().BackFromStore();
  // ShowRules() works as a toggle: called while the rules are up, it closes them.
  if (hub().arenaPVPUI && hub().arenaPVPUI->rulesInScreen()) hub().arenaPVPUI->ShowRules();
  if (hub().eventsUI && hub().eventsUI->activeSelf()) {
    // The events screen is switched off directly, so the normal screen it replaced has to be
    // switched on again here.
    hub().eventsUI->SetActive(false);
    if (hub().normalUI) hub().normalUI->SetActive(true);
  }
  // Gives the closed panels two frames to settle before the main menu is asked for.
  Frames(2);
  options().BackToMainMenu();
  Frames(5);
}

const std::vector<ScreensFixture::Screen>& ScreensFixture::Screens() {
  // Built once and shared by every test in the run. The functions must therefore look up the
  // menu's objects when called and never hold on to one, as a later test has a menu of its own.
  static const std::vector<Screen> screens = {
      {"main menu", [](ScreensFixture& f) { f.Home(); }, {}},
      {"campaign map", [](ScreensFixture&) { Flow().OnCampaining(); }, {}},
      // The daily rewards come up over the map on a second day; closed, the map is on its own.
      {"campaign map behind the daily rewards", [](ScreensFixture& f) {
         Flow().OnCampaining();
         // The daily rewards do not come up at once, so this waits 60 frames before checking for
         // their popup.
         f.Frames(60);
         if (Vantiry::UIPopup::inScreen()) Vantiry::UIPopup::instance()->Hide();
       }, {}, true},
      {"arena list", [](ScreensFixture&) { Flow().OnArena(); }, {}},
      {"hero panel", Heroes, {}},
      {"hero skill card", [](ScreensFixture& f) { Heroes(f); HeroPanel().Skill14Info(); }, {}},
      {"hero skins", [](ScreensFixture& f) { Heroes(f); HeroPanel().HeroSkins(); },
       {"UI Root/HeroPanel/SkinPanel", "UI Root/HeroPanel/SkinBlocker"}},
      {"item panel", Items, {}},
      {"store deals", [](ScreensFixture& f) { f.options().ShowStoreTab(0); }, {"UI Root/Store"}},
      {"store crystals over the item panel", [](ScreensFixture& f) { Items(f); f.options().ShowStore(); }, {"UI Root/Store"}},
      {"store golden chest over the hero panel", [](ScreensFixture& f) { Heroes(f); f.options().ShowStoreTab(3); },
       {"UI Root/Store"}},
      {"store over the campaign map", [](ScreensFixture& f) { Flow().OnCampaining(); f.options().ShowStore(); },
       {"UI Root/Store"}},
      {"chest unlocking", [](ScreensFixture&) { Hub().chestUI->Show(0); }, {"UI Root/ChestUI/Popup"}, true},
      {"chest waiting", [](ScreensFixture&) { Hub().chestUI->Show(1); }, {"UI Root/ChestUI/Popup"}, true},
      {"daily rewards", [](ScreensFixture&) { Hub().DailyRewards(); }, {"UIPopup(Clone)"}, true},
      {"options", [](ScreensFixture& f) { f.options().ShowOptions(); }, {"UI Root/OptionsPanel"}},
      {"language page", [](ScreensFixture& f) {
         f.options().ShowOptions();
         // Lets the options panel come up before it is looked up by name and its language page
         // toggled.
         f.Frames(2);
         Engine::GameObject::Find("OptionsPanel")->GetComponent<NGOptions>()->ToggleLanguage();
       }, {"UI Root/OptionsPanel"}},
      {"language page over the ladder", [](ScreensFixture& f) {
         Flow().OnArenaPVP(true);
         f.Frames(5);
         f.options().ShowOptions();
         f.Frames(2);
         Engine::GameObject::Find("OptionsPanel")->GetComponent<NGOptions>()->ToggleLanguage();
       }, {"UI Root/OptionsPanel"}},
      {"events over the store", [](ScreensFixture& f) { f.options().ShowStore(); f.Frames(2); Flow().OnEvents(); },
       {"UI Root/Events"}},
      {"ladder", [](ScreensFixture&) { Flow().OnArenaPVP(true); }, {}},
      {"ladder rules", [](ScreensFixture& f) { Flow().OnArenaPVP(true); f.Frames(5); Hub().arenaPVPUI->ShowRules(); },
       {"UI Root/LadderPanel/Rules"}},
      {"events", [](ScreensFixture&) { Flow().OnEvents(); }, {"UI Root/Events"}},
  };
  return screens;
}
