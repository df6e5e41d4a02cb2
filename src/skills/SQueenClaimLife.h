#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A burst round the Sand Queen: the enemies standing in it when it opens are marked and hit,
// and she is healed once, and once more for each of them. Later arrivals are not caught.
class SQueenClaimLife : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2 = 1, SkillPass3 = 2, SkillPass5 = 3 };

  SQueenClaimLife();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void SkillPass3();
  void SkillPass5();
  void SetTarget(Engine::Transform* unit);
  void UpdateAlpha(float a);

  bool didEffect = false;
  bool didEffect2 = false;
  bool didPass5 = false;
  Engine::Ref<Engine::GameObject> explosion, explosion2;
  float timeToFinish = 1.5f;
  float timeToEffect = 0.5f;
  int skillIndex = -1;
  std::vector<Engine::Ref<Engine::GameObject>> FXTargets;
  int fxIndex = 0;
  std::vector<Engine::Ref<Engine::GameObject>> affectedTargets;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass2 = 0.33f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Fade();
};
