/*
 * Each Init stores the component its holder serves and returns the holder itself, so the call can
 * be chained.
 */
#include "network/RemoteCallHolders.h"

#include "network/GameClient.h"
#include "network/LobbyClient.h"
#include "network/PlayerOwner.h"

LobbyClientRPC* LobbyClientRPC::Init(LobbyClient* client) {
  lobby = client;
  return this;
}

GameClientRPC* GameClientRPC::Init(GameClient* client) {
  game = client;
  return this;
}

PlayerRPC* PlayerRPC::Init(PlayerOwner* owner) {
  player = owner;
  return this;
}
