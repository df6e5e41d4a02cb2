#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameClientRPC;

// The player's side of a networked match: it takes the player's name, side, hero and skin from the
// lobby client and, with no transport to connect through, starts the match alone as soon as it is
// created (unless the game went to the background during the loading); a lost connection sends
// the player back to the menu.
class GameClient : public Engine::Behaviour {
 public:
  static constexpr const char* kPlayerNameKey = "playerName";
  static constexpr const char* kMenuScene = "MainMenu_03";
  static inline bool isQuitingMatch = false;

  void Awake() override;
  void OnDisable() override;

  void ConnectToGameServer();
  // Once: a second call does nothing.
  void StartMatch();
  // The transport's call on a lost connection.
  void DisconnectionEvent();
  uint8_t connectedPlayers() const { return 0; }
  void Connect(const std::string& host, int port, const std::string& name, const std::string& side) {}

  std::string hero;
  int skinIndex = 0;
  std::string team;
  std::string playerName;
  int connectedBluePlayers = 0, connectedRedPlayers = 0, totalConnectedPlayers = 0;
  std::string currentDisconnectionMode;
  Engine::Ref<GameClientRPC> m_rpc;
  bool match_started = false;
  // Where the transport would create the player's networked hero.
  Engine::Vector3 spawnPosition;
};
