#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}

// The Ghost Emperor's blast on a networked device: an energy sphere in the hands, then a dragon head
// that flies from the hero's head along the way the model faces, for the length of the aiming area.
class NetGhostEmperorChiBlast : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1, SkillPass2, Finished };
  static constexpr float timeToSkillPass1 = 0.9f;

  NetGhostEmperorChiBlast();
  void Reflect(Engine::Reflector& r) override;

  void FadeDragon(float alpha);
  void FadeSphere(float alpha);
  void MoveDragon(Engine::Vector3 to);
  void PlayAudio();
  void SkillPass1();
  void SkillPass2();
  void FinishSkill();
  void StartParticles() {}
  void StopParticles() {}

  float effectDuration = 2.2f;
  Engine::Ref<Engine::Transform> dragonHead;
  Engine::Ref<Engine::Animation> energySphere;
  std::vector<Engine::Ref<Engine::RenderComponent>> dragonEffects, sphereEffects;
  float range = 0;
  Engine::Vector3 destinyPosition;
  float timeInSkill = 0;
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;
};
