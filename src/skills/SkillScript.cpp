/*
 * Gives hero skills one life cycle and leaves the differences to virtual hooks. StartMe finds the
 * components once, ActivateSkill opens a use, Update advances timeToSkill and calls OnRunning, and
 * ResetScript closes the use. isUsed ties them together: it blocks a second activation, lets
 * Update run and selects the kind of reset. StartMe must come first, because activation does
 * nothing while skill is empty.
 */
#include "skills/SkillScript.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillSlots.h"
#include "units/SkillTargets.h"

void SkillScript::Reflect(Engine::Reflector& r) { r.Field("cooldown", cooldown); }

void SkillScript::StartMe() {
  // A repeated call must not search again or run OnStartMe twice.
  if (bStarted) return;
  skill = GetComponent<Skill>();
  skillTargets = gameObject()->GetComponentInChildren<SkillTargets>(true);
  skillPosition = gameObject()->GetComponentInChildren<SkillPosition>(true);
  // The hero is read from the Skill, which must know it by now: bStarted is set either way, so a
  // later call does not try again.
  if (skill) hero = skill->hero;
  if (hero) {
    heroAttributes = hero->GetComponent<AttributesController>();
    if (Engine::Transform* graphics = hero->transform()->Find("Graphics")) {
      heroAnimation = graphics->GetComponent<Engine::Animation>();
    }
  }
  myTransform = transform();
  bStarted = true;
  // Called last, so the hook can rely on the references found above.
  OnStartMe();
}

void SkillScript::ActivateSkill(int indexSkill) {
  // A running use is never restarted, and a call for another slot is ignored unless anySlotStarts
  // is set.
  if (!skill || isUsed || (!anySlotStarts && indexSkill != skill->indexSkill)) return;
  if (heroAttributes && heroAttributes->skillController) {
    heroAttributes->skillController->SetState(indexSkill, SkillSlotState::Using);
  }
  // Set before OnActivate, so a script that finds nothing to do can call ResetScript from that
  // hook and get a full reset.
  isUsed = true;
  timeToSkill = 0;
  if (kinematicOnStart) SetHeroKinematic(true);
  if (placeOnStart && skillPosition) skillPosition->SetPositions();
  if (targetsOnStart && skillTargets) skillTargets->SetCanUseSkill(true);
  OnActivate();
}

void SkillScript::Update() {
  if (!isUsed) return;
  // Time grows before the hook, so OnRunning already sees the current frame counted.
  timeToSkill += Engine::Time::deltaTime();
  OnRunning();
}

void SkillScript::ReleaseHero() {
  // Raises a flag on the Skill and nothing more; the use goes on until ResetScript.
  if (skill) skill->exitSkillState = true;
}

float SkillScript::LevelValue(const std::vector<float>& perLevel) const {
  // Without a skill the result is 0, so a test such as timeToSkill > LevelValue(...) passes on the
  // first frame with any time in it.
  return skill ? AtLevel(perLevel, skill->indexLevel) : 0;
}

float SkillScript::CurrentCooldown() const { return LevelValue(cooldown); }

void SkillScript::ResetScript() {
  // A use that never began is cancelled without parking and without a cooldown.
  if (!isUsed) {
    OnIdleReset();
    if (skill) skill->FailSKill();
    return;
  }
  // isUsed is still true during the hook, so OnReset must not call ResetScript: it would recurse
  // without end.
  OnReset();
  // Parking follows the hook, which may still need the object where it was used.
  if (parkOnReset) transform()->SetPosition(parking);
  if (cooldownOnReset && heroAttributes && skill) heroAttributes->SetCooldown(skill->indexSkill, CurrentCooldown());
  if (skill) skill->ResetScriptz();
  timeToSkill = 0;
  isUsed = false;
}

// Gives null when the component that should carry the source is missing, so callers have to allow
// for that.
Engine::AudioSource* SkillScript::AudioOf(SoundSource source) const {
  switch (source) {
    case SoundSource::HeroEffect:
      return heroAttributes ? heroAttributes->soundEffect.get() : nullptr;
    case SoundSource::TargetsChild:
      return skillTargets ? skillTargets->GetComponent<Engine::AudioSource>() : nullptr;
    case SoundSource::PlacementChild:
      return skillPosition ? skillPosition->GetComponent<Engine::AudioSource>() : nullptr;
  }
  return nullptr;
}

void SkillScript::PlaySound(int index, SoundSource source, bool loop, bool ignoreDistance) {
  PlaySoundOn(index, AudioOf(source), loop, ignoreDistance);
}

void SkillScript::PlaySoundOn(int index, Engine::AudioSource* audio, bool loop, bool ignoreDistance) {
  if (skill) PlayListedSound(skill->sounds, index, audio, loop, ignoreDistance);
}

void SkillScript::StopSound(SoundSource source) {
  Engine::AudioSource* audio = AudioOf(source);
  if (audio && AudioManager::instance) AudioManager::instance->FadeOutSource(audio);
}

void SkillScript::SetPlacementAudio3D() { SetAudio3D(AudioOf(SoundSource::PlacementChild)); }

void SkillScript::CrossFade(const std::string& clip, float speed) {
  if (!heroAnimation) return;
  // The speed is written on every call, so the default of 1 also replaces a speed left on the clip
  // by an earlier use.
  if (Engine::AnimationState* state = heroAnimation->GetState(clip)) state->speed = speed;
  heroAnimation->CrossFade(clip);
}

void SkillScript::SetHeroKinematic(bool kinematic) {
  if (!heroAttributes) return;
  if (Engine::Rigidbody* body = heroAttributes->rigidbody()) body->isKinematic = kinematic;
}

void SkillScript::TweenValue(Engine::Vector3 from, Engine::Vector3 to, const Engine::TweenPlan& plan) {
  Engine::ValueTween::ValueTo(gameObject(), from, to, plan);
}

// Reaches tweens started on the skill object; one started on an effect object needs its own Stop.
void SkillScript::StopTweens() { Engine::ValueTween::Stop(gameObject()); }

Engine::GameObject* SkillScript::placementChild() const { return skillPosition ? skillPosition->gameObject() : nullptr; }

// The animation was looked up on the hero's "Graphics" child, so this is that child, or null if it
// has no Animation.
Engine::GameObject* SkillScript::heroGraphics() const { return heroAnimation ? heroAnimation->gameObject() : nullptr; }

void SkillScript::ReattachToSkill(Engine::Transform* child) {
  if (!child) return;
  // The parent changes first, because the local position set next is measured from it.
  child->SetParent(transform());
  child->SetLocalPosition({});
}
