#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphStateSet.h"
#include "platform/graph/GraphVariableCache.h"

class AltarRegeneration;
class AttributesController;
class LaneWaypointController;
class SkillController;
namespace Engine {
class BehaviourGraph;
class GameObject;
class PathAgent;
class Transform;
}  // namespace Engine

// A computer hero's decision maker. It never moves or strikes: it picks the mode of the hero's
// "AI" graph by sending mode events, keeps the graph's "Opponent", "friendMinion" and "target"
// marker on the right objects and casts skills through the skill controller. Each mode change
// acts only from the states that allow it, so lanes, altars and range volumes can ask for a mode
// without knowing where the hero stands. The sensor publishes the counts and lists it decides on.
class Brain : public Engine::Behaviour {
 public:
  using Team = std::vector<Engine::Ref<Engine::GameObject>>;

  static constexpr const char* AI_ATTACK = "AIAttack";
  static constexpr const char* AI_FOLLOW_MINIONS = "AIFollowMinions";
  static constexpr const char* AI_FIND_MINIONS = "AIFindMinions";
  static constexpr const char* AI_CHASE = "AIChase";
  static constexpr const char* AI_IDLE = "AIIdle";
  static constexpr const char* AI_FLEE = "AIFlee";

  // What a match of computer heroes did, for the autoplay summary: "AIFlee" sent by SetFlee, and
  // ReturnToAltar calls that took effect.
  struct Counters {
    int retreats = 0;
    int altarReturns = 0;
  };
  static Counters& counters();

  void Reflect(Engine::Reflector& r) override;
  void FixedUpdate() override;

  void StartMe();
  void SetAttack();
  void SetChase();
  void SetFindMinions();
  void SetFollowMinions();
  void SetFlee();
  void SetIdle();
  void ReturnToAltar(bool showMessage);
  void SetLane(int newLane);
  void SetIsNotAttacking() { isAttacking = false; }
  void EnteredAltar();
  void CheckAttackedReaction();
  void RespawnHero();
  // The hero's hit points as a fraction of its maximum with buffs, 0 to 1.
  float GetPercentualHP() const;
  void FriendInRange(Engine::GameObject* friendUnit);
  void EnemyInRange(Engine::GameObject* enemy);
  void ChanceCalculation();

  int totalMinionOpponents = 0, totalMinionFriends = 0, totalHeroFriends = 0, totalHeroOpponents = 0;
  int totalTowerFriends = 0, totalTowerOpponents = 0;
  // The sensor's own lists, not copies; none until it first publishes.
  Team* friendTeam = nullptr;
  Team* enemyTeam = nullptr;
  bool isAttacking = false;
  Engine::Vector3 targetPos{};
  float chanceAssassinate = 4;
  float chanceFlee = -4;
  Engine::Ref<AttributesController> attributesController;
  Engine::Ref<Engine::BehaviourGraph> behavior;
  Engine::Ref<LaneWaypointController> lane;
  Engine::Ref<SkillController> skillController;
  bool isStarted = false;
  float chanceCalculation = 0;
  bool returningToAltar = false;
  // This brain's returns to the altar begun (counters() holds every brain's).
  int altarReturnsBegun = 0;
  bool mantainOpponent = false;
  bool healingOnAltar = false;
  bool followingAlly = false;
  float baseRadius = 1;
  Engine::Ref<Engine::Transform> followedAlly;
  Engine::Ref<Engine::GameObject> aiStats;
  float timeInIdle = 0;
  Engine::Ref<Engine::GameObject> myLastOpponent;
  float arrivalDist = 0.5f;
  int STATE_FLEE = 0, STATE_IDLE = 0, STATE_FIND_MINIONS = 0, STATE_FOLLOW_MINIONS = 0, STATE_CHASE = 0,
      STATE_ATTACK = 0, STATE_SKILL_ANTECIPATION = 0, STATE_SKILL = 0, STATE_STUN = 0;
  int blueSideLayer = -1, redSideLayer = -1, mortoLayer = -1;
  Engine::Ref<Engine::Transform> myTransform;
  Engine::Ref<Engine::Transform> firstLaneWaypoint;
  Team tmpFriendTeam, tmpEnemyTeam;
  float tmpAllied = 0, tmpHP = 0;
  float HeroComparativeLevel = 0;
  float error = 0;
  std::vector<int> FrequentSkills, AssassinateSkills, HealingSkills, MovementSkills, DefensiveSkills;
  std::vector<float> skillRanges;
  int skillSelector = 0;
  float HpToFlee = 40;
  Engine::Ref<Engine::GameObject> tmpOpponent;
  float timerChasing = 0;

 private:
  enum class Band { Strong, Even, Weak, None };
  enum class RangeTest { None, AtMost, Below };

  AttributesController* unit() const;
  Engine::BehaviourGraph* graph() const;
  // The graph's active state is one of the recorded ones; false without a graph or a state.
  template <typename... States>
  bool StateIs(States... states) const {
    const std::optional<int> active = activeStateIndex();
    return active && ((*active == states) || ...);
  }
  // None without a graph or an active state.
  std::optional<int> activeStateIndex() const;
  // The graph's active state has one of the set's names; false without a graph or a state.
  bool InNamedState(const Engine::GraphStateSet& states) const;
  void Send(const char* event);
  void LeaveAlly();
  void SetArrival(float distance);
  void SetLaneObject(int laneNumber);
  float hitPointsPercent() const;
  bool anyOpponentCounted() const;
  bool onLayer(const Engine::GameObject* object, int layer) const;
  Engine::GameObject* opponent() const;
  void SetOpponent(Engine::GameObject* value);
  Engine::GameObject* friendMinion() const;
  float DistanceTo(const Engine::GameObject* other) const;
  float DistanceToSpawn(const Engine::Transform* node) const;
  bool OffItsAltar() const;
  Engine::GameObject* SideWaypoint(int index) const;
  void MoveMarkerTo(const Engine::GameObject* place);
  void FindHomeAltar();
  void RecordStates();
  void CollectSkills();

  // The decision loop's steps, in their order.
  void CheckFollowedFriend();
  void CheckChase(float step);
  void CheckAttackWithoutOpponent();
  void CheckIdle(float step);
  void CheckKeptOpponent();
  void CheckHealing();
  void CheckReturning();
  void CheckFollowing();
  void CheckRetreat();

  // Reactions to what the sensor reports.
  Band ScoreBand() const;
  bool TrySkill(const std::vector<int>& slots, RangeTest test, Engine::GameObject* enemy);
  void Engage(Engine::GameObject* enemy);
  void EngageAsAttacker(Engine::GameObject* enemy);
  void FallBack();
  bool BeginReaction();
  void ReactByTag(Engine::GameObject* reported, Engine::GameObject* enemy);
  void EnemyTowerBehavior(Engine::GameObject* enemy);
  void EnemyMinionBehavior(Engine::GameObject* enemy);
  void EnemyHeroBehavior(Engine::GameObject* enemy);

  // The altar of the hero's side, found at set-up; none in a scene without one.
  Engine::Ref<AltarRegeneration> homeAltar;

  // Asked many times a step: the variables found by name once.
  Engine::GraphVariableCache opponent_{"Opponent"};
  Engine::GraphVariableCache friendMinion_{"friendMinion"};
  Engine::GraphStateSet attackState_{"Attack"};
  Engine::GraphStateSet engagingStates_{"Attack", "Idle", "Find Minions", "Follow Minions"};
  Engine::GraphStateSet castingStates_{"Skill Anticipation", "Skill", "Stun"};
  Engine::GraphStateSet openToFriendStates_{"Idle", "Flee", "Find Minions"};
  Engine::GraphStateSet followMinionsState_{"Follow Minions"};
};
