#pragma once

#include <string>

#include "skills/AOEDamage.h"

namespace Engine {
class Animation;
}

// The Giant's area hits on the two waits of AOEDamage: the Giant's clip, an effect animation and a
// sound at the first wait, the hit scheduled shortly after it, the release and end at the second.
class GiantRoutineSkill : public AOEDamage {
 public:
  void SkillPass1() override;
  void SkillPass2() override;

  Engine::Ref<Engine::Animation> skillAnimation;

 protected:
  struct Timeline {
    const char* heroClip;
    bool clipAtActivation;
    const char* effectClip;  // of skillAnimation, at the first wait; null for none
    float hitDelay;          // after the first wait
    bool soundAtActivation;
  };
  explicit GiantRoutineSkill(Timeline timeline);

  void OnActivate() override;
  // The ended use takes its scheduled hit with it.
  void OnReset() override;
  virtual void ShowActivationEffect() {}
  virtual void HideEffects();

 private:
  Timeline timeline_;
};

class GiantGroundSpikes : public GiantRoutineSkill {
 public:
  GiantGroundSpikes();
  void Reflect(Engine::Reflector& r) override;
};

class GiantEruption : public GiantRoutineSkill {
 public:
  GiantEruption();
  void Reflect(Engine::Reflector& r) override;
};

// The rock rings turn from the start.
class GiantFloatingRocks : public GiantRoutineSkill {
 public:
  GiantFloatingRocks();
  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<Engine::GameObject> fx;
  Engine::Ref<Engine::Animation> rocksAnim01, rocksAnim02;

 protected:
  void ShowActivationEffect() override;
  void HideEffects() override;
};
