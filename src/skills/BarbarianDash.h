#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class Collider;
}
class ParticleSystemsController;
class SkillEffectManager;

// A dash toward the aimed point: after a wind-up the hero rides the skill's wave, unseen and
// passing through units, and every unit the wave's volume enters is hit.
class BarbarianDash : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2 };

  BarbarianDash() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;
  void OnCollisionEnter(Engine::Collider* other) override;

  void SkillPass1();
  void SkillPass2();
  void SetTarget(Engine::Transform* unit);
  void UpdateAlpha(float) {}
  void Finished() { ResetScript(); }

  Engine::Ref<ParticleSystemsController> m_particles;
  Engine::Ref<Engine::Collider> heroColider;
  Engine::Vector3 target;
  bool isChasing = false;
  Engine::Ref<SkillEffectManager> skillEffectManager;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  float timeSkillPass1 = 0.4f;
  float timeToFinish = 0.3f;
  Engine::Vector3 disposePosition{0, -5000, 0};

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
  // Where the dashes of the heroes differ: the wind-up's look, the dash's own effects, its end.
  virtual void PlayWindUp();
  virtual void ShowDash() {}
  virtual void OnDashEnded() {}
  virtual void HideDash();

 private:
  void Arrive();
  void StopDash();
};
