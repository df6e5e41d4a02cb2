#pragma once

#include <optional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphVariable.h"
#include "units/Skill.h"

namespace Engine {
class BehaviourGraph;
class Collider;
class GameObject;
class Transform;
}

// The aiming object of a skill: resolves the aim by position type, tells the hero's graph that
// the aim is confirmed, that the hero must walk into range or that the cast failed, and later
// places the effect area and moves travelling areas. It moves its parent, the skill object.
class SkillPosition : public Engine::Behaviour {
 public:
  static constexpr const char* CURRENT_SKILL = "currentSkill";
  static constexpr const char* FINISH_ANTICIPATION = "FinishAnticipation";
  static constexpr const char* IS_VALID = "isValid";
  static constexpr float kObstacleRadius = 0.5f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void SetHeroPosition();
  void SetPositions();
  void StartWave() { isWaveMoving = true; }
  void StopWave() {
    isWaveMoving = false;
    waveTimer = 0;
  }
  Engine::GameObject* GetAutoTarget(int layer);
  void SetLocationTarget();
  void SetRotationTarget();
  void SetOpponentTarget();
  void ResetScript();
  void SetCanUseSkill(bool value) { canUseSkill = value; }
  void SetPositionType(Skill::typePosition type) { positionType = type; }
  void SetTargets(Engine::GameObject* newTarget, Engine::GameObject* newHero) {
    target = newTarget;
    hero = newHero;
  }

  Engine::Ref<Engine::GameObject> hero, target;
  bool canUseSkill = false;
  Skill::typePosition positionType = Skill::typePosition::Rotation;
  Engine::Ref<Skill> skill;
  Engine::Vector3 tmpLocation;
  Engine::Ref<Engine::Transform> myParent;
  Engine::Ref<Engine::GameObject> parent;
  bool isParent = false;
  bool isOutOfRange = false;
  float distance = 0;
  Engine::Ref<Engine::GameObject> myOpponent;
  float tmpDist = 0;
  int blueSideLayer = -1, redSideLayer = -1, obstaculoLayer = -1, guiLayer = -1;
  int tmpLayer = -1;
  bool isWaveMoving = false;
  bool updatePosition = false;
  Engine::GraphBool isValid;
  float waveTimer = 0;

 private:
  void Confirm();
  void WalkIntoRange();
  void CancelWalkIntoRange();
  void FollowOpponent(Engine::GameObject* opponentObject);
  void PickOpponentAround(Engine::Vector3 hit, bool stick);
  bool QuickTapped() const;
  bool TouchOnHud() const;
  std::optional<Engine::Vector3> PlayerAim(bool logTarget);
  void Follow();
  void Travel();
  void TurnHeroTo(Engine::Vector3 point);
  bool heroIsComputer() const;
  Engine::BehaviourGraph* heroGraph() const;
  int oppositeSide() const;
  Engine::Transform* mover() const;
};
