#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class AIStats;
class AttributesController;
class Brain;
class LaneWaypointController;
namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine

// One waypoint of a lane, a trigger volume. Every physics step it steers the units standing in
// it: minions on to the next waypoint or the enemy base, computer heroes forward, back or home by
// whether their own minions are ahead, and every hero's progress along the lane is recorded.
class LaneWaypoint : public Engine::Behaviour {
 public:
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* DEAD = "Dead";
  static constexpr const char* CHASE = "Chase";
  static constexpr const char* TARGET = "target";
  static constexpr const char* FIND_MINIONS = "Find Minions";
  static constexpr const char* FLEE = "Flee";
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr const char* TAG_HERO = "Hero";

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void OnTriggerStay(Engine::Collider* other) override;

  int blueLayer = 0, redLayer = 0;
  Engine::Ref<Engine::GameObject> nexusBlue, nexusRed;
  int indexRed = 0, indexBlue = 0;
  int laneNumber = 1;
  bool isTower = false;
  Engine::Ref<Engine::GameObject> altarRed, altarBlue;

 private:
  struct Side {
    int index;
    const std::vector<Engine::Ref<Engine::GameObject>>* waypoints;
    Engine::GameObject* altar;
  };
  const std::vector<Engine::Ref<Engine::GameObject>>& Waypoints(bool blue) const;
  void RecordPlayer(AttributesController& unit) const;
  void HandOnMinion(AttributesController& unit, Engine::BehaviourGraph& graph) const;
  void SteerHero(AttributesController& unit, Engine::BehaviourGraph& graph, Brain* brain) const;
  void Flee(AttributesController& unit, Brain* brain, const Side& side, int ahead) const;
  void FindMinions(AttributesController& unit, Brain* brain, const Side& side, int ahead) const;
  // Element `index` of a side's order, or null past either end.
  static Engine::GameObject* At(const std::vector<Engine::Ref<Engine::GameObject>>& waypoints, int index);
  static void SendTo(AttributesController& unit, Engine::GameObject* place);

  static const std::vector<Engine::Ref<Engine::GameObject>> kNoWaypoints;
  Engine::Ref<LaneWaypointController> controller_;
};
