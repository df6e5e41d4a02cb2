#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameClient;
class LobbyClient;
class PlayerOwner;

// The holders of the remote calls of the lobby, the match client, a player and the server. Each
// keeps the component it serves; the receivers are the transport's entry points and do nothing,
// since no transport delivers them in this build.
class LobbyClientRPC : public Engine::Behaviour {
 public:
  LobbyClientRPC* Init(LobbyClient* client);
  void SendPlayerDataClient() {}
  void TeamMemberClient(uint8_t member) {}
  void SelectHeroClient(uint8_t hero) {}
  void SetReadyClient() {}

  Engine::Ref<LobbyClient> lobby;
};

class GameClientRPC : public Engine::Behaviour {
 public:
  GameClientRPC* Init(GameClient* client);
  void PlayerConnectedClient() {}

  Engine::Ref<GameClient> game;
};

class PlayerRPC : public Engine::Behaviour {
 public:
  PlayerRPC* Init(PlayerOwner* owner);

  Engine::Ref<PlayerOwner> player;
};

class ServerRCPs : public Engine::Behaviour {};
