#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}

// A lob onto the aimed point: the model rises and sinks while the hero flies there, invincible;
// the landing hits and stuns the units around it and shakes the camera.
class OrcLeap : public SkillScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();
  void UpdatePosition(Engine::Vector3 v);
  void ShakePosition();

  bool isFinished = false;
  bool didEffect = false;
  Engine::Ref<Engine::GameObject> FX;
  float timeToFinish = 0.5f;
  Engine::Ref<Engine::Transform> heroTransform;
  Engine::Vector3 targetPosition;
  float lobHeight = 3;
  float lobTime = 1;
  bool did = false;
  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::Transform> target;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
};
