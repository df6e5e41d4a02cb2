#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class GameObject;
class Transform;
}
class AttributesController;
class Skill;
class SkillPosition;
class SkillTargets;

// The shape every hero skill script shares: one-time set-up on "StartMe", activation by the
// hero's graph through ActivateSkill(indexSkill), timed passes, and a reset that starts the
// level's cooldown and parks the skill object. Scripts override the hooks.
class SkillScript : public Engine::Behaviour {
 public:
  static constexpr Engine::Vector3 kParking{5000, 0, 0};

  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void StartMe();
  void ActivateSkill(int indexSkill);
  void ResetScript();

  // The cooldown of the current level; the last entry when the list is short.
  float CurrentCooldown() const;

  Engine::Ref<Engine::GameObject> hero;
  Engine::Ref<Skill> skill;
  Engine::Ref<SkillPosition> skillPosition;
  Engine::Ref<SkillTargets> skillTargets;
  Engine::Ref<AttributesController> heroAttributes;
  Engine::Ref<Engine::Animation> heroAnimation;
  Engine::Ref<Engine::Transform> myTransform;
  std::vector<float> cooldown;
  float timeToSkill = 0;
  bool isUsed = false;
  bool bStarted = false;
  Engine::Vector3 parking = kParking;

 protected:
  virtual void OnStartMe() {}
  // The skill has started: slot Using, area placed and targets handed over.
  virtual void OnActivate() {}
  // Every frame while the skill runs, after timeToSkill has grown.
  virtual void OnRunning() {}
  // The end of a use, before the framework's reset; undo what the script changed.
  virtual void OnReset() {}
  // Releases the hero's graph from "Skill" (the framework sends "OnFinishedSkill").
  void ReleaseHero();
};
