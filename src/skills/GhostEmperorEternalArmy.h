#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class Animation;
class Collider;
}

// The Ghost Emperor's ultimate: an army rises where the skill was put, then marches from one unit
// it senses to the next for `armyDuration` seconds; the skill's lasting area, carried by the
// moving skill object, does the harm. The army stands still while the match is paused.
class GhostEmperorEternalArmy : public SkillScript {
 public:
  static constexpr float kMarchSpeed = 1;
  static constexpr float kArrival = 0.1f;

  GhostEmperorEternalArmy();
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void SetArmyTarget(Engine::Collider* collider);
  void UnsetArmyTarget(Engine::Collider* collider);
  void NextTarget();
  void FinishedSkill();
  void UpdateArmyPosition(float height);

  Engine::Ref<Engine::Transform> heroTransform;
  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  bool armyMoving = false;
  bool armyStarted = false;
  float speed = 1;
  std::vector<Engine::Ref<Engine::Collider>> targets;
  Engine::Ref<Engine::Transform> currTarget;
  Engine::Ref<AttributesController> currTargetAtt;
  float timeToPass1 = 1.2f;
  bool didPass1 = false;
  float timeToFinish = 2;
  bool didFinish = false;
  float damageTick = 1, damageTickTimer = 0;
  float armyDuration = 8;
  float armyDurationTimer = 0;
  Engine::Ref<Engine::GameObject> army;
  Engine::Ref<Engine::Animation> leaderArmy;
  Engine::Ref<Engine::Transform> leaderArmyTransform;
  Engine::Ref<Engine::GameObject> handGlow;
  std::vector<Engine::Ref<Engine::Animation>> glow;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void March();
  bool OnOwnSide(const Engine::GameObject* unit) const;
};
