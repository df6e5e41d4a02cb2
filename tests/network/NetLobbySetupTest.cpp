// The networked set-up screens of the menu: the lobby panel the local log-in brings in, the
// promotion cards and their prices, the search clock, the connection time-out, the countdown to
// the match, the random hero draw and the held hero icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LobbyScreensFixture.h"
#include "flow/LoadingManager.h"
#include "localization/Strings.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerSetupMatch.h"
#include "platform/base/Log.h"

namespace NetTest {
namespace {

using Type = Engine::InputEvent::Type;

// The tests work on the screens that LobbyScreensFixture builds: the lobby state with its
// promotion cards, the set-up match with its hero and skin lists, the team panel and the hero
// popup. They call the same methods the buttons and the lobby client call, let frames pass for
// timers and removals, and then read texts, positions and stored values. Several tests set the
// step or the countdown directly, to begin in the middle of the sequence from team to hero, skin
// and ready.
class NetLobbySetupTest : public LobbyScreensFixture {};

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
  // The card's removal is checked one frame after the lobby panel came in, not in the same frame.
  Frames(1);
  EXPECT_EQ(lobbyState->promotionList->Count(), 0);

  // Without free matches the buttons hide; the card once gone is not offered again.
  setup->BringMultiplayerSetupMatch(10, 0);
  EXPECT_EQ(lobbyState->matchState, MultiplayerLobbyState::STATE::NO_MATCHES);
  EXPECT_EQ(lobbyState->informationText->Text(), "");
  // Hidden elements are moved to z -2000 instead of being deactivated, so the tests judge
  // visibility by the local position.
  EXPECT_EQ(lobbyState->playNowBtn->localPosition().z, -2000);
}

TEST_F(NetLobbySetupTest, AHeroCardShowsThePriceItCharges) {
  // The purse holds 2000 gold and 60 crystals. That pays for any one of the heroes below, but not
  // for two that cost 50 crystals each.
  Purse(2000, 60);
  // Card 0 is the single-match card, so the heroes follow as cards 1 to 3 in list order, and
  // "Owned" gets none. "Both" has a price in gold and one in crystals; its card shows the 50
  // crystals, and those are what the purchase must take.
  ListHeroes({Hero("Gold", 1500, 0, false), Hero("Crystal", 0, 50, false), Hero("Both", 1500, 50, false), Hero("Owned", 1500, 0, true)});
  ASSERT_EQ(lobbyState->promotionList->Count(), 4) << "the single-match card and one card per hero the player lacks";
  const std::pair<int, const char*> prices[] = {
      {1, "[#F6B502]1500  [#FFFFFF]#"}, {2, "[#F6B502]50  [#FFFFFF]@"}, {3, "[#F6B502]50  [#FFFFFF]@"}};
  for (const auto& [card, price] : prices) EXPECT_EQ(PromotionCard(card)->price->Text(), price) << card;

  MultiplayerPurchaseTemplate* both = PromotionCard(3);
  // The hero is held by its own pointer before the purchase, so the checks afterwards do not have
  // to go through a card that has been sold.
  const HeroStatsPtr hero = both->myHeroStats;
  both->gameObject()->SendMessage("BuyHero");
  // 60 crystals less 50 leave 10, and the gold stays at 2000 because only one of the two prices is
  // charged.
  EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 10);
  EXPECT_EQ(store().RestoreInt(SaveKey::GOLD), 2000);
  EXPECT_EQ(store().RestoreInt("Both" + std::string(SaveKey::HERO_UNLOCKED)), 1);
  ASSERT_TRUE(hero->myIconTemplate);
  // The purchase must also reach the hero's icon, whose row keeps one flag for each place.
  EXPECT_TRUE(hero->myIconTemplate->boughtHero[hero->myIconTemplateIndex]);
  EXPECT_EQ(setup->lobbyCrystals->Text(), "10");

  // Too few crystals for the next: nothing charged, nothing unlocked.
  PromotionCard(2)->BuyHero();
  EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 10);
  // The check is for "not 1" rather than for 0, because the key of a hero that was never bought
  // need not have been stored.
  EXPECT_NE(store().RestoreInt("Crystal" + std::string(SaveKey::HERO_UNLOCKED)), 1);
}

TEST_F(NetLobbySetupTest, FiveHeroesMakeTwoRowsFromTheLastHeroAndTheShortRowLosesItsEmptyFrames) {
  // Rows hold four icons and are filled from the end of the list: E, D, C and B take places 0 to 3
  // of the first row, and A is alone in the second.
  const auto heroes = ListHeroes({Hero("A", 0, 0, true), Hero("B", 0, 0, true), Hero("C", 0, 0, true), Hero("D", 0, 0, true),
                                  Hero("E", 0, 0, false)});
  ASSERT_EQ(setup->heroIconScrollList->Count(), 2);
  EXPECT_EQ(heroes[4]->myIconTemplateIndex, 0) << "the last hero opens the first row";
  EXPECT_EQ(heroes[0]->myIconTemplate->gameObject(), setup->heroIconScrollList->GetItem(1));
  Engine::Transform* shortRow = setup->heroIconScrollList->GetItem(1)->transform();
  // The second row keeps the one frame that A uses; its three unused frames must be gone and not
  // just empty.
  EXPECT_EQ(shortRow->childCount(), 1);
  EXPECT_FALSE(heroes[4]->myIconTemplate->boughtHero[0]) << "a hero the player lacks stays locked";
  EXPECT_TRUE(heroes[3]->myIconTemplate->boughtHero[1]);
}

TEST_F(NetLobbySetupTest, TheSearchClockCountsMinutesAndSecondsAndASecondPressIsIgnored) {
  setup->SetupMultiplayer();
  // The second call comes while the first search is running and must not start another clock.
  setup->SetupMultiplayer();
  // The limit allows 61 seconds at 60 frames a second and 120 frames to spare.
  ASSERT_TRUE(FramesUntil([&] { return setup->searchingTime >= 61; }, 61 * 60 + 120));
  EXPECT_EQ(setup->searchingMatchText->Text(), Strings::MULTIPLAYER_SEARCH_MATCH.str() + "01:01");
  // Two clocks ticking together would step from 60 to 62, so reading exactly 61 shows that only
  // one runs.
  EXPECT_EQ(setup->searchingTime, 61) << "one clock";
  // The clock shows no hours and its minutes start again after 59: 3600 s reads 00:00, and 3661 s
  // reads 01:01, the same as 61 s.
  const std::pair<double, const char*> clocks[] = {{3599, "59:59"}, {3600, "00:00"}, {3661, "01:01"}};
  for (const auto& [seconds, text] : clocks) EXPECT_EQ(MultiplayerSetupMatch::SearchClock(seconds), text) << seconds;
  // Cancelling ends the search on the panel and also takes the lobby client back to its main menu
  // state.
  setup->CancelWaiting();
  EXPECT_FALSE(setup->searchingMatch);
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::MainMenu);
}

TEST_F(NetLobbySetupTest, WithoutALobbyAnswerTheConnectionTimesOutTwentyFourSecondsAfterStarting) {
  const float started = Now();
  setup->StartClient("_|#|#|#|#|_1_||||||_Ann");
  // The wait is bounded at 30 s, a little beyond the expected 24, so a time-out that never comes
  // fails here instead of hanging.
  ASSERT_TRUE(FramesUntil([&] { return setup->didTimeout; }, 30 * 60));
  EXPECT_NEAR(Now() - started, 24, 0.05);
  EXPECT_FALSE(setup->timeoutRunning);
  // Once timed out, the local log-in leaves the lobby panel away.
  lobby->BringMenu();
  EXPECT_EQ(setup->menuPanelManager->CurrentPanel(), nullptr);
}

TEST_F(NetLobbySetupTest, JoiningASideRoundsTheCountdownAndANegativeTimeLeavesItAlone) {
  setup->ResetMultiplayer();
  // The player is registered first and takes slot 0; AddToTeam then works on that record.
  setup->UpdatePlayerData(4);
  // The time of -1 means no countdown is handed over. The timer keeps kNoCountdown and no counter
  // starts, although the two limits of 60 and 10 are valid numbers.
  setup->AddToTeam(4, PlayerData::TEAM_COLOR::BLUE, -1, 60, 10);
  EXPECT_EQ(setup->timeoutTimer, MultiplayerSetupMatch::kNoCountdown);
  EXPECT_FALSE(setup->timeoutCounterStarted);
  EXPECT_EQ(team->GetBluePlayersCount(), 1);
  EXPECT_EQ(setup->playersDataDict[0]->MyIndexTeam, 0);

  // The same player now joins the other side, with a real time. The three times are rounded to
  // whole seconds: 29.5 to 30, 60.4 to 60 and 10.6 to 11.
  setup->AddToTeam(4, PlayerData::TEAM_COLOR::RED, 29.5f, 60.4f, 10.6f);
  EXPECT_EQ(setup->timeoutTimer, 29) << "30, and the first tick runs at once";
  EXPECT_EQ(setup->timeoutTimerLimit, 60);
  EXPECT_EQ(setup->timeoutTeamTimerLimit, 11);
  // Changing sides must take the player off blue as well as add it to red, or it would be counted
  // twice.
  EXPECT_EQ(team->GetBluePlayersCount(), 0);
  EXPECT_EQ(team->GetRedPlayersCount(), 1);
  EXPECT_TRUE(setup->timeoutPaused) << "one red and no blue player";
  EXPECT_EQ(setup->timeRemaning->Text(), Strings::MULTIPLAYER_PAUSED.str());
}

TEST_F(NetLobbySetupTest, APlayerWhoLeavesFreesTheSideButKeepsTheSlotAndAFullRoomTakesNoOneMore) {
  setup->ResetMultiplayer();
  // Ids 1 to 6 fill slots 0 to 5, so each slot holds its own number plus one. Id 7 finds no slot
  // and must not overwrite one.
  for (uint8_t id = 1; id <= 6; ++id) setup->UpdatePlayerData(id);
  setup->UpdatePlayerData(7);
  for (const auto& [slot, record] : setup->playersDataDict) EXPECT_EQ(record->lobbyId, slot + 1) << "a full room takes no one more";
  // Player 2 sits in slot 1 but is the first to join blue, so it takes place 0 there. Places on a
  // side are counted apart from the slots.
  setup->AddToTeam(2, PlayerData::TEAM_COLOR::BLUE, -1, -1, -1);
  EXPECT_EQ(team->bluePlayers[0]->Text(), "test");
  EXPECT_EQ(team->bluePlayersParent[0]->localPosition().z, -1);

  // The lobby client reports the player gone: the side empties, the slot keeps its id.
  lobby->RemoveOtherClient(2);
  EXPECT_EQ(team->GetBluePlayersCount(), 0);
  EXPECT_EQ(team->bluePlayersParent[0]->localPosition().z, -2000);
  EXPECT_EQ(setup->playersDataDict[1]->lobbyId, 2);
  // The record returns to no team while its id remains. For that reason player 8, who arrives
  // next, is not given the slot.
  EXPECT_EQ(setup->playersDataDict[1]->TeamColor, PlayerData::TEAM_COLOR::NONE);
  EXPECT_EQ(team->waitingPlayers[1]->Text(), Strings::MULTIPLAYER_PLAYERNAME_WAITING.str());
  setup->UpdatePlayerData(8);
  EXPECT_EQ(setup->playersDataDict[1]->lobbyId, 2) << "not a free slot";
  lobby->RemoveOtherClient(42);
  EXPECT_EQ(team->waitingPlayers[0]->Text(), "test") << "an unknown id changes no record";
}

TEST_F(NetLobbySetupTest, AtZeroTheGameStartsAndTheReadyStepRunsTwiceASecondApart) {
  // With a single hero in the list, the random draw further down can have only one result.
  ListHeroes({Hero("Only", 0, 0, true)});
  setup->ResetMultiplayer();
  setup->BringSelectScreen();
  ASSERT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::PICKUP_TEAM);
  // The countdown is set by hand to 2 with its first tick one second away, so it reaches zero well
  // within the four seconds allowed below.
  setup->timeoutTimer = 2;
  setup->timeoutTimerLimit = setup->timeoutTeamTimerLimit = 0;
  setup->timeoutCounterStarted = true;
  setup->Invoke("UpdateMatchMakingTime", 1);
  ASSERT_TRUE(FramesUntil([&] { return !setup->timeoutCounterStarted; }, 4 * 60));
  const float zero = Now();
  EXPECT_EQ(setup->timeRemaning->Text(), Strings::MULTIPLAYER_GAME_STARTING.str());
  // Reaching zero presses ready once, which leads from the team step to the hero step. The second
  // press, a second later, finds no hero chosen, so it draws one and goes on to the skins.
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO);
  ASSERT_TRUE(FramesUntil([&] { return setup->multiplayerStep != MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO; }, 3 * 60));
  EXPECT_NEAR(Now() - zero, 1, 0.05);
  EXPECT_EQ(setup->selectedHero->sName, "Only") << "the second press draws the one hero";
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_SKIN);
}

TEST_F(NetLobbySetupTest, TheSkinStepSelectsTheFirstSkinForTheMatchAndALaterSelectMakesThePlayerReady) {
  Purse(0, 100);
  const HeroStatsPtr hero = Hero("Skinned", 0, 0, true);
  Engine::GameObject* skins = Engine::GameObject::Create("SkinnedSkins");
  for (int i = 0; i < 2; ++i) {
    Child(skins, "Skin" + std::to_string(i));
    HeroStats::SkinEntry entry;
    entry.intIndex = i;
    entry.skinID = "skinned_" + std::to_string(i);
    entry.price = 30;
    // Skin 0 is free and skin 1 is not, so the hero begins with one skin it can use and one that
    // has to be bought.
    entry.isFree = i == 0;
    hero->skins.push_back(entry);
  }
  hero->skinList = skins;
  ListHeroes({hero});
  // The reference is taken before the steps run, and the checks below read from it what the set-up
  // screen wrote for the match.
  LoadingManager& loading = LoadingManager::Ensure();
  // The step is set directly, which skips the choice of a team.
  setup->multiplayerStep = MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO;
  setup->SelectHero(hero);
  setup->ReadyButton();
  ASSERT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_SKIN);
  EXPECT_EQ(setup->skinScrollList->Count(), 2);
  EXPECT_EQ(loading.multiplayerCharacterChosen, "Skinned");
  EXPECT_EQ(loading.multiplayerSkinChosen, "skinned_0");
  // Entering the skin step has selected the first skin by itself, without making the player ready.
  // The flag tells the next selection to do that.
  EXPECT_TRUE(setup->autoReady);

  // The second skin, not owned, offers itself for crystals; bought, it is selected and the next
  // select press is the ready one.
  setup->UpdateSnappedSkinCard(1);
  EXPECT_EQ(setup->skinBtnBuy->localPosition().z, 0);
  EXPECT_EQ(setup->skinBtnCrystal->localPosition().z, -1);
  EXPECT_EQ(setup->skinBtnPrice->Text(), "30");
  // One press does three things: it charges 30 of the 100 crystals, selects the skin and, because
  // autoReady is set, makes the player ready.
  setup->SkinBtnBuy();
  EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 70);
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::READY);
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::Ready);
  EXPECT_EQ(loading.multiplayerSkinChosen, "skinned_1");
  EXPECT_EQ(LobbyClient::SkinIndex, 1);
  EXPECT_EQ(setup->skinBtnSelected->localPosition().z, 0);

  // Back in the skin step the list is kept as it is.
  setup->BringSkinScreen();
  // Filling the list again without clearing it would give 4 entries.
  EXPECT_EQ(setup->skinScrollList->Count(), 2);
}

TEST_F(NetLobbySetupTest, TheRandomDrawEndsWithNoHeroWhenEveryHeroIsTaken) {
  const auto heroes = ListHeroes({Hero("A", 0, 0, true), Hero("B", 0, 0, true)});
  // Both heroes are owned but marked as taken in their icons, so ownership alone must not make
  // them eligible for the draw.
  for (const HeroStatsPtr& hero : heroes) hero->myIconTemplate->SetHeroUnavailable(hero->myIconTemplateIndex);
  std::vector<std::string> lines;
  const int listener = Engine::Debug::AddListener([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  setup->multiplayerStep = MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO;
  setup->ReadyButton();
  // The listener writes into the local vector by reference, so it is removed as soon as the draw
  // is done and before the vector goes away.
  Engine::Debug::RemoveListener(listener);
  EXPECT_EQ(setup->selectedHero, nullptr);
  EXPECT_EQ(setup->multiplayerStep, MultiplayerSetupMatch::MULTIPLAYER_STEPS::SELECT_HERO);
  // Exactly one line is expected: the draw gives up after it has found no hero and does not try
  // again and again.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("no hero left to draw") != std::string::npos; }), 1);

  // A teammate leaves: the next draw takes the hero freed.
  heroes[1]->myIconTemplate->SetHeroAvailable(heroes[1]->myIconTemplateIndex);
  setup->heroRandom = true;
  // With heroRandom set, the refusal of a hero leads to a new draw. B is the only free hero, so
  // the result is certain.
  setup->HeroNotAvailable();
  EXPECT_EQ(setup->selectedHero, heroes[1]);
}

TEST_F(NetLobbySetupTest, AHeldIconOpensTheStatsPopupOnceAtOneSecondAndSelectsNothing) {
  const auto heroes = ListHeroes({Hero("Held", 0, 0, true)});
  MultiplayerHeroIconTemplate* row = heroes[0]->myIconTemplate.get();
  // The popup is hidden first, so finding it active later can only mean that the hold opened it.
  popup->gameObject()->SetActive(false);
  // The button goes down a frame before SelectHero is called, because the icon tells a hold from a
  // tap by whether the pointer is still pressed.
  QueueFrame({Mouse(Type::MouseDown, {10, 10})});
  Frames(1);
  row->SelectHero(0);
  const float pressed = Now();
  ASSERT_TRUE(FramesUntil([&] { return popup->gameObject()->activeSelf(); }, 2 * 60));
  EXPECT_NEAR(Now() - pressed, 1, 0.05);
  EXPECT_EQ(popup->myHeroStats, heroes[0]);
  // It is hidden again while the button is still down. If the release opened it a second time, the
  // next check would see it.
  popup->gameObject()->SetActive(false);
  QueueFrame({Mouse(Type::MouseUp, {10, 10})});
  Frames(2);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "opened once";
  EXPECT_FALSE(setup->heroSelected);

  // A tap picks an owned hero; one the player lacks opens its popup instead.
  const auto tap = [&] {
    // The release follows within a few frames, far short of the one second that makes a hold.
    QueueFrame({Mouse(Type::MouseDown, {10, 10})});
    Frames(1);
    row->SelectHero(0);
    QueueFrame({Mouse(Type::MouseUp, {10, 10})});
    Frames(2);
  };
  tap();
  EXPECT_EQ(setup->selectedHero, heroes[0]);
  // Clearing the flag turns the same icon into that of a hero the player lacks, so the same tap
  // now takes the other path.
  row->boughtHero[0] = false;
  tap();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace NetTest
