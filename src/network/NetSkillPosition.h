#pragma once

#include <vector>

#include "network/NetSkill.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphVariable.h"
#include "platform/physics/Physics.h"

namespace Engine {
class BehaviourGraph;
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

// The aiming object of a networked skill, a child of the skill object, which it places: at the
// hero, at an aimed point, on an opponent, or as a travelling wave. The aimed point or opponent
// arrives from the other side; it is checked against the skill's range and the hero's graph is
// told that the aim is finished or out of range.
class NetSkillPosition : public Engine::Behaviour {
 public:
  static constexpr const char* CURRENT_SKILL = "currentSkill";
  static constexpr const char* FINISH_ANTICIPATION = "FinishAnticipation";
  static constexpr const char* IS_VALID = "isValid";
  static constexpr float kOpponentRadius = 0.5f;
  static constexpr float kHudRayLength = 10;

  void Start() override;
  void Update() override;

  void SetPositions();
  void SetHeroPosition();
  void StartWave() { isWaveMoving = true; }
  void StopWave() {
    isWaveMoving = false;
    waveTimer = 0;
  }
  void ResetScript();
  void SetTargets(Engine::GameObject* newTarget, Engine::GameObject* newHero) {
    target = newTarget;
    hero = newHero;
  }
  void SetPositionType(NetSkill::typePosition type) { positionType = type; }
  void SetCanUseSkill(bool value) { canUseSkill = value; }

  // Entry points of the other side.
  void SetSkillLocationTarget(Engine::Vector3 hitPos);
  void SetSkillOpponentTarget(Engine::Vector3 hit);
  void SetSkillRotationTarget(Engine::Vector3 hit);
  void SetOutOfRange(bool rangeness);
  void SetTempLocation(Engine::Vector3 hit);
  void SetThisAsActiveSkill();
  void FailSkill();
  void FinishAnticipation();
  void SetTarget(Engine::Vector3 pos);
  void SetOpponent(int id) {}
  void SetLocationTarget() {}
  void SetOpponentTarget() {}

  Engine::Ref<Engine::GameObject> hero, target;
  bool canUseSkill = false;
  NetSkill::typePosition positionType = NetSkill::typePosition::Rotation;
  Engine::Ref<Engine::Camera> cameraGUI;
  Engine::Ref<NetSkill> skill;
  Engine::Vector3 tmpLocation;
  Engine::Ref<Engine::Transform> myParent;
  Engine::Ref<Engine::GameObject> parent;
  bool isParent = false;
  bool isOutOfRange = false;
  float distance = 0, tmpDist = 0;
  Engine::Ref<Engine::GameObject> myOpponent;
  int blueSideLayer = -1, redSideLayer = -1, obstaculoLayer = -1, guiLayer = -1, tempLayer = -1;
  std::vector<Engine::Collider*> objectsAroundMe;
  Engine::RaycastHit hit;
  Engine::Ray ray, rayHUD;
  bool isWaveMoving = false;
  bool updatePosition = false;
  Engine::GraphBool isValid;
  float waveTimer = 0;

 private:
  void SetRotationTarget();
  void MarkActiveSkill();
  void SendAndRelay(const char* event);
  void FollowOpponent(Engine::GameObject* opponent);
  void Follow();
  bool HudRayHitsInterface();
  bool forSkill() const { return !(skill && skill->isItem); }
  bool ownerIsPlayer() const { return skill && skill->isPlayer; }
  Engine::BehaviourGraph* heroGraph() const;
  Engine::Transform* mover() const;
  float DistanceToHero(Engine::Vector3 point) const;
  // The hero graph's "target" object, for the walk into range.
  Engine::GameObject* heroTarget() const;
  Engine::Ref<Engine::GameObject> ownMarker_;
};
