#pragma once

#include <string>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "skills/EffectKit.h"

namespace Engine {
class Animation;
class AudioSource;
class GameObject;
class Transform;
struct TweenPlan;
}
class AttributesController;
class Skill;
class SkillPosition;
class SkillTargets;

// The shape every hero skill script shares: one-time set-up on "StartMe", activation by the
// hero's graph through ActivateSkill(indexSkill), timed passes, and a reset that starts the
// level's cooldown and parks the skill object. Scripts override the hooks and use the kit below,
// so no script repeats another's timeline plumbing.
class SkillScript : public Engine::Behaviour, protected EffectKit {
 public:
  static constexpr Engine::Vector3 kParking{5000, 0, 0};

  // The audio source a sound of `Skill.sounds` plays on.
  enum class SoundSource { HeroEffect, TargetsChild, PlacementChild };

  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void StartMe();
  void ActivateSkill(int indexSkill);
  void ResetScript();

  // The cooldown of the current level; the last entry when the list is short.
  float CurrentCooldown() const;
  // Entry `Skill.indexLevel` of a per-level list; the last entry when the list is short.
  float LevelValue(const std::vector<float>& perLevel) const;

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
  // What differs between scripts in the shared start and end.
  bool anySlotStarts = false;    // ActivateSkill tests only isUsed, not the slot it was started from
  bool kinematicOnStart = true;  // the hero's body stops being moved by physics while it plays
  bool placeOnStart = true;      // SkillPosition.SetPositions at activation
  bool targetsOnStart = true;    // SkillTargets.SetCanUseSkill(true) at activation
  bool cooldownOnReset = true;
  bool parkOnReset = true;

  virtual void OnStartMe() {}
  // The skill has started: slot Using, area placed and targets handed over.
  virtual void OnActivate() {}
  // Every frame while the skill runs, after timeToSkill has grown.
  virtual void OnRunning() {}
  // A reset of a skill that never started, before the framework's cancellation.
  virtual void OnIdleReset() {}
  // The end of a use, before the framework's reset; undo what the script changed.
  virtual void OnReset() {}
  // Releases the hero's graph from "Skill" (the framework sends "OnFinishedSkill").
  void ReleaseHero();

  // Entry `index` of `Skill.sounds` on `source`, when the entry is not empty.
  void PlaySound(int index, SoundSource source, bool loop = false, bool ignoreDistance = false);
  // The same on any source, such as a target unit's own.
  void PlaySoundOn(int index, Engine::AudioSource* audio, bool loop = false, bool ignoreDistance = false);
  void StopSound(SoundSource source);
  Engine::AudioSource* AudioOf(SoundSource source) const;
  // The placement child's source heard in 3D: doppler 1, from 3 to 22 units.
  void SetPlacementAudio3D();

  void CrossFade(const std::string& clip, float speed = 1.0f);
  void SetHeroKinematic(bool kinematic);
  // A value tween on the skill object calling this script's methods by name.
  void TweenValue(Engine::Vector3 from, Engine::Vector3 to, const Engine::TweenPlan& plan);
  void StopTweens();

  Engine::GameObject* placementChild() const;
  Engine::GameObject* heroGraphics() const;
  // Puts `child` back under the skill object at local (0, 0, 0).
  void ReattachToSkill(Engine::Transform* child);
};
