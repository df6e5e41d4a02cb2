#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/HeroType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

class LobbyClientRPC;
class MultiplayerSetupMatch;

// The player's side of the networked lobby: log-in, queue, match room, team, hero, skin and ready,
// and the other players of the room. The lobby service is absent, so every operation that would
// talk to it is empty; the local test log-in (BringMenu) lets the lobby screens run with the test
// account "test". The static members carry the player's choices into the networked match.
class LobbyClient : public Engine::Behaviour {
 public:
  enum class LobbyClientState : uint8_t {
    Connecting = 0,
    ConnectionFailed = 1,
    Validating = 2,
    LoginScreen = 3,
    WaitingForLoginOK = 4,
    MainMenu = 5,
    FormGroup = 6,
    QueuedToMatch = 7,
    CancelingQueue = 8,
    MatchAccessSequence = 9,
    CharacterSelection = 10,
    Ready = 11,
    ConnectingToGameServer = 12,
    Leaderboard = 13,
    Profile = 14,
    Database = 15
  };
  enum class TeamMember : uint8_t { None = 0, Blue = 1, Red = 2 };
  struct InternalPlayer {
    explicit InternalPlayer(uint8_t id) : lobbyId(id) {}
    HeroType selectedHero = HeroType::None;
    TeamMember team = TeamMember::None;
    bool ready = false;
    uint8_t lobbyId = 0;
  };

  static constexpr int MAX_SELECTABLE_HEROES = 8;
  static constexpr const char* GAME_CENTER_PREFIX = "gc_";
  static constexpr const char* OPENFEINT_PREFIX = "of_";
  static constexpr int AccountSystemPrefixLength = 3;
  static constexpr const char* kTestAccount = "test";
  static constexpr int kTestFreeMatches = 10;
  static constexpr int kTestMatchPrice = 10;
  static constexpr const char* kScreenTimeoutKey = "lastScreenTimeout";

  static inline std::string gameServerHostName;
  static inline int gameServerPort = 0;
  static inline std::string playerName;
  static inline int SkinIndex = 0;
  static inline TeamMember playerTeam = TeamMember::None;
  static inline HeroType heroIndex = HeroType::Orc;
  static inline bool isMatchActive = true;
  static inline int maxPlayersPerTeam = 3;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  const std::string& GetAccountID() const { return accountID; }
  // The local player's lobby record: none in this build, so its id, team and hero answer none.
  const InternalPlayer* mePlayer() const { return nullptr; }
  std::optional<uint8_t> GetLobbyId() const;
  TeamMember team() const;
  HeroType selectedHero() const;
  LobbyClientState lobbyState() const { return m_lobbyState; }

  void StartClient(const std::string& accountId, bool silently);
  void PlayNow() { m_lobbyState = LobbyClientState::QueuedToMatch; }
  void SetReady() { m_lobbyState = LobbyClientState::Ready; }
  void SetCharacterSelection() { m_lobbyState = LobbyClientState::CharacterSelection; }
  void SelectSkin(int index) { SkinIndex = index; }
  void QuitServer() { ResetToMainMenuState(); }
  void ResetToMainMenuState();
  void RemoveOtherClient(uint8_t lobbyId);
  void EnteringMatchAccessSequence(const std::string& roomName);
  // The local test log-in; called by name.
  void BringMenu();
  void UpdateLobbyStatus();
  void InviteGroup(const std::string& sendInvites) {}
  void QueuePlayNow() {}
  void TryToFindMatchServer() {}
  void ForceDisconnect() {}
  void JoinBlueTeam() {}
  void JoinRedTeam() {}
  void SwichToBlueTeam() {}
  void SwitchToRedTeam() {}
  void SelectHero(HeroType hero) {}
  void UpdateExpireDate(double seconds) {}
  void OnApplicationPause(bool paused) {}

  bool started = false;
  std::string lobbyServerHost = "127.0.0.1";
  int lobbyServerPort = 7183;
  std::string connectionStatus, errorFromServer, displayHudMessage;
  LobbyClientState m_lobbyState = LobbyClientState::Connecting;
  std::string accountID;
  std::string invites;
  std::string matchRoomName;
  int eloRating = 0;
  int freeMatchesRemaining = 0;
  int spaceBeforeLowerButtons = 60;
  std::map<uint8_t, InternalPlayer> internalPlayers;
  Engine::Ref<MultiplayerSetupMatch> multiplayerSetupMatch;
  Engine::Ref<LobbyClientRPC> m_rpc;
  bool connected = false, connectSilently = false, forceDisconnect = false;
};
