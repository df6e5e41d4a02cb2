#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// The server process's link to the lobby: its options come from the process's arguments, its
// connection status shows in a panel of the debug GUI, and with no lobby service to answer, the
// "Connecting..." status turns "Disconnected" after the restart time. Nothing of it runs in a
// player's game: only the server's opening scene "newServer" holds it.
class LobbyGameServer : public Engine::Behaviour {
 public:
  static constexpr const char* kConnecting = "Connecting...";
  static constexpr const char* kServerScene = "newServer";
  static constexpr const char* kSplashScene = "splashServer";

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Each argument is logged and read by the first option prefix it starts with; a bad number
  // raises std::invalid_argument, leaving the options read before it.
  void GetCommandLineArgs();
  void OnLobbyConnected();
  void OnLobbyDisconnected();
  void OnServerUninitialized();
  void DeregisterActiveMatchserver();
  void ConfirmMatchSpend(const std::string& accountID);
  void SaveMatchResult(const std::string& match_result, int eloBlue, int eloRed);
  Engine::Routine Espere();

  int serverPort = 7201;
  std::string serverIp = "127.0.0.1";
  int lobbyServerPort = 7183;
  std::string lobbyServerHost = "127.0.0.1";
  int interPolationBackTimeMs = 200;
  std::string connectionStatus;
  float timerToRestart = 0;
  float restartTime = 10;

 private:
  bool ReadOption(const std::string& argument);
  int panel_ = -1;
};
