#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

class NetAIStats;
class NetAttributesController;

// The game server of a networked match, on the server's opening scene "newServer": it waits for
// the players the lobby announced, starts the match, scales towers and bases to the number of
// players and keeps the match information text. No player ever connects in this build (the
// transport is absent), so it waits in vain unless a test stands in for the lobby.
class GameServer : public Engine::Behaviour {
 public:
  static constexpr const char* kPostMarker = "_#$POST$#_";
  static constexpr const char* kLeaversMarker = "_#$LEAVERS$#_";
  static constexpr float kWaitForPlayersSeconds = 60;
  static constexpr float kAllSpawnedSeconds = 2;
  static constexpr float kDisconnectionCheckSeconds = 8;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override {}

  void SetTotalPlayers(int total, int eloBlue, int eloRed);
  void CheckTotalPlayers(int blue, int red);
  // Once: a second call does nothing.
  void StartMatch();
  void CheckTeamDisconnection();
  void Disconnect() { totalConnectedPlayers = 10; }
  void UpdatePlayerReferences();
  const std::string& Match_Info() const { return match_info; }
  void SetMatch_Info(std::string info) { match_info = std::move(info); }
  void SetMatchStart(const std::string& start_info) { match_info = start_info; }
  void SetPostMatchResults(const std::string& post_info) { match_info += kPostMarker + post_info; }
  void OnServerInitialized() {}

  // 0, 0, 0 to 1 player, 1 to 3, 2 from 4 on: half the players less one, at least 0.
  static int TeamSizeIndex(int connectedPlayers);
  // Index 0 to the towers and bases, or the team-size index on the server.
  static void ScaleStructures(int index);
  // The match statistics of the scene; null (logged) when there are none.
  static NetAIStats* SceneStatistics(const char* caller);
  static void LogInfo(const std::string& info) {}
  // Hue in degrees (360 is 0 again), saturation and value 0 to 1; opaque.
  static Engine::Color HSVToRGB(float h, float s, float v);

  std::string gameName = "Brightmarch";
  int port = 7100;
  int maxConnections = 6;
  float simulatedChanceOfPacketLoss = 0, latencyAddition = 0;
  std::string SpawnTag;
  std::vector<Engine::TemplateRef> proxyPrefab, ownerPrefab, creatorPrefab;
  std::string level;
  std::string team;
  int connectedBluePlayers = 0, connectedRedPlayers = 0, totalConnectedPlayers = 0;
  int eloBlue = 1000, eloRed = 1000;
  std::vector<std::pair<Engine::Ref<NetAttributesController>, std::string>> playerReferences;
  int totalPlayersToConnect = 0;
  bool match_started = false;
  int spawnedBlue = 0, spawnedRed = 0;
  std::string match_info;
  std::string connections_info = kLeaversMarker;
};
