#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// The minion waves of a map, on the object "SpawnController". The bootstrap sets `maxMinions`
// to its pool size once; until a wave takes them, pooled minions wait at the park point with
// their graphs held, so that the two sides parked together do not fight there.
class SpawnMinion : public Engine::Behaviour {
 public:
  static constexpr Engine::Vector3 kParkPosition{10000, -10000, 10000};

  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;

  // The spawn points per lane the waves use.
  int spawnPointsPerLane() const { return maxMinions / 2; }
  static bool Parked(Engine::Vector3 position);

  int maxMinions = 0;

 private:
  void HoldParkedMinions();
  bool held_ = false;
};
