#pragma once

#include <vector>

#include "network/NetSceneObjects.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class NetAttributesController;

// The minion waves of a networked match, on the object "SpawnController", the networked twin of
// SpawnMinion: from the match start and a delay on, it alternates counted time, a scan of the
// minions standing in the scene for ready ones, and the release of a wave when both sides have a
// full wave ready. Placing a released minion is the server's network instantiation, absent here.
// A minion of side 1 is red and of any other side blue, as the unit and the readiness scan have it.
class NetSpawnMinion : public Engine::Behaviour {
 public:
  static constexpr const char* LANE_A = "Lanes/LaneA";
  static constexpr const char* LANE_B = "Lanes/LaneB";
  static constexpr float kCountedSecondsToScan = 7.5f;
  static constexpr int kRedSide = 1;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void OnStartMatch();
  void CreateMinionsMP();
  void EnableSpawn(bool bEnable);
  void DelaySpawn();
  // Places one minion into the current wave; the answer is the minions placed on both sides.
  int PopulaMinion(NetAttributesController* minion);
  void Spawn(NetAttributesController& minion, bool blueSide, int lane, int totalReady);
  void SpawnMP(Engine::GameObject* minionMP, Engine::Vector3 pos, int side, int lane);
  void PopulaTotalMinions();
  void PopulaSpawnPoints();
  void TimerToSpawn();

  std::vector<Engine::Ref<Engine::Transform>> laneA_Blue, laneB_Blue, laneA_Red, laneB_Red;
  Engine::Ref<Engine::GameObject> laneA, laneB;
  Engine::Vector3 spawnPointBlueLaneA, spawnPointBlueLaneB, spawnPointRedLaneA, spawnPointRedLaneB;
  std::vector<Engine::Ref<NetAttributesController>> totalMinions;
  int maxMinions = 10;
  int totalSpawns = 0;
  int totalBlueReady = 0, totalRedReady = 0;
  int cont = 0, contMinions = 0;
  int redMinionsReady = 0, blueMinionsReady = 0;
  bool canSpawn = false, canTimerSpawn = false;
  float timerToSpawn = 0;
  bool doTriggerStay = false;
  bool enableRespawn = true;
  int secondsBeforeInitialMinionInstantiate = 10;
  bool initialInstantiationsDone = false;
  bool isStarted = false;
  int redSideLayer = -1, blueSideLayer = -1;

 private:
  void ResetCounters();
  void ReleaseStep();
  std::vector<Engine::Ref<Engine::Transform>> SpawnPoints(const char* group, size_t slots) const;
  Engine::Vector3 LaneStart(const Engine::GameObject* lane, bool blue) const;
  Engine::Vector3 LaneStartOf(bool blue, int lane) const;
  Engine::Transform* PointOf(bool blue, int lane, int slot) const;

  NetSceneObjects sceneObjects_{"NetSpawnMinion"};
};
