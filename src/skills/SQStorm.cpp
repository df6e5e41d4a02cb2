/*
 * Runs a timed area skill from cast to collapse. OnActivate notes the aimed spot and resets the
 * state, then OnRunning drives the passes on two clocks: fSkillPassDuration, which restarts at
 * each pass, and timeToSkill, which counts from activation. The second pass opens the area, the
 * third sends the storm out, and ToFinish frees the hero while the storm still stands. SkillPass4
 * shrinks it and SkillPass5 ends the use through ResetScript, which calls OnReset.
 */
#include "skills/SQStorm.h"

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
constexpr const char* kSands = "Graphics/root/spine1/spine2/chest/neck/head/head0/plane_sands";
}  // namespace

SQStorm::SQStorm() {
  // The area is placed at the second pass.
  placeOnStart = false;
  // SkillPass2 does both jobs itself, so the shared activation must leave them alone.
  targetsOnStart = false;
}

void SQStorm::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("stormEffect", stormEffect);
}

void SQStorm::OnStartMe() {
  SetPlacementAudio3D();
  if (!hero) return;
  if (Engine::Transform* found = hero->transform()->Find(kSands)) explosion = found->gameObject();
}

void SQStorm::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  // Height is dropped, so the storm heads for a point at y 0. Without a SkillPosition the previous
  // target stays.
  if (skillPosition) targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  CrossFade("bots", 1.7f);
  didEffect = didEffect2 = didEffect3 = false;
  // Zero scale lets the tween in SkillPass3 grow the storm from nothing.
  if (stormEffect) stormEffect->transform()->SetLocalScale({});
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
}

void SQStorm::OnRunning() {
  fSkillPassDuration += Engine::Time::deltaTime();
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass2) {
    SkillPass2();
  } else if (currentPass == SkillPass::SkillPass4 && fSkillPassDuration >= timeSkillPass5) {
    SkillPass5();
    // ResetScript has just cleared the flags, so going on would turn the hero once more toward the
    // old target.
    return;
  }
  if (heroInStorm) {
    timeToHealth += Engine::Time::deltaTime();
    if (timeToHealth >= 1) {
      // The count restarts at 0 and drops any excess: with frames of 0.3 s the effect comes at 1.2
      // s. Leaving the storm keeps the part-second already counted.
      timeToHealth = 0;
      if (skill) skill->ApplyEffectCurrent();
    }
  }
  // She keeps facing the target until ToFinish sets didEffect2. The distance test avoids LookAt on
  // her own position, which gives no direction.
  if (!didEffect2 && hero && Engine::Vector3::Distance(hero->transform()->position(), targetPosition) > 1e-4f) {
    hero->transform()->LookAt(targetPosition);
  }
  if (Once(didEffect, timeToSkill > 0.6f)) SkillPass3();
  if (!didEffect2 && timeToSkill > 1.4f) ToFinish();
  // The level's time counts from activation, not from the storm's arrival: a value of 6 starts the
  // collapse 6 s after the cast began.
  if (!didEffect3 && timeToSkill > LevelValue(timeToFinish)) SkillPass4();
}

void SQStorm::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  PlaySound(0, SoundSource::HeroEffect);
  ShowEffect(explosion.get(), true);
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
}

void SQStorm::SkillPass3() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass3;
  PlaySound(1, SoundSource::PlacementChild, true);
  ShowEffect(stormEffect.get(), true);
  if (hero) {
    // The tween runs on the skill object and finds UpdatePosition by its name, so the string and
    // the method must be renamed together.
    TweenValue(hero->transform()->position(), targetPosition,
               Engine::TweenPlan::Over(1.5f).Eased(Engine::TweenEase::EaseOutCirc).Updating("UpdatePosition"));
  }
  if (stormEffect) {
    // Growth ends 2.1 s into this pass (0.1 s wait, 2 s tween), after the 1.5 s journey is over.
    Engine::ValueTween::ScaleTo(stormEffect.get(), {1, 1, 1},
                                Engine::TweenPlan::Over(2).After(0.1f).Eased(Engine::TweenEase::Spring));
  }
  if (skill) skill->ApplyEffectCurrent();
}

void SQStorm::UpdatePosition(Engine::Vector3 v) {
  // Once the use has ended, a late tween step must not move the storm.
  if (isUsed && stormEffect) stormEffect->transform()->SetPosition(v);
}

void SQStorm::ToFinish() {
  didEffect2 = true;
  ReleaseHero();
}

void SQStorm::SkillPass4() {
  StopSound(SoundSource::PlacementChild);
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass4;
  didEffect3 = true;
  if (stormEffect) {
    // This tween lasts 0.5 s but the reset comes after 0.2 s. It belongs to stormEffect, so
    // StopTweens, which acts on the skill object, does not cut it short.
    Engine::ValueTween::ScaleTo(stormEffect.get(), {}, Engine::TweenPlan::Over(0.5f).Eased(Engine::TweenEase::EaseInBack));
  }
}

void SQStorm::SkillPass5() {
  fSkillPassDuration = 0;
  // Set before ResetScript, because OnReset reads currentPass to decide whether to hide the storm.
  currentPass = SkillPass::SkillPass5;
  timeToSkill = 0;
  ResetScript();
}

void SQStorm::SetTarget(Engine::Transform* unit) {
  if (unit && hero && unit == hero->transform()) heroInStorm = true;
}

void SQStorm::UnsetTarget(Engine::Transform* unit) {
  if (unit && hero && unit == hero->transform()) heroInStorm = false;
}

void SQStorm::HideStorm() {
  if (!stormEffect) return;
  // A growth tween still running would go on scaling the hidden storm, so it is stopped first.
  Engine::ValueTween::Stop(stormEffect.get());
  HideEffect(stormEffect.get());
}

void SQStorm::OnReset() {
  if (skill && skill->sounds.size() > 1 && !skill->sounds[1].empty() && AudioManager::instance) {
    AudioManager::instance->Stop(AudioOf(SoundSource::PlacementChild), true);
  }
  StopTweens();
  // An end before the collapse leaves no storm standing; the collapse has shrunk it to nothing.
  if (currentPass != SkillPass::SkillPass5) HideStorm();
  if (explosion) {
    if (auto* renderer = explosion->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
    explosion->BroadcastMessage("Deactivate", kOptional);
  }
  timeToHealth = 0;
  didEffect = didEffect2 = didEffect3 = false;
  // OnActivate does not clear this flag; left true, it would start the next use with the repeating
  // effect already running.
  heroInStorm = false;
}
