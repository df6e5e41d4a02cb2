#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/RedStormBlade.h"
#include "skills/SkillScript.h"

namespace Engine {
class Collider;
class RenderComponent;
}  // namespace Engine
class SkillEffectManager;

// The hero rides a homing wave to the aimed unit, invincible and passing through units, hitting
// every unit the wave's area enters, and strikes 0.4 s after arriving where it stands.
class RedStormCharge : public SkillScript {
 public:
  RedStormCharge() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;

  void UpdateAlpha(float alpha);
  void SetTarget(Engine::Transform* unit);

  float timeToPass2 = 0.4f;
  float timeToPass3 = 1.2f;
  std::vector<Engine::Ref<Engine::GameObject>> chargeEffect;
  Engine::Ref<Engine::GameObject> explosion;
  RedStormBlade blade;
  Engine::Ref<Engine::Collider> heroColider;
  Engine::Ref<SkillEffectManager> skillEffectManager;
  Engine::Vector3 target;
  bool isChasing = false;
  bool didCharge = false;
  bool didPass2 = false;
  bool didPass3 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Launch();
  void Arrive();
  void Blow();
  void ApplyToAimed(size_t effect);
  void Apply(size_t effect, Engine::GameObject* unit);
};
