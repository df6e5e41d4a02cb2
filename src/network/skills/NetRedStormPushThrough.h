#pragma once

#include <array>
#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}

// The Red Storm's shields on a networked device: shields and a ground glow fade in around the hero
// for the level's duration, then fade out; the hero is invincible meanwhile. The cooldown call is
// made at activation and again at the reset.
class NetRedStormPushThrough : public NetSkillScript {
 public:
  NetRedStormPushThrough();
  void Reflect(Engine::Reflector& r) override;

  void PlaySound();
  void FinishedSkill();
  void UpdateAlpha(float alpha);
  // No caller: lets the hero go.
  void Finished();

  std::vector<float> duration;
  float timeToSkill = 0;
  float timeToPass1 = 0.12f, timeToPass2 = 1.2f;
  bool didPass1 = false, didPass2 = false;
  std::array<Engine::Ref<Engine::RenderComponent>, 3> effects{};
  Engine::Ref<Engine::Transform> sparkle;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass1();
};
