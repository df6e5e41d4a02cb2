#pragma once

#include <array>
#include <vector>

#include "skills/ChakramRing.h"
#include "skills/PillbugScript.h"

namespace Engine {
class RenderComponent;
}

// A chakram thrown at the aimed enemy that bounces on through the enemies its area lists, up to
// `numberOfTargets` hits, each hit applied to that enemy alone.
class PillbugChakram : public PillbugScript, public ChakramRing {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void SkillPass1();
  void SkillPass2();
  void Finished();
  void NextTarget();
  void FinishedSkill();
  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);

  int hitIndex = 0;
  bool chakramMoving = false;
  float speed = 14;
  std::vector<Engine::Ref<Engine::Transform>> targets;
  Engine::Ref<Engine::Transform> currTarget;
  int numberOfTargets = 3;
  int targetsCounter = 0;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 1.0f;
  float timeToFinish = 1.5f;
  float crakramTimeout = 3;
  float chakramTimerTimeout = 0;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Fly();
  void Hit();
  void ReturnHitEffects();
  void StopFlightSound();
  bool Listed(const Engine::Transform* unit) const;
};
