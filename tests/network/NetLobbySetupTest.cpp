// The networked set-up screens of the menu: the lobby panel the local log-in brings in, the
// promotion cards and their prices, the search clock, the connection time-out, the countdown to
// the match, the random hero draw and the held hero icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NetFixtures.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/LanguageTables.h"
#include "localization/Strings.h"
#include "menus/HeroStatsPopUp.h"
#include "network/LobbyClient.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerLobbyState.h"
#include "network/MultiplayerPurchaseTemplate.h"
#include "network/MultiplayerSelectTeam.h"
#include "network/MultiplayerSetupMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UITexture.h"
#include "support/TempFolder.h"

namespace NetTest {
namespace {

using Type = Engine::InputEvent::Type;

Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent->transform());
}

Engine::SpriteText* Label(Engine::GameObject* parent, const std::string& name) {
  return Child(parent, name)->AddComponent<Engine::SpriteText>();
}

// A panel manager with its named child panels.
Engine::UIPanelManager* Panels(Engine::GameObject* parent, const std::string& name, std::vector<std::string> panels) {
  Engine::GameObject* object = Child(parent, name);
  for (const std::string& panel : panels) Child(object, panel);
  return object->AddComponent<Engine::UIPanelManager>();
}

HeroStatsPtr Hero(const std::string& name, int gold, int crystals, bool playable) {
  auto hero = std::make_shared<HeroStats>();
  hero->sName = hero->displayName = name;
  hero->gold = gold;
  hero->crystals = crystals;
  hero->playable = playable;
  return hero;
}

// The menu scene's networked screens as the set-up reads them: the "Menu" panel manager holding
// the set-up controller, its panel managers and labels, a hero row template of four framed icons,
// the lobby panel with its promotion list and card templates, the team panel, the lobby client and
// the hero stats popup; the English texts and a fresh profile under a temporary preference folder.
class NetLobbySetupTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path().string()));
    Profile::Create();
    LanguageTables::English().load();
    Engine::GameObject* object = Engine::GameObject::Create("MultiplayerSetupMatch");
    setup = object->AddComponent<MultiplayerSetupMatch>();
    lobby = Engine::GameObject::Create("Lobby Client")->AddComponent<LobbyClient>();
    Engine::GameObject* menu = Engine::GameObject::Create("Menu");
    Child(menu, "MainMenu");
    Child(menu, "MultiplayerSetupMatch");
    menu->AddComponent<Engine::UIPanelManager>();
    setup->menuPanelManager = menu->GetComponent<Engine::UIPanelManager>();
    setup->multiplayerPanelManager = Panels(object, "Screens", {"01LobbyScreen", "02SelectScreen"});
    setup->pickUpPanelManager = Panels(object, "PickUp", {"01SelectTeamPanel", "02SetupHeroPanel"});
    setup->setupHeroPanelManager = Panels(object, "SetupHero", {"01SelectHeroPanel", "02SelectSkinPanel"});
    for (auto [label, name] : {std::pair{&setup->searchingMatchText, "Searching"}, {&setup->timeRemaning, "TimeRemaining"},
                               {&setup->listNameText, "ListName"}, {&setup->inviteText, "Invite"},
                               {&setup->gold, "Gold"}, {&setup->lobbyCrystals, "Crystals"}})
      *label = Label(object, name);
    setup->readyButton = Child(object, "Ready");
    setup->heroIconScrollList = Child(object, "HeroList")->AddComponent<Engine::UIScrollList>();
    setup->heroIconTemplate = RowTemplate(object);
    setup->timeoutTimerLimit = 60;
    setup->timeoutTeamTimerLimit = 10;
    MakeLobbyPanel(object);
    MakeTeamPanel(object);
    popup = Engine::GameObject::Create("HeroStatsPopUp")->AddComponent<HeroStatsPopUp>();
    // The components start, then the single-match card the lobby panel made.
    Frames(2);
  }
  void TearDown() override {
    Profile::Destroy();
    Engine::PlayerPrefs::Close();
    NetworkFixture::TearDown();
  }

  Engine::GameObject* RowTemplate(Engine::GameObject* parent) {
    Engine::GameObject* row = Child(parent, "RowTemplate");
    auto* icons = row->AddComponent<MultiplayerHeroIconTemplate>();
    for (int i = 0; i < MultiplayerHeroIconTemplate::kPlaces; ++i) {
      Engine::GameObject* frame = Child(row, "Frame" + std::to_string(i));
      icons->icon.emplace_back(Child(frame, "Icon")->AddComponent<Engine::UITexture>());
      icons->locked.emplace_back(Child(frame, "Lock")->transform());
      icons->blackScreen.emplace_back(Child(frame, "Taken")->transform());
      icons->explanationMark.emplace_back(Child(frame, "Free")->transform());
    }
    row->SetActive(false);
    return row;
  }
  Engine::GameObject* CardTemplate(Engine::GameObject* parent, const std::string& name, MultiplayerPurchaseTemplate::KIND kind) {
    Engine::GameObject* card = Child(parent, name);
    auto* purchase = card->AddComponent<MultiplayerPurchaseTemplate>();
    purchase->kind = kind;
    purchase->titleText = Label(card, "Title");
    purchase->price = Label(card, "Price");
    card->SetActive(false);
    return card;
  }
  void MakeLobbyPanel(Engine::GameObject* parent) {
    Engine::GameObject* panel = Child(parent, "Lobby");
    lobbyState = panel->AddComponent<MultiplayerLobbyState>();
    lobbyState->promotionList = Child(panel, "PromotionList")->AddComponent<Engine::UIScrollList>();
    lobbyState->oneMatch = CardTemplate(panel, "OneMatch", MultiplayerPurchaseTemplate::KIND::SINGLE_MATCH);
    lobbyState->heroCardTemplate = CardTemplate(panel, "HeroCard", MultiplayerPurchaseTemplate::KIND::HERO_CARD);
    lobbyState->informationText = Label(panel, "Information");
    lobbyState->playNowBtn = Child(panel, "PlayNow")->transform();
    lobbyState->inviteBtn = Child(panel, "Invite")->transform();
    setup->lobbyState = lobbyState;
  }
  void MakeTeamPanel(Engine::GameObject* parent) {
    Engine::GameObject* panel = Child(parent, "Teams");
    team = panel->AddComponent<MultiplayerSelectTeam>();
    for (int i = 0; i < 6; ++i) team->waitingPlayers.emplace_back(Label(Child(panel, "Waiting" + std::to_string(i)), "Name"));
    for (int i = 0; i < 3; ++i) {
      team->bluePlayers.emplace_back(Label(Child(panel, "Blue" + std::to_string(i)), "Name"));
      team->redPlayers.emplace_back(Label(Child(panel, "Red" + std::to_string(i)), "Name"));
    }
    setup->multiplayerSelectTeam = team;
  }

  Profile& store() const { return *Profile::instance(); }
  void Purse(int gold, int crystals) const {
    store().Save(SaveKey::GOLD, gold, true);
    store().Save(SaveKey::CRYSTALS, crystals, true);
  }
  // The hero list as the catalogue hands it over, one card record per hero.
  std::vector<HeroStatsPtr> ListHeroes(const std::vector<HeroStatsPtr>& heroes) {
    for (const HeroStatsPtr& hero : heroes) setup->AddHeroStatsToList(hero, hero);
    setup->CreateList();
    return heroes;
  }
  MultiplayerPurchaseTemplate* PromotionCard(int index) const {
    Engine::GameObject* item = lobbyState->promotionList->GetItem(index);
    return item ? item->GetComponent<MultiplayerPurchaseTemplate>() : nullptr;
  }
  float Now() const { return Engine::Time::time(); }

  const TestSupport::TempFolder folder{"brightmarch-net-lobby"};
  LobbyClient* lobby = nullptr;
  MultiplayerSetupMatch* setup = nullptr;
  MultiplayerLobbyState* lobbyState = nullptr;
  MultiplayerSelectTeam* team = nullptr;
  HeroStatsPopUp* popup = nullptr;
};

TEST_F(NetLobbySetupTest, TheLocalLogInBringsTheLobbyWithTenFreeMatchesAndDropsTheSingleMatchCard) {
  ASSERT_EQ(lobbyState->promotionList->Count(), 1) << "the panel starts with the single-match card";
  EXPECT_EQ(PromotionCard(0)->titleText->Text(), Strings::MENU_MULTIPLAYER_SINGLE_MATCH.str());
  lobby->gameObject()->SendMessage("BringMenu");
  EXPECT_EQ(store().RestoreString(SaveKey::MULTIPLAYER_CURRENT_ACCOUNT_ID), "test");
  EXPECT_EQ(setup->crystalsPrice, 10);
  EXPECT_EQ(lobbyState->matchState, MultiplayerLobbyState::STATE::FREE_MATCHES);
  EXPECT_EQ(lobbyState->informationText->Text(), "Free matches available: 10");
  ASSERT_TRUE(setup->menuPanelManager->CurrentPanel());
  EXPECT_EQ(setup->menuPanelManager->CurrentPanel()->name(), "MultiplayerSetupMatch");
  Frames(1);
  EXPECT_EQ(lobbyState->promotionList->Count(), 0);

  // Without free matches the buttons hide; the card once gone is not offered again.
  setup->BringMultiplayerSetupMatch(10, 0);
  EXPECT_EQ(lobbyState->matchState, MultiplayerLobbyState::STATE::NO_MATCHES);
  EXPECT_EQ(lobbyState->informationText->Text(), "");
  EXPECT_EQ(lobbyState->playNowBtn->localPosition().z, -2000);
}

TEST_F(NetLobbySetupTest, AHeroCardShowsThePriceItCharges) {
  Purse(2000, 60);
  ListHeroes({Hero("Gold", 1500, 0, false), Hero("Crystal", 0, 50, false), Hero("Both", 1500, 50, false), Hero("Owned", 1500, 0, true)});
  ASSERT_EQ(lobbyState->promotionList->Count(), 4) << "the single-match card and one card per hero the player lacks";
  const std::pair<int, const char*> prices[] = {
      {1, "[#F6B502]1500  [#FFFFFF]#"}, {2, "[#F6B502]50  [#FFFFFF]@"}, {3, "[#F6B502]50  [#FFFFFF]@"}};
  for (const auto& [card, price] : prices) EXPECT_EQ(PromotionCard(card)->price->Text(), price) << card;

  MultiplayerPurchaseTemplate* both = PromotionCard(3);
  const HeroStatsPtr hero = both->myHeroStats;
  both->gameObject()->SendMessage("BuyHero");
  EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 10);
  EXPECT_EQ(store().RestoreInt(SaveKey::GOLD), 2000);
  EXPECT_EQ(store().RestoreInt("Both" + std::string(SaveKey::HERO_UNLOCKED)), 1);
  ASSERT_TRUE(hero->myIconTemplate);
  EXPECT_TRUE(hero->myIconTemplate->boughtHero[hero->myIconTemplateIndex]);
  EXPECT_EQ(setup->lobbyCrystals->Text(), "10");

  // Too few crystals for the next: nothing charged, nothing unlocked.
  PromotionCard(2)->BuyHero();
  EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 10);
  EXPECT_NE(store().RestoreInt("Crystal" + std::string(SaveKey::HERO_UNLOCKED)), 1);
}

TEST_F(NetLobbySetupTest, FiveHeroesMakeTwoRowsFromTheLastHeroAndTheShortRowLosesItsEmptyFrames) {
  const auto heroes = ListHeroes({Hero("A", 0, 0, true), Hero("B", 0, 0, true), Hero("C", 0, 0, true), Hero("D", 0, 0, true),
                                  Hero("E", 0, 0, false)});
  ASSERT_EQ(setup->heroIconScrollList->Count(), 2);
  EXPECT_EQ(heroes[4]->myIconTemplateIndex, 0) << "the last hero opens the first row";
  EXPECT_EQ(heroes[0]->myIconTemplate->gameObject(), setup->heroIconScrollList->GetItem(1));
  Engine::Transform* shortRow = setup->heroIconScrollList->GetItem(1)->transform();
  EXPECT_EQ(shortRow->childCount(), 1);
  EXPECT_FALSE(heroes[4]->myIconTemplate->boughtHero[0]) << "a hero the player lacks stays locked";
  EXPECT_TRUE(heroes[3]->myIconTemplate->boughtHero[1]);
}

TEST_F(NetLobbySetupTest, TheSearchClockCountsMinutesAndSecondsAndASecondPressIsIgnored) {
  setup->SetupMultiplayer();
  setup->SetupMultiplayer();
  ASSERT_TRUE(FramesUntil([&] { return setup->searchingTime >= 61; }, 61 * 60 + 120));
  EXPECT_EQ(setup->searchingMatchText->Text(), Strings::MULTIPLAYER_SEARCH_MATCH.str() + "01:01");
  EXPECT_EQ(setup->searchingTime, 61) << "one clock";
  const std::pair<double, const char*> clocks[] = {{3599, "59:59"}, {3600, "00:00"}, {3661, "01:01"}};
  for (const auto& [seconds, text] : clocks) EXPECT_EQ(MultiplayerSetupMatch::SearchClock(seconds), text) << seconds;
  setup->CancelWaiting();
  EXPECT_FALSE(setup->searchingMatch);
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::MainMenu);
}

TEST_F(NetLobbySetupTest, WithoutALobbyAnswerTheConnectionTimesOutTwentyFourSecondsAfterStarting) {
  const float started = Now();
  setup->StartClient("_|#|#|#|#|_1_||||||_Ann");
  ASSERT_TRUE(FramesUntil([&] { return setup->didTimeout; }, 30 * 60));
  EXPECT_NEAR(Now() - started, 24, 0.05);
  EXPECT_FALSE(setup->timeoutRunning);
  // Once timed out, the local log-in leaves the lobby panel away.
  lobby->BringMenu();
  EXPECT_EQ(setup->menuPanelManager->CurrentPanel(), nullptr);
}

TEST_F(NetLobbySetupTest, JoiningASideRoundsTheCountdownAndANegativeTimeLeavesItAlone) {
  setup->ResetMultiplayer();
  setup->UpdatePlayerData(4);
  setup->AddToTeam(4, PlayerData::TEAM_COLOR::BLUE, -1, 60, 10);
  EXPECT_EQ(setup->timeoutTimer, MultiplayerSetupMatch::kNoCountdown);
  EXPECT_FALSE(setup->timeoutCounterStarted);
  EXPECT_EQ(team->GetBluePlayersCount(), 1);
  EXPECT_EQ(setup->playersDataDict[0]->MyIndexTeam, 0);

  setup->AddToTeam(4, PlayerData::TEAM_COLOR::RED, 29.5f, 60.4f, 10.6f);
  EXPECT_EQ(setup->timeoutTimer, 29) << "30, and the first tick runs at once";
  EXPECT_EQ(setup->timeoutTimerLimit, 60);
  EXPECT_EQ(setup->timeoutTeamTimerLimit, 11);
  EXPECT_EQ(team->GetBluePlayersCount(), 0);
  EXPECT_EQ(team->GetRedPlayersCount(), 1);
  EXPECT_TRUE(setup->timeoutPaused) << "one red and no blue player";
  EXPECT_EQ(setup->timeRemaning->Text(), Strings::MULTIPLAYER_PAUSED.str());
}

TEST_F(NetLobbySetupTest, AtZeroTheGameStartsAndTheReadyStepRunsTwiceASecondApart) {
  ListHeroes({Hero("Only", 0, 0, true)});
  setup->ResetMultiplayer();
  setup->BringSelectScreen();
  ASSERT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::PICKUP_TEAM);
  setup->timeoutTimer = 2;
  setup->timeoutTimerLimit = setup->timeoutTeamTimerLimit = 0;
  setup->timeoutCounterStarted = true;
  setup->Invoke("UpdateMatchMakingTime", 1);
  ASSERT_TRUE(FramesUntil([&] { return !setup->timeoutCounterStarted; }, 4 * 60));
  const float zero = Now();
  EXPECT_EQ(setup->timeRemaning->Text(), Strings::MULTIPLAYER_GAME_STARTING.str());
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO);
  ASSERT_TRUE(FramesUntil([&] { return setup->multiplayerStep != MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO; }, 3 * 60));
  EXPECT_NEAR(Now() - zero, 1, 0.05);
  EXPECT_EQ(setup->selectedHero->sName, "Only") << "the second press draws the one hero";
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_SKIN);
}

TEST_F(NetLobbySetupTest, TheRandomDrawEndsWithNoHeroWhenEveryHeroIsTaken) {
  const auto heroes = ListHeroes({Hero("A", 0, 0, true), Hero("B", 0, 0, true)});
  for (const HeroStatsPtr& hero : heroes) hero->myIconTemplate->SetHeroUnavailable(hero->myIconTemplateIndex);
  std::vector<std::string> lines;
  const int listener = Engine::Debug::AddListener([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  setup->multiplayerStep = MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO;
  setup->ReadyButton();
  Engine::Debug::RemoveListener(listener);
  EXPECT_EQ(setup->selectedHero, nullptr);
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("no hero left to draw") != std::string::npos; }), 1);

  // A teammate leaves: the next draw takes the hero freed.
  heroes[1]->myIconTemplate->SetHeroAvailable(heroes[1]->myIconTemplateIndex);
  setup->heroRandom = true;
  setup->HeroNotAvailable();
  EXPECT_EQ(setup->selectedHero, heroes[1]);
}

TEST_F(NetLobbySetupTest, AHeldIconOpensTheStatsPopupOnceAtOneSecondAndSelectsNothing) {
  const auto heroes = ListHeroes({Hero("Held", 0, 0, true)});
  MultiplayerHeroIconTemplate* row = heroes[0]->myIconTemplate.get();
  popup->gameObject()->SetActive(false);
  QueueFrame({Mouse(Type::MouseDown, {10, 10})});
  Frames(1);
  row->SelectHero(0);
  const float pressed = Now();
  ASSERT_TRUE(FramesUntil([&] { return popup->gameObject()->activeSelf(); }, 2 * 60));
  EXPECT_NEAR(Now() - pressed, 1, 0.05);
  EXPECT_EQ(popup->myHeroStats, heroes[0]);
  popup->gameObject()->SetActive(false);
  QueueFrame({Mouse(Type::MouseUp, {10, 10})});
  Frames(2);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "opened once";
  EXPECT_FALSE(setup->heroSelected);

  // A tap picks an owned hero; one the player lacks opens its popup instead.
  const auto tap = [&] {
    QueueFrame({Mouse(Type::MouseDown, {10, 10})});
    Frames(1);
    row->SelectHero(0);
    QueueFrame({Mouse(Type::MouseUp, {10, 10})});
    Frames(2);
  };
  tap();
  EXPECT_EQ(setup->selectedHero, heroes[0]);
  row->boughtHero[0] = false;
  tap();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace NetTest
