/*
 * Starts a networked match once and scales the scene's structures to the player count.
 * SetTotalPlayers sets the expected number and a long timer, and CheckTotalPlayers sets a short
 * one when that number has spawned. Both timers lead to StartMatch, where match_started lets only
 * the first through. The scaling and the statistics lookup are static because GameClient uses them
 * without a server object.
 */
#include "network/GameServer.h"

#include <algorithm>
#include <cmath>

#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr const char* kLogContext = "GameServer";

}  // namespace

void GameServer::Reflect(Engine::Reflector& r) {
  r.Field("gameName", gameName);
  r.Field("port", port);
  r.Field("maxConnections", maxConnections);
  r.Field("simulatedChanceOfPacketLoss", simulatedChanceOfPacketLoss);
  r.Field("latencyAddition", latencyAddition);
  r.Field("SpawnTag", SpawnTag);
  r.Field("proxyPrefab", proxyPrefab);
  r.Field("ownerPrefab", ownerPrefab);
  r.Field("creatorPrefab", creatorPrefab);
}

void GameServer::Awake() {
  totalPlayersToConnect = 0;
  level = Engine::SceneManager::GetActiveScene().name();
  // Each search starts again on the shortened name until no match is left: "newServer" becomes
  // "new".
  for (size_t at = level.find("Server"); at != std::string::npos; at = level.find("Server")) level.erase(at, 6);
  Engine::Debug::Log("Total Connected Players = " + std::to_string(totalConnectedPlayers), kLogContext);
}

void GameServer::SetTotalPlayers(int total, int blue, int red) {
  totalPlayersToConnect = total;
  eloBlue = blue;
  eloRed = red;
  // The upper limit on the wait: the match starts after this time even if some players have not
  // spawned.
  Invoke("StartMatch", kWaitForPlayersSeconds);
}

void GameServer::CheckTotalPlayers(int blue, int red) {
  spawnedBlue += blue;
  spawnedRed += red;
  // The arguments are increments, not totals. With 6 expected, (2, 2) followed by (1, 1) reaches
  // the sum and sets the short timer.
  if (spawnedBlue + spawnedRed == totalPlayersToConnect) Invoke("StartMatch", kAllSpawnedSeconds);
}

// Whole-number division drops an odd player: 5 gives 5 / 2 - 1 = 1. With 0 or 1 player the -1 is
// raised to 0, as the result serves as an index.
int GameServer::TeamSizeIndex(int connectedPlayers) { return std::max(connectedPlayers / 2 - 1, 0); }

NetAIStats* GameServer::SceneStatistics(const char* caller) {
  NetAIStats* stats = Engine::GameObject::FindObjectOfType<NetAIStats>();
  if (!stats) Engine::Debug::LogWarning(std::string(caller) + ": no match statistics to start the clock of", kLogContext);
  return stats;
}

void GameServer::ScaleStructures(int index) {
  for (Engine::GameObject* tower : Engine::GameObject::FindGameObjectsWithTag("Tower")) {
    if (auto* unit = tower->GetComponent<NetAttributesController>()) unit->SetTowerAttributes(index);
  }
  for (Engine::GameObject* base : Engine::GameObject::FindGameObjectsWithTag("Nexus")) {
    if (auto* unit = base->GetComponent<NetAttributesController>()) unit->SetSourceAttributes(index);
  }
}

void GameServer::StartMatch() {
  if (match_started) return;
  match_started = true;
  // The other timer may still be pending when the first one fires.
  CancelInvoke("StartMatch");
  if (NetAIStats* stats = SceneStatistics("GameServer")) stats->OnStartMatch();
  ScaleStructures(TeamSizeIndex(totalConnectedPlayers));
  Invoke("CheckTeamDisconnection", kDisconnectionCheckSeconds);
}

void GameServer::CheckTeamDisconnection() {
  if (totalConnectedPlayers >= 1) return;
  CancelInvoke("StartMatch");
  Invoke("Disconnect", 1);
  Engine::Debug::Log("Disconnecting: " + std::to_string(totalConnectedPlayers), kLogContext);
}

void GameServer::UpdatePlayerReferences() {
  for (const auto& [unit, account] : playerReferences) {
    // An entry whose unit no longer exists is passed over.
    if (unit) unit->SetAccountID(account);
  }
}

// The sector formula's last case would turn a hue of 360 magenta: the hue goes round to 0 first.
Engine::Color GameServer::HSVToRGB(float h, float s, float v) {
  if (s == 0) return {v, v, v, 1};
  // The inner fmod can be negative, so a full turn is added before the second: -30 becomes 330,
  // which is 5.5 sectors.
  const float hue = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float sector = std::floor(hue);
  const float f = hue - sector;
  // For hue 90 with s and v at 1, the sector is 1 and f is 0.5, so p is 0, q is 0.5 and the colour
  // is (0.5, 1, 0).
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (static_cast<int>(sector)) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}
