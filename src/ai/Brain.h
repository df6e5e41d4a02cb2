#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class AttributesController;
class LaneWaypointController;
namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine

// A computer hero's decision maker. This holds its mode changes: each sends the hero's "AI" graph
// a mode event only from the states that allow it, so lanes, altars and range volumes can ask for a
// mode without knowing where the hero stands.
class Brain : public Engine::Behaviour {
 public:
  static constexpr const char* AI_ATTACK = "AIAttack";
  static constexpr const char* AI_FOLLOW_MINIONS = "AIFollowMinions";
  static constexpr const char* AI_FIND_MINIONS = "AIFindMinions";
  static constexpr const char* AI_CHASE = "AIChase";
  static constexpr const char* AI_IDLE = "AIIdle";
  static constexpr const char* AI_FLEE = "AIFlee";

  void Reflect(Engine::Reflector& r) override;

  void StartMe();
  void SetAttack();
  void SetChase();
  void SetFindMinions();
  void SetFollowMinions();
  void SetFlee();
  void SetIdle();
  void SetLane(int newLane);
  void SetIsNotAttacking() { isAttacking = false; }
  void EnteredAltar();

  int totalMinionOpponents = 0, totalMinionFriends = 0, totalHeroFriends = 0, totalHeroOpponents = 0;
  int totalTowerFriends = 0, totalTowerOpponents = 0;
  bool isAttacking = false;
  bool isStarted = false;
  bool returningToAltar = false;
  bool mantainOpponent = false;
  bool healingOnAltar = false;
  bool followingAlly = false;
  Engine::Ref<Engine::GameObject> followedAlly;
  Engine::Ref<LaneWaypointController> lane;
  float HpToFlee = 40;
  float arrivalDist = 0.5f;
  int STATE_FLEE = 0, STATE_IDLE = 0, STATE_FIND_MINIONS = 0, STATE_FOLLOW_MINIONS = 0, STATE_CHASE = 0,
      STATE_ATTACK = 0, STATE_SKILL_ANTECIPATION = 0, STATE_SKILL = 0, STATE_STUN = 0;

 private:
  AttributesController* unit() const;
  Engine::BehaviourGraph* graph() const;
  // The graph's active state is one of the recorded ones; false without a graph or a state.
  template <typename... States>
  bool StateIs(States... states) const;
  bool Send(const char* event);
  void LeaveAlly();
  void SetLaneObject(int laneNumber);
  float hitPointsPercent() const;
};
