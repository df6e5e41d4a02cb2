#pragma once

#include <array>

#include "network/skills/NetSkillScript.h"
#include "skills/RedStormBlade.h"

namespace Engine {
class RenderComponent;
}
class NetSkillEffect;

// The Red Storm's blow on the ground on a networked device: the blade glows, the blow lands with an
// explosion and dust, the floor cracks and four rocks rise and fade, and the camera shakes. The blow
// costs the hero 15 % of its maximum hit points but never its last one.
class NetRedStormShatterBlow : public NetSkillScript {
 public:
  NetRedStormShatterBlow();
  void Reflect(Engine::Reflector& r) override;

  void CrackFloor();
  void UpdateAlpha(float alpha);
  void RemoveRocks();
  void PlaySound();
  // No caller: lets the hero go.
  void Finished();

  float timeToSkill = 0;
  float timeToSound = 0.7f;
  bool didSound = false;
  float timeToPass1 = 1.09f, timeToPass2 = 1.27f;
  bool didPass1 = false, didPass2 = false;
  Engine::Ref<Engine::Transform> heroGraphicsRoot, ultimateObject;
  Engine::Ref<Engine::GameObject> explosion, dust;
  Engine::Ref<Engine::RenderComponent> crack;
  Engine::Ref<Engine::Animation> crackAnimation;
  std::array<Engine::Ref<Engine::RenderComponent>, 4> rocks{};
  std::array<Engine::Ref<Engine::Animation>, 4> rocksAnimation{};
  Engine::Ref<NetSkillEffect> selfEffect;
  float selfeffetValue = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void SkillPass1();
  void SetSelfValue(float value);
  RedStormBlade blade_;
};
