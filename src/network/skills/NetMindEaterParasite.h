#pragma once

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}
class NetSkillEffect;

// The Mind Eater's parasite on a networked device: a slime shot flies from the hero to the opponent;
// on the hit a parasite clings to its head for the stun time plus 1 s. Without an opponent, or once
// the target is gone, the use ends.
class NetMindEaterParasite : public NetSkillScript {
 public:
  static constexpr int kClinging = 2;

  NetMindEaterParasite();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();

  Engine::Ref<NetSkillEffect> skillEffect;
  float minDistance = 0.5f, speed = 6, timeSkillPass1 = 0.5f;
  float effectDuration = 0;
  Engine::Vector3 parasiteOffset{0, 0.1f, 0};
  Engine::Ref<Engine::Transform> parasiteParent, attackPivot, shot, splash1, splash2, target, pivot;
  Engine::Ref<Engine::Animation> parasiteHead, parasite;
  Engine::Ref<Engine::RenderComponent> parasiteRenderer;
  bool didShot = false, applyDamage = false, didPass1 = false;
  float timerDuration = 0, timeToSkill = 0;
  Engine::Ref<NetAttributesController>& heroNetAttributesController = heroAttributesController;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void Fly();
  Engine::AudioSource* TargetSource() const;
};
