#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class Animation;
}

// The aimed enemy is imprisoned under spikes, stunned for a fixed 2.6 s, dragged to the Giant
// and hit twice. Its phases run on a clock of their own.
class GiantEnrageLand : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass2 = 1, Final = 2 };
  static constexpr float kStunTime = 2.6f;

  void Reflect(Engine::Reflector& r) override;

  void SkillPass2();
  void Final();
  void ToFinish();
  void UpdatePosition(Engine::Vector3 v);
  void StunEffect(Engine::GameObject* unit);
  void PlayAudio(int index);

  Engine::Vector3 targetPosition;
  Engine::Ref<Engine::Animation> skillAnimation, skillAnimation2;
  Engine::Ref<Engine::GameObject> myOpponent;
  Engine::Ref<Engine::Transform> skillTarget;
  Engine::Ref<Engine::GameObject> enemyEffectPivot;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass2 = 0.5f;
  float timeFinal = 1.4f;
  float timeToFinish = 0.5f;
  bool bStartedTrails = false, bFinishedTrails = false;
  bool bFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  Engine::Transform* anchor2() const;
};
