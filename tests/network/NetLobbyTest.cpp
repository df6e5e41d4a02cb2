// The lobby side of the networked mode: the lobby client's local log-in and states, the player
// record, the persistent lobby link, and the game client that starts a match alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "NetFixtures.h"
#include "flow/LoadingManager.h"
#include "network/GameClient.h"
#include "network/HeroTypeConverter.h"
#include "network/LobbyClient.h"
#include "network/MasterServerQZ.h"
#include "network/NetAIStats.h"
#include "network/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace NetTest {
namespace {

// These tests need no match. Each one builds the component it looks at, or a plain PlayerData, on
// top of the bare network fixture and calls it directly.
class NetLobbyTest : public NetworkFixture {};

TEST_F(NetLobbyTest, TheLocalLogInLeavesTheTestAccountWithTenFreeMatchesOnTheLoginScreen) {
  auto* lobby = Engine::GameObject::Create("Lobby Client")->AddComponent<LobbyClient>();
  // The message is sent by name, and without a set-up screen to take over the client stays on the
  // login screen.
  lobby->gameObject()->SendMessage("BringMenu");
  EXPECT_EQ(lobby->GetAccountID(), "test");
  EXPECT_EQ(lobby->freeMatchesRemaining, 10);
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::LoginScreen);
  // Without the player's own lobby record there is no id, team or hero to read.
  EXPECT_FALSE(lobby->GetLobbyId().has_value());
  EXPECT_EQ(lobby->team(), LobbyClient::TeamMember::None);
  EXPECT_EQ(lobby->selectedHero(), HeroType::None);
}

TEST_F(NetLobbyTest, BackToTheMainMenuForgetsTheRoomAndTakesTheStoredSleepTimeOutOnlyWhenThereIsOne) {
  auto* lobby = Engine::GameObject::Create("Lobby Client")->AddComponent<LobbyClient>();
  lobby->EnteringMatchAccessSequence("room7");
  // A player record is added to the room's name and state, so the reset has all three to clear.
  lobby->internalPlayers.emplace(3, LobbyClient::InternalPlayer(3));
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::MatchAccessSequence);
  // 42 is a value that the reset would not produce by itself, so finding it again shows that the
  // setting was left alone.
  LoadingManager::deviceSleepTimeout = 42;
  lobby->ResetToMainMenuState();
  EXPECT_EQ(lobby->lobbyState(), LobbyClient::LobbyClientState::MainMenu);
  EXPECT_TRUE(lobby->matchRoomName.empty());
  EXPECT_TRUE(lobby->internalPlayers.empty());
  EXPECT_EQ(LoadingManager::deviceSleepTimeout, 42) << "no \"lastScreenTimeout\": kept";
  // Once the preference exists, the same reset takes the setting from it: 7 replaces 42.
  Engine::PlayerPrefs::SetInt("lastScreenTimeout", 7);
  lobby->ResetToMainMenuState();
  EXPECT_EQ(LoadingManager::deviceSleepTimeout, 7);
}

TEST_F(NetLobbyTest, TheLobbyLinkIsOneAcrossScenesAndRaisesWhileThereIsNone) {
  // EXPECT_THROW checks only the type of the exception. The inner catch compares the message and
  // must then throw the error on, or the outer check would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          MasterServerQZ::instance();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "MasterServer null instance;");
          throw;
        }
      },
      std::runtime_error);
  auto* first = Engine::GameObject::Create("MasterServer")->AddComponent<MasterServerQZ>();
  // The second object is held through a Ref, which turns false when the object is destroyed. A
  // plain pointer could not be tested after that.
  Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("MasterServer");
  second->AddComponent<MasterServerQZ>();
  // The second link is gone only after a frame has passed, and the first must still be the
  // instance.
  Frames(1);
  EXPECT_FALSE(second) << "a second link removes itself";
  EXPECT_EQ(&MasterServerQZ::instance(), first);
}

TEST_F(NetLobbyTest, APlayersNameIsThePartOfItsAccountIdAfterTheSeparator) {
  // The name is the part that follows the separator "_||||||_" and ends at the next one, so the
  // second case gives "Bo" and not "Bo_||||||_x". An id without a separator is its own name.
  const std::pair<const char*, const char*> cases[] = {
      {"_|#|#|#|#|_id_||||||_Ann", "Ann"}, {"id_||||||_Bo_||||||_x", "Bo"}, {"plain", "plain"}};
  for (const auto& [account, name] : cases) {
    PlayerData player(account, 1, PlayerData::TEAM_COLOR::BLUE, 0);
    EXPECT_EQ(player.GetUserName(), name) << account;
    // Taking the name out must leave the stored account id whole.
    EXPECT_EQ(player.GetAccountID(), account);
  }
}

// The game client is created inside a match scene, where it finds the AIStats object it starts.
// Its tests set up the lobby's static values and the spawn points before they create the client.
class NetGameClientTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
  }
};

TEST_F(NetGameClientTest, ACreatedClientStartsTheMatchAloneOnceOnItsSidesFirstSpawn) {
  // Team, name and spawn point are in place before the client exists, because it connects and
  // starts the match while AddComponent runs; no frame passes before the checks.
  LobbyClient::playerTeam = LobbyClient::TeamMember::Red;
  LobbyClient::playerName = "Ann";
  Engine::GameObject::Create("RedSpawn1")->transform()->SetPosition({4, 0, 9});
  // The capture is opened before the client is created, as the lines it looks for are written
  // during creation.
  Engine::LogCapture log;
  auto* client = Engine::GameObject::Create("GameClient")->AddComponent<GameClient>();
  EXPECT_TRUE(log.Contains("GAME CLIENT"));
  EXPECT_TRUE(log.Contains("GameClient: ConnectToGameServer;"));
  EXPECT_EQ(log.Count("startmatch"), 1);
  EXPECT_EQ(client->team, "RedSide");
  EXPECT_EQ(client->playerName, "Ann");
  EXPECT_EQ(client->hero, HeroTypeConverter::kOwnerTemplate);
  // The 9 is the z of "RedSpawn1", so the client took the first spawn point of the side chosen in
  // the lobby.
  EXPECT_EQ(client->spawnPosition.z, 9);
  auto* stats = Engine::GameObject::Find("AIStats")->GetComponent<NetAIStats>();
  EXPECT_TRUE(stats->matchStarted);
  // A second start must neither log again nor count the player twice.
  client->StartMatch();
  EXPECT_EQ(log.Count("startmatch"), 1);
  EXPECT_EQ(client->totalConnectedPlayers, 1);
}

TEST_F(NetGameClientTest, EveryHeroTakesTheOneNetworkTemplateAndNoneTakesNone) {
  // Two different heroes give the same template name, while None keeps a name of its own and gets
  // no template.
  EXPECT_EQ(HeroTypeConverter::Convert(HeroType::Orc), "01OrcNetOwner");
  EXPECT_EQ(HeroTypeConverter::Convert(HeroType::Barbarian), "01OrcNetOwner");
  EXPECT_EQ(HeroTypeConverter::Convert(HeroType::None), "none");
}

TEST_F(NetGameClientTest, ALostConnectionWithoutAPopupGoesBackToTheMenu) {
  auto* client = Engine::GameObject::Create("GameClient")->AddComponent<GameClient>();
  LoadingManager& loading = LoadingManager::Ensure();
  // The scene has no popup to show the loss, so the event itself has to choose the menu as the
  // level to load.
  client->DisconnectionEvent();
  EXPECT_EQ(loading.levelToLoad(), "MainMenu_03");
}

}  // namespace
}  // namespace NetTest
