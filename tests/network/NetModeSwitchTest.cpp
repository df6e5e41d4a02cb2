// What the single-player flow does for the networked mode: the loading manager's networked
// entry, its hand-over to the networked overlay and the overlay's end, the lost connection, and
// the calls of the hero catalogue, the older hero card, the hero stats popup and the options'
// log-in, each made only with the mode's switch on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LobbyScreensFixture.h"
#include "NetFixtures.h"
#include "ScopedMultiplayerSwitch.h"
#include "config/HeroInformation.h"
#include "config/HeroSelectionTemplate.h"
#include "flow/LoadingManager.h"
#include "menus/GUIButtonState.h"
#include "menus/OlderHeroCard.h"
#include "menus/Options.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/NetAIStats.h"
#include "network/PlayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UILabel.h"

namespace NetTest {
namespace {

// No match is made here, unlike in the fixtures of the match tests, so a test that needs one gets
// it by loading the match scene.
class NetModeSwitchTest : public NetworkFixture {};

// Blue players are numbered from 0 and red from 3, while the last argument starts from 0 on both
// sides. With more than three blue players the numbers would run into red's. The nickname is the
// part after the marker.
std::vector<std::shared_ptr<PlayerData>> Players(int blue, int red) {
  std::vector<std::shared_ptr<PlayerData>> players;
  for (int i = 0; i < blue; ++i) players.push_back(std::make_shared<PlayerData>("b_||||||_Blue" + std::to_string(i), i, PlayerData::TEAM_COLOR::BLUE, i));
  for (int i = 0; i < red; ++i) players.push_back(std::make_shared<PlayerData>("r_||||||_Red" + std::to_string(i), 3 + i, PlayerData::TEAM_COLOR::RED, i));
  return players;
}

TEST_F(NetModeSwitchTest, TheNetworkedLoadGoesThroughItsOverlayWhichTheMatchStartTakesAway) {
  LoadingManager& loading = LoadingManager::Ensure();
  loading.SetLoadingMultiplayerLevel("NetworkTestMatch", true, Players(3, 1));
  EXPECT_EQ(loading.players.size(), 4u);
  // The load advances with the frames, so each stage is waited for: first the overlay, then the
  // match scene, then the overlay's end.
  ASSERT_TRUE(FramesUntil([] { return KeepOnSceneMultiplayer::instance.get() != nullptr; }, 600)) << "no networked overlay";
  KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
  // The third blue entry is active because the list holds three blue players, and its label shows
  // the nickname without the account part before it.
  EXPECT_TRUE(overlay->bluePlayers[2]->activeSelf());
  EXPECT_EQ(overlay->bluePlayersName[2]->text(), "Blue2");
  ASSERT_TRUE(FramesUntil([] { return Engine::SceneManager::GetSceneByName("NetworkTestMatch").isLoaded(); }, 600));
  // The game client starts the match, whose start dismisses the loading and with it the overlay.
  ASSERT_TRUE(FramesUntil([] { return !KeepOnSceneMultiplayer::instance; }, 600)) << "the overlay outlived the start";
  EXPECT_TRUE(Engine::GameObject::Find("AIStats")->GetComponent<NetAIStats>()->matchStarted);
}

TEST_F(NetModeSwitchTest, TheLargerTeamPlacesBothListsAtItsPivot) {
  // The networked load asks for the heroes to be shown; the frames that would carry it on do not run.
  LoadingManager& loading = LoadingManager::Ensure();
  loading.SetLoadingMultiplayerLevel("NetworkTestMatch", true, {});
  const std::pair<int, const char*> cases[] = {{1, "Pivot1"}, {2, "Pivot2"}, {3, "Pivot3"}};
  for (const auto& [players, pivot] : cases) {
    // Red always has one player, so blue's count is the size of the larger team in all three
    // cases.
    loading.players = Players(players, 1);
    auto* object = Engine::GameObject::Create("Overlay");
    // The object stays inactive until the group and the pivots are assigned, so the overlay does
    // not start with those fields empty.
    object->SetActive(false);
    auto* overlay = object->AddComponent<KeepOnSceneMultiplayer>();
    overlay->teamsGroup = Engine::GameObject::Create("Teams", object->transform())->transform();
    overlay->pivot1 = Engine::GameObject::Create("Pivot1")->transform();
    overlay->pivot2 = Engine::GameObject::Create("Pivot2")->transform();
    overlay->pivot3 = Engine::GameObject::Create("Pivot3")->transform();
    // The three pivots lie at 0, -60 and -120, so the group's position tells which one was used.
    overlay->pivot2->SetPosition({-60, 0, 0});
    overlay->pivot3->SetPosition({-120, 0, 0});
    object->SetActive(true);
    overlay->Adjust();
    const Engine::Transform* expected = players == 3 ? overlay->pivot3.get() : players == 2 ? overlay->pivot2.get() : overlay->pivot1.get();
    EXPECT_EQ(overlay->teamsGroup->position().x, expected->position().x) << pivot;
    // The overlay is removed at once, so the next case does not start with two of them.
    Engine::Object::DestroyImmediate(object);
  }
}

TEST_F(NetModeSwitchTest, ALostConnectionsPopupSendsThePlayerBackToTheMenu) {
  LoadingManager& loading = LoadingManager::Ensure();
  // The engine's disconnect message is sent by name to the loading manager's object, so no real
  // connection is needed.
  loading.gameObject()->SendMessage("OnDisconnectedFromServer");
  EXPECT_EQ(loading.levelToLoad(), "MainMenu_03");
}


// The lobby screens with the single-player side that calls them: the hero catalogue's older list,
// an older hero card with its state button, the hero stats popup and the options' log-in.
class NetModeSwitchMenusTest : public LobbyScreensFixture {
 protected:
  // An older hero card showing the record, its state button started (a hero not owned is for sale).
  GUIButtonState* OlderCard(const HeroStatsPtr& hero) {
    // The state button is attached to the card before the hero is set, because setting the hero is
    // what brings the button to its state.
    Engine::GameObject* card = Engine::GameObject::Create("OlderCard");
    auto* older = card->AddComponent<OlderHeroCard>();
    auto* button = Child(Child(card, "Buttons"), "State")->AddComponent<GUIButtonState>();
    button->controllerClass = GUIButtonState::ControllerKind::HERO;
    older->buttonState = button;
    older->SetHero(hero);
    return button;
  }
  // The numbers are the price in gold and the price in crystals, and the flag says whether the
  // hero is owned. Three of the five are not owned: "Gold", "Crystal" and "Cheap".
  static std::vector<HeroStatsPtr> Records() {
    return {Hero("Gold", 500, 0, false), Hero("Free", 0, 0, true), Hero("Crystal", 0, 40, false), Hero("Cheap", 100, 0, false),
            Hero("Owned", 0, 0, true)};
  }
};

TEST_F(NetModeSwitchMenusTest, SwitchedOnTheCatalogueHandsEveryCardToTheLobbyAndBuildsItsRowsOnce) {
  const std::vector<HeroStatsPtr> records = Records();
  {
    // The inner block ends the switched-off mode before the switched-on one begins. The checks in
    // it also show that the lobby's lists start out empty.
    ScopedMultiplayerSwitch mode(false);
    const auto cards = HeroInformation::CreateOlderHeroList(records);
    ASSERT_EQ(cards.size(), records.size());
    EXPECT_TRUE(setup->heroStatList.empty());
    EXPECT_EQ(setup->heroIconScrollList->Count(), 0);
    EXPECT_EQ(lobbyState->promotionList->Count(), 1) << "the single-match card alone";
  }
  ScopedMultiplayerSwitch mode(true);
  const auto cards = HeroInformation::CreateOlderHeroList(records);
  ASSERT_EQ(setup->heroStatList.size(), cards.size()) << "one call per listed card";
  for (size_t i = 0; i < cards.size(); ++i) {
    // The two lobby lists run in parallel: at the same index one holds the shared record and the
    // other the card's working copy.
    EXPECT_EQ(setup->heroStatList[i], records[i]) << i;
    EXPECT_EQ(setup->singlePlayerheroStatList[i], cards[i]->myHeroStats) << "the card's working copy beside its record";
    EXPECT_TRUE(cards[i]->myHeroStats->myIconTemplate) << "every hero is in a row";
  }
  EXPECT_EQ(setup->heroIconScrollList->Count(), 2) << "five heroes, rows of four, built once";
  // The list holds the single-match card plus one card each for the three heroes not owned.
  EXPECT_EQ(lobbyState->promotionList->Count(), 4) << "a purchase card for each hero not owned";
}

TEST_F(NetModeSwitchMenusTest, AHeroBoughtOnTheOlderCardDropsItsPurchaseCardOnlyWithTheSwitchOn) {
  // The gold covers two purchases at 500, one for each pass, which is why the purse is checked for
  // 0 after the loop.
  Purse(1000, 0);
  for (const bool on : {true, false}) {
    ScopedMultiplayerSwitch mode(on);
    const HeroStatsPtr record = Hero(on ? "Bought" : "Kept", 500, 0, false);
    // Switched off the catalogue hands nothing over: the lobby's lists are filled as it would.
    const auto cards = HeroInformation::CreateOlderHeroList({record});
    const HeroStatsPtr copy = cards.at(0)->myHeroStats;
    if (!on) {
      // The hero has to be in the lobby's list before CreateList builds the rows and purchase
      // cards from it.
      setup->AddHeroStatsToList(record, copy);
      setup->CreateList();
    }
    ASSERT_TRUE(copy->cardHeroMultiplayerTemplate) << on;
    // The count is taken right before the purchase, so cards that an earlier pass left in the list
    // do not disturb the comparison.
    const int listed = lobbyState->promotionList->Count();
    OlderCard(copy)->ChangeState();
    // The purchase is saved under the hero's name in both modes. The switch decides only whether
    // the lobby is told of it.
    EXPECT_EQ(store().RestoreInt(record->sName + SaveKey::HERO_UNLOCKED), 1) << on;
    EXPECT_EQ(lobbyState->promotionList->Count(), on ? listed - 1 : listed) << on;
    EXPECT_EQ(copy->myIconTemplate->boughtHero[copy->myIconTemplateIndex], on) << on;
  }
  EXPECT_EQ(store().RestoreInt(SaveKey::GOLD), 0);
}

TEST_F(NetModeSwitchMenusTest, AHeroBoughtInTheStatsPopupShowsInItsLobbyRowAndPurseOnlyWithTheSwitchOn) {
  for (const bool on : {true, false}) {
    // The purse is refilled for each pass, so both purchases end at 100 - 40 = 60 crystals.
    Purse(0, 100);
    ScopedMultiplayerSwitch mode(on);
    const HeroStatsPtr hero = Hero(on ? "Bought" : "Kept", 0, 40, false);
    setup->AddHeroStatsToList(hero, hero);
    setup->CreateList();
    // The label is cleared first, so "60" can only have been written by the purchase, and an empty
    // text shows that the lobby was left alone.
    setup->lobbyCrystals->SetText("");
    popup->Start();
    popup->BringIn(hero, hero);
    popup->BuyHero();
    EXPECT_EQ(store().RestoreInt(SaveKey::CRYSTALS), 60) << on;
    EXPECT_EQ(hero->myIconTemplate->boughtHero[hero->myIconTemplateIndex], on) << on;
    EXPECT_EQ(setup->lobbyCrystals->Text(), on ? "60" : "") << on;
  }
}

TEST_F(NetModeSwitchMenusTest, TheLogInShowsTheStoredNicknameAndCutsATypedOneToTenLetters) {
  // The stored account holds a lobby id and, after its last marker, the nickname "Old" that the
  // log-in field should show.
  store().Save(SaveKey::MULTIPLAYER_CURRENT_ACCOUNT_ID, "_|#|#|#|#|_12.5_7_||||||_Old", true);
  Engine::GameObject* object = Engine::GameObject::Create("OptionsAnchor");
  auto* options = object->AddComponent<Options>();
  options->loginPopUp = Child(object, "Login")->transform();
  options->nicknameFieldText = Child(object, "Field")->AddComponent<Engine::UILabel>();
  Frames(1);
  options->ShowLogin();
  EXPECT_EQ(options->loginPopUp->position(), Engine::Vector3(0, 0, -180));
  EXPECT_EQ(options->nicknameFieldText->text(), "Old");

  options->EnterNickname();
  Engine::InputEvent typed;
  typed.type = Engine::InputEvent::Type::Text;
  // Typing adds to the nickname already there: "OldAdventurer" has 13 letters, and the first ten
  // are "OldAdventu".
  typed.text = "Adventurer";
  Engine::InputEvent enter;
  enter.type = Engine::InputEvent::Type::KeyDown;
  enter.key = Engine::KeyCode::Return;
  // The text comes one frame ahead of the Return key, so the letters are in before the entry is
  // closed.
  QueueFrame({typed});
  QueueFrame({enter});
  Frames(3);
  EXPECT_FALSE(options->keyboard);
  EXPECT_EQ(options->inputName, "OldAdventu");
  EXPECT_EQ(options->nicknameFieldText->text(), "OldAdventu");

  options->StartClientMultiplayer();
  // The lobby id from the stored account is kept and just the nickname after the marker is
  // replaced.
  EXPECT_EQ(options->current_full_account_ID, "_|#|#|#|#|_12.5_7_||||||_OldAdventu");
  // The log-in popup is closed by moving it far out of view.
  EXPECT_EQ(options->loginPopUp->position(), Engine::Vector3(-3000, -3000, -3000));
}

TEST(NetModeSwitchLoginTest, TheAccountIdKeepsAStoredLobbyIdAndTakesTheNewNickname) {
  // An account that begins with the lobby's marker keeps its id. An empty one, or one of another
  // kind, gets a new id made of the two numbers put together: 3.25 with six decimals followed by
  // 4242 gives "3.2500004242".
  const struct {
    const char* stored;
    const char* expected;
  } cases[] = {{"_|#|#|#|#|_12.5_7_||||||_Old", "_|#|#|#|#|_12.5_7_||||||_Ann"},
               {"", "_|#|#|#|#|_3.2500004242_||||||_Ann"},
               {"gc_player_||||||_Old", "_|#|#|#|#|_3.2500004242_||||||_Ann"}};
  for (const auto& c : cases) EXPECT_EQ(Options::ComposeAccountId(c.stored, "Ann", 3.25, 4242), c.expected) << c.stored;
}

}  // namespace
}  // namespace NetTest
