#pragma once

#include <vector>

#include "skills/RedStormBlade.h"
#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}
class SkillEffect;

// The hero smashes the ground: damage and stun around it, at the cost of 15% of its base maximum
// health, never below 1 point before armour; the floor cracks, rocks rise and fade, and then the
// skill ends.
class RedStormShatterBlow : public SkillScript {
 public:
  RedStormShatterBlow() { parkOnReset = false; }
  void Reflect(Engine::Reflector& r) override;

  void CrackFloor();
  void RemoveRocks();
  void UpdateAlpha(float alpha);
  void Finished() { ReleaseHero(); }

  float timeToSound = 0.7f;
  float timeToPass1 = 1.09f;
  float timeToPass2 = 1.27f;
  Engine::Ref<Engine::Transform> ultimateObject, heroGraphics;
  Engine::Ref<Engine::GameObject> explosion, dust;
  Engine::Ref<Engine::RenderComponent> crack;
  Engine::Ref<Engine::Animation> crackAnimation;
  std::vector<Engine::Ref<Engine::RenderComponent>> rocks;
  std::vector<Engine::Ref<Engine::Animation>> rocksAnimation;
  RedStormBlade blade;
  Engine::Ref<SkillEffect> selfEffect;
  float selfeffetValue = 0;
  bool didSound = false, didPass1 = false, didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  // A crack or rock removal still pending belongs to the ended use, not to the next one.
  void OnReset() override;

 private:
  void Blow();
  void SetSelfDamage(float value);
};
