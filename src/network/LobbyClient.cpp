/*
 * Keeps the local lobby state and passes its changes to the setup screen that Start looks up.
 * BringMenu fills in the test account and opens that screen, EnteringMatchAccessSequence moves on
 * to hero selection, and ResetToMainMenuState drops the room, players and messages. The screen may
 * be absent, so each use of it is guarded and the state changes go ahead without it.
 */
#include "network/LobbyClient.h"

#include <ctime>

#include "flow/LoadingManager.h"
#include "network/MultiplayerSetupMatch.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

constexpr const char* kLogContext = "LobbyClient";

}  // namespace

void LobbyClient::Reflect(Engine::Reflector& r) {
  r.Field("lobbyServerHost", lobbyServerHost);
  r.Field("lobbyServerPort", lobbyServerPort);
  r.Field("spaceBeforeLowerButtons", spaceBeforeLowerButtons);
}

void LobbyClient::Start() {
  if (started) return;
  if (Engine::GameObject* screen = Engine::GameObject::Find("MultiplayerSetupMatch"))
    multiplayerSetupMatch = screen->GetComponent<MultiplayerSetupMatch>();
}

// An empty optional keeps "no local record" distinct from a real lobby id of 0.
std::optional<uint8_t> LobbyClient::GetLobbyId() const {
  const InternalPlayer* me = mePlayer();
  return me ? std::optional<uint8_t>(me->lobbyId) : std::nullopt;
}

LobbyClient::TeamMember LobbyClient::team() const {
  const InternalPlayer* me = mePlayer();
  return me ? me->team : TeamMember::None;
}

HeroType LobbyClient::selectedHero() const {
  const InternalPlayer* me = mePlayer();
  return me ? me->selectedHero : HeroType::None;
}

// The account id goes to the lobby service, which is absent: it is not kept.
void LobbyClient::StartClient(const std::string& accountId, bool silently) {
  connectSilently = silently;
  isMatchActive = false;
}

void LobbyClient::ResetToMainMenuState() {
  m_lobbyState = LobbyClientState::MainMenu;
  internalPlayers.clear();
  errorFromServer.clear();
  displayHudMessage.clear();
  matchRoomName.clear();
  // The sleep timeout is replaced only when one was saved; otherwise the loading manager keeps its
  // present value.
  if (Engine::PlayerPrefs::HasKey(kScreenTimeoutKey)) LoadingManager::deviceSleepTimeout = Engine::PlayerPrefs::GetInt(kScreenTimeoutKey);
}

void LobbyClient::RemoveOtherClient(uint8_t lobbyId) {
  if (multiplayerSetupMatch) multiplayerSetupMatch->RemoveFromTeam(lobbyId);
  // Erasing an id that is not in the map does nothing, so a repeated removal is harmless here.
  internalPlayers.erase(lobbyId);
}

void LobbyClient::EnteringMatchAccessSequence(const std::string& roomName) {
  if (multiplayerSetupMatch) multiplayerSetupMatch->BringSelectScreen();
  matchRoomName = roomName;
  m_lobbyState = LobbyClientState::MatchAccessSequence;
  errorFromServer.clear();
}

// The state is Validating while the setup screen is brought up and ends at LoginScreen in either
// case. A silent connection or an earlier timeout skips only the screen; the account, rating and
// free matches are still set.
void LobbyClient::BringMenu() {
  MultiplayerSetupMatch::serverTime = std::time(nullptr);
  accountID = kTestAccount;
  if (multiplayerSetupMatch) multiplayerSetupMatch->ChangeAccountID(accountID);
  m_lobbyState = LobbyClientState::Validating;
  eloRating = 0;
  freeMatchesRemaining = kTestFreeMatches;
  if (multiplayerSetupMatch && !connectSilently && !multiplayerSetupMatch->didTimeout)
    multiplayerSetupMatch->BringMultiplayerSetupMatch(kTestMatchPrice, freeMatchesRemaining);
  m_lobbyState = LobbyClientState::LoginScreen;
}

void LobbyClient::UpdateLobbyStatus() { Engine::Debug::Log("TODO: update lobby", kLogContext); }
