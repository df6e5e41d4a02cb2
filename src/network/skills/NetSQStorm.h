#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

// The Sand Queen's storm on a networked device: sand on the hero's head, then a storm that starts
// at the hero, travels to the aimed point while it grows, lasts the level's time and shrinks away.
class NetSQStorm : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2, SkillPass3, SkillPass4, SkillPass5 };

  NetSQStorm();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void UpdatePosition(Engine::Vector3 position);
  void SetTarget(Engine::Transform* agent);
  void UnsetTarget(Engine::Transform* agent);
  // No callers: what the per-frame step does at those points.
  void ToFinish();
  void SkillPass5();

  float timeToSkill = 0;
  bool didEffect = false, didEffect2 = false, didEffect3 = false;
  Engine::Ref<Engine::GameObject> explosion;
  std::vector<float> timeToFinish;
  Engine::Vector3 targetPosition;
  Engine::Ref<Engine::Transform> stormEffect;
  bool heroInStorm = false;
  float timeToHealth = 0;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0;
  float timeSkillPass2 = 1.1f, timeSkillPass5 = 0.5f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass3();
  void SkillPass4();
  void FadeOutStorm();
};
