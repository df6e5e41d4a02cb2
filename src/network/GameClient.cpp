/*
 * Starts a match for one local player from the lobby's static choices, and reacts to a lost
 * connection. Awake either returns to the menu or calls ConnectToGameServer, which copies the
 * lobby's values before StartMatch, because the team string picks the counter and the spawn point
 * there. OnDisable stores the player's name for a later Awake to read.
 */
#include "network/GameClient.h"

#include "config/DateTimeBinding.h"
#include "core/DateTime.h"
#include "flow/LoadingManager.h"
#include "localization/Strings.h"
#include "menus/ConfirmationAction.h"
#include "menus/PopUpManager.h"
#include "network/GameServer.h"
#include "network/HeroTypeConverter.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "network/LobbyClient.h"
#include "network/NetAIStats.h"
#include "network/RemoteCallHolders.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

constexpr const char* kLogContext = "GameClient";

}  // namespace

void GameClient::Awake() {
  Engine::Debug::Log("GAME CLIENT", kLogContext);
  // Only the default for a device with no stored name; the clock's ticks plus a small random
  // number make a repeat unlikely.
  const std::string guest =
      "Guest" + std::to_string(Vantiry::DateTime::DeviceUtcNow().ticks() + Engine::Random::Range(1, 100));
  playerName = Engine::PlayerPrefs::GetString(kPlayerNameKey, guest);
  const KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
  if (!overlay) Engine::Debug::Log("no networked loading overlay: the game was not in the background", kLogContext);
  if (overlay && overlay->GameBackgrounded) Engine::SceneManager::LoadScene(kMenuScene);
  else ConnectToGameServer();
  // The flag is static and outlives the scene, so a new client clears it; left set, a later lost
  // connection would skip its message.
  isQuitingMatch = false;
}

void GameClient::OnDisable() {
  Engine::Debug::Log("GameClient: OnDisable", kLogContext);
  Engine::PlayerPrefs::SetString(kPlayerNameKey, playerName);
  if (m_rpc) Engine::Object::Destroy(m_rpc.get());
}

void GameClient::ConnectToGameServer() {
  Engine::Debug::Log("GameClient: ConnectToGameServer;", kLogContext);
  // Replaces the name Awake has just read, so OnDisable stores the lobby's name.
  playerName = LobbyClient::playerName;
  // Any side but Blue becomes red. StartMatch compares against the same "BlueSide" text, so the
  // two must stay equal.
  team = LobbyClient::playerTeam == LobbyClient::TeamMember::Blue ? "BlueSide" : "RedSide";
  hero = HeroTypeConverter::Convert(LobbyClient::heroIndex);
  skinIndex = LobbyClient::SkinIndex;
  StartMatch();
}

void GameClient::StartMatch() {
  if (match_started) return;
  Engine::Debug::Log("startmatch", kLogContext);
  match_started = true;
  if (NetAIStats* stats = GameServer::SceneStatistics("GameClient")) stats->OnStartMatch();
  GameServer::ScaleStructures(0);
  ++totalConnectedPlayers;
  const bool blue = team == "BlueSide";
  // Counting up before use makes the first number 1: a lone blue player looks for "BlueSpawn1".
  const int count = blue ? ++connectedBluePlayers : ++connectedRedPlayers;
  const std::string spawn = (blue ? "BlueSpawn" : "RedSpawn") + std::to_string(count);
  if (Engine::GameObject* place = Engine::GameObject::Find(spawn)) spawnPosition = place->transform()->position();
  else Engine::Debug::Log("no spawn point " + spawn + " for the player's hero yet", kLogContext);
}

void GameClient::DisconnectionEvent() {
  if (DateTimeBinding* binding = DateTimeBinding::instance()) binding->showMessage = true;
  LoadingManager* loading = LoadingManager::instance();
  PopUpManager* popups = PopUpManager::hasInstance() ? PopUpManager::instance() : nullptr;
  // The message's action is built on the loading manager's object, so both managers are needed
  // here. A deliberate quit, or a lack of popups, goes straight to the menu instead.
  if (!isQuitingMatch && loading && popups) {
    Engine::Debug::Log("QUITING MATCH False", kLogContext);
    popups->ShowMessageWithAction(Strings::MENU_MULTIPLAYER_LOST_CONNECTION.str(),
                                  ConfirmationAction(loading->gameObject(), "OnDisconnectedFromServer", "",
                                                     Strings::MENU_MULTIPLAYER_LOST_CONNECTION.str()));
  } else if (loading) {
    loading->SetLoadingLevel(kMenuScene, false, false, false, false);
  } else {
    Engine::Debug::LogWarning("lost connection without a loading manager: staying in the scene", kLogContext);
  }
}
