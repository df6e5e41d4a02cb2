#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class AttributesController;
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The minion waves of a map, on the object "SpawnController". Waves take parked, ready minions
// from the pool the bootstrap made, put them on their lane's spawn points and wake them with
// "Spawn"; a dead minion's graph parks it and marks it ready again, so the pool lasts the match.
class SpawnMinion : public Engine::Behaviour {
 public:
  static constexpr const char* LANE_A = "Lanes/LaneA";
  static constexpr const char* LANE_B = "Lanes/LaneB";
  static constexpr const char* SPAWN_POINTS_LANE_BLUE_A = "SpawnPoints/LaneBlueA";
  static constexpr const char* SPAWN_POINTS_LANE_BLUE_B = "SpawnPoints/LaneBlueB";
  static constexpr const char* SPAWN_POINTS_LANE_RED_A = "SpawnPoints/LaneRedA";
  static constexpr const char* SPAWN_POINTS_LANE_RED_B = "SpawnPoints/LaneRedB";
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr Engine::Vector3 kParkPosition{10000, -10000, 10000};
  static constexpr float kFirstWaveAfter = 5;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  int maxMinions() const { return m_maxMinions; }
  void SetMaxMinions(int value);
  void EnableSpawn(bool bEnable);
  void PopulaMinion(int eachSideSpawnCount);
  void Spawn(AttributesController& minion, bool blueSide, int lane, int totalReady);
  void PopulaSpawnPoints();

  float m_spawnDelay = 30;
  std::vector<Engine::Ref<Engine::Transform>> laneA_Red, laneA_Blue, laneB_Red, laneB_Blue;
  Engine::Ref<Engine::GameObject> laneA, laneB;
  int totalRedReady = 0, totalBlueReady = 0;
  std::vector<Engine::Ref<AttributesController>> totalMinions;
  bool canSpawn = false;
  bool canTimerSpawn = false;
  float timerToSpawn = 0;
  int redSideLayer = 0, blueSideLayer = 0;
  int totalSpawns = 0;
  Engine::Vector3 spawnPointRedLaneA, spawnPointRedLaneB, spawnPointBlueLaneA, spawnPointBlueLaneB;
  bool enableSpawn = true;

 private:
  std::vector<Engine::Ref<Engine::Transform>> SpawnPoints(const char* group) const;
  Engine::Vector3 FirstWaypoint(const Engine::GameObject* lane, bool blue) const;
  void TakePool();
  // The first ready red and blue minions of the pool, scanned with full-width indices (an arena
  // pool may hold more than a byte can count).
  void FindReady(AttributesController*& red, AttributesController*& blue) const;
  const std::vector<Engine::Ref<Engine::Transform>>& Points(bool blue, int lane) const;

  int m_maxMinions = 0;
};
