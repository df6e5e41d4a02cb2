#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class RenderComponent;
}
class SkillEffectManager;

// The Dark Elf's void portal on a networked device: a hand from the ground swallows the aimed
// opponent for a number of hits. Its activation is empty, so a use never starts; the passes are
// kept for the networked side that would start one.
class NetDarkElfVoidPortal : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3, Finished = 4 };

  NetDarkElfVoidPortal();
  void Reflect(Engine::Reflector& r) override;
  void ActivateSkill(int indexSkill) override {}

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();
  void UpdatePosition(Engine::Vector3 v);
  void DisableRenderer();

  float timeOnSkill = 0;
  Engine::Ref<SkillEffectManager> skillEffects;
  Engine::Ref<Engine::Transform> voidHand;
  int currentHit = 0, totalHits = 5;
  float hitInterval = 1;
  Engine::Ref<Engine::Transform> target, targetGraphics, stunGraphics;
  std::vector<Engine::Ref<Engine::RenderComponent>> targetRenderer;
  Engine::Ref<Engine::Animation> handAnimation, voidAnimation;
  bool outOfSkill = false;
  float timeToPass1 = 0.5f, timeToPass2 = 1, timeToPass3 = 5;
  Engine::Vector3 moveAmount{0, -3, 0};
  Engine::Vector3 originalPosition;
  SkillState state = SkillState::Activation;
  int stunIndex = 0, damageIndex = 1;

 protected:
  void OnStartMe() override;
  void Step() override;
  void OnReset() override;

 private:
  void ShowTarget(bool shown);
  NetAttributesController* targetUnit() const;
};
