#pragma once

#include <vector>

#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}

// Shields rise around the hero, who stays invincible while they stand for the level's duration,
// then they fade out over a second and the skill ends.
class RedStormPushThrough : public SkillScript {
 public:
  RedStormPushThrough() { parkOnReset = false; }
  void Reflect(Engine::Reflector& r) override;

  void PlaySound();
  void FinishedSkill();
  void UpdateAlpha(float alpha);
  void Finished() { ReleaseHero(); }

  std::vector<float> duration;
  float timeToPass1 = 0.12f;
  float timeToPass2 = 1.2f;
  std::vector<Engine::Ref<Engine::RenderComponent>> effects;
  Engine::Ref<Engine::GameObject> sparkle;
  bool didPass1 = false;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  // A pending sound or fade belongs to the ended use, not to the next one.
  void OnReset() override;

 private:
  void RaiseShields();
};
