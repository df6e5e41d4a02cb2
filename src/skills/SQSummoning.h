#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}

// The aimed enemy is stunned for a fixed 2.6 s, pulled to the Sand Queen's "skillTarget" and
// struck twice. Its phases run on a clock of their own, its trail on the casting clock.
class SQSummoning : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2 = 1, Final = 2 };
  static constexpr float kStunTime = 2.6f;

  SQSummoning();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void Final();
  void StartTrail();
  void FinishTrail();
  void ToFinish();
  void UpdatePosition(Engine::Vector3 v);
  void UpdateAlpha(float a);
  void StunEffect(Engine::GameObject* unit);

  Engine::Ref<Engine::GameObject> explosion;
  int skillIndex = -1;
  Engine::Vector3 targetPosition;
  Engine::Ref<Engine::GameObject> myOpponent;
  Engine::Ref<Engine::Transform> skillTarget;
  Engine::Ref<Engine::GameObject> enemyEffectPivot;
  Engine::Ref<Engine::GameObject> enemyEffect;
  Engine::Ref<Engine::TrailRenderer> trails;
  float fSkillPassDuration = 0;
  float fCastingDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass2 = 0.75f;
  float timeFinal = 1.0f;
  float timeStartTrail = 1.1f;
  float timeFinishTrail = 1.8f;
  float timeToFinish = 1.9f;
  bool bStartedTrails = false, bFinishedTrails = false, bFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
};
