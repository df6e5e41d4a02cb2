#pragma once

#include "platform/base/Vector.h"
#include "skills/HomingShot.h"
#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}
class SkillEffect;

// A blob thrown at the aimed unit; on the hit a parasite rides the unit's head while the skill's
// damage and stun act, and leaves the stun's duration + 1 s later.
class MindEaterParasite : public SkillScript {
 public:
  MindEaterParasite() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;

  float speed = 6;
  float timeSkillPass1 = 0.5f;
  float minDistance = 0.5f;
  Engine::Ref<SkillEffect> skillEffect;
  float effectDuration = 0;
  Engine::Vector3 parasiteOffset{0, 0.1f, 0};
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Transform> shot, attackPivot, splash1, splash2, parasiteParent, parasiteHead;
  Engine::Ref<Engine::Animation> parasite;
  Engine::Ref<Engine::RenderComponent> parasiteRenderer;
  bool didShot = false;
  bool applyDamage = false;
  bool didPass1 = false;
  float timerDuration = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Throw();
  void Hit();
  void FindParasite();
  Engine::AudioSource* targetAudio() const;
};
