#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}

// A slow, heavy swing: trails, then the effect and the hit area ahead of the hero, then the hit.
class OrcViciousSwing : public SkillScript {
 public:
  OrcViciousSwing();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();
  void SkillPass4();

  bool didEffect = false;
  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::GameObject> explosion;
  float timeToFinish = 1.2f;
  float timeToEffect = 0.7f;
  Engine::Vector3 targetPosition;
  float timeToTrail = 0.25f;
  bool didTrail = false;
  float timeToFX = 0.5f;
  bool didFX = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
};
