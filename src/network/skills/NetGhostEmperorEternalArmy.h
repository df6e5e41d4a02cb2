#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class Collider;
}

// The Ghost Emperor's army on a networked device: a hand glow, then an army that rises where the
// aiming put the skill object and stands for 8 s, marching at 3 units a second toward a target the
// networked side may give it.
class NetGhostEmperorEternalArmy : public NetSkillScript {
 public:
  static constexpr float kMarch = 3;

  NetGhostEmperorEternalArmy();
  void Reflect(Engine::Reflector& r) override;

  void Pass1();
  void Finished();
  void FinishedSkill();
  void UpdateArmyPosition(float y);
  void SetCurTarget(Engine::Transform* target);
  void SetArmyTarget(Engine::Collider*) {}
  void UnsetArmyTarget(Engine::Collider*) {}
  void NextTarget() {}

  Engine::Ref<Engine::Transform> army, handGlow;
  float armyDuration = 8;
  Engine::Ref<Engine::Animation> leaderArmy;
  Engine::Ref<Engine::Transform> leaderArmyTransform;
  std::vector<Engine::Ref<Engine::Animation>> glow;
  Engine::Ref<Engine::Transform> currTarget;
  bool armyStarted = false, armyMoving = false;
  float armyDurationTimer = 0;
  float timeToPass1 = 1.2f, timeToFinish = 2;
  bool didPass1 = false, didFinish = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void March();
};
