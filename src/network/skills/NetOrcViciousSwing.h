#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

namespace Engine {
class TrailRenderer;
}

// The Ravager's slow swing on a networked device: the weapon trails, then the particle and the
// skill object placed ahead of the hero, then the skill object parked and the end. The cooldown call
// is made at the reset.
class NetOrcViciousSwing : public NetSkillScript {
 public:
  NetOrcViciousSwing();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();

  float timeToSkill = 0;
  bool didEffect = false;
  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::GameObject> explosion;
  float timeToFinish = 0;
  float timeToEffect = 0;
  Engine::Vector3 targetPosition{};
  float timeToTrail = 0.25f;
  bool didTrail = false;
  float timeToFX = 0.5f;
  bool didFX = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass3();
  void SkillPass4();
};
