#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

// The Sand Queen's claim on a networked device: a ball and an inflow on the hero, and an effect
// object of the pool on each unit the networked side names, the objects taken in turn.
class NetSQueenClaimLife : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2, SkillPass3, SkillPass5 };

  NetSQueenClaimLife();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  // The collector's message; the units come from the networked side.
  void SetTarget(Engine::Transform*) {}
  void SetTargetClient(Engine::Transform* target);
  void UpdateAlpha(float alpha);
  // No caller: the end the per-frame step runs.
  void SkillPass5();

  float timeToSkill = 0;
  bool didEffect = false, didEffect2 = false, didPass5 = false;
  Engine::Ref<Engine::GameObject> explosion, explosion2;
  float timeToFinish = 0, timeToEffect = 0;
  std::vector<Engine::Ref<Engine::Transform>> FXTargets;
  int fxIndex = 0;
  std::vector<Engine::Ref<Engine::Transform>> affectedTargets;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0;
  float timeSkillPass2 = 0.33f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass3();
  void ShowOnHero(bool on);
};
