#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/FirebombBall.h"
#include "skills/PillbugScript.h"

namespace Engine {
class Collider;
class RenderComponent;
class TrailRenderer;
}
class SkillEffect;

// The hero rolls as a burning ball on the skill's wave to the aim point, hurting what it meets,
// explodes there and hops back to where it started.
class PillbugDFirebomb : public PillbugScript, public FirebombBall {
 public:

  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void Finished();
  void MovePillBugBack();
  void SetTarget(Engine::Transform* unit);
  void UpdateAlpha(float alpha);
  void UpdatePosition(Engine::Vector3 v);
  void FinishSkill();

  std::vector<Engine::Ref<SkillEffect>> skillEffectManager;
  float explosionArea = 4;
  float positionOriginalScale = 1;
  Engine::Ref<Engine::Collider> heroCollider;
  Engine::Vector3 initialPosition;
  Engine::Vector3 target;
  bool isChasing = false;
  bool didChase = false;
  bool movedBack = false;
  bool didFinished = false;
  float height = 1.4f;
  float time = 0.6f;
  float timeToPass1 = 0.5f;
  float timeToPass2 = 0.4f;
  bool didPass1 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Explode();
  void StopPlacementSource();
  Engine::Vector3 pivotLocalPosition_;
  Engine::Vector3 modelLocalPosition_;
};
