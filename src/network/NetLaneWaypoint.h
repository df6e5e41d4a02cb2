#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class NetAttributesController;

// One waypoint of a networked lane, a trigger volume: a player's hero standing in it records its
// place on the lane; a minion of this lane is sent on to the next waypoint of its side, or to the
// enemy base after the last, unless it is fighting a tower.
class NetLaneWaypoint : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void OnTriggerStay(Engine::Collider* other) override;

  int laneNumber = 1;
  int indexRed = 0, indexBlue = 0;
  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints, redWaypoints;
  Engine::Ref<Engine::GameObject> nexusRed, nexusBlue;
  int redLayer = -1, blueLayer = -1;

 private:
  void SendOn(NetAttributesController& minion) const;
};
