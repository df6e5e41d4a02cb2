#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

namespace Engine {
class RenderComponent;
class TrailRenderer;
}  // namespace Engine

// The Crusader's sweep on a networked device: the "sweep" clip, the blade effect on the sword, the
// hero's trails for the swing and three sounds. The cooldown call is made at the reset.
class NetPaladinSweep : public NetSkillScript {
 public:
  NetPaladinSweep();

  void SkillPass1();
  void PlaySound();

  // Every trail of the hero on an object active at set-up.
  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::RenderComponent> FX;
  Engine::Vector3 targetPosition{};
  float timeToSkill = 0;
  float timeToPass1 = 0.25f;
  bool didPass1 = false;
  float timeToPass2 = 1.25f;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass2();
};
