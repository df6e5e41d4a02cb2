/*
 * Launches a homing shot at the opponent, then keeps fire burning on it for a set time before
 * resetting. OnRunning times the cast, while Update moves the shot through FlyShot; its arrival
 * calls SkillPass2, which sets doingDamage and so starts the burn timer. FinishSkill shrinks the
 * fires, and the end of that tween leads through DismissEffect to the reset. Finished frees the
 * hero on its own timer, whether or not the shot has landed.
 */
#include "skills/PhoenixEnflame.h"

#include "platform/animation/Animation.h"
#include "platform/animation/ValueTween.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/EnflameFire.h"
#include "skills/HomingShot.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"
#include "units/UnitServices.h"

void PhoenixEnflame::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("shot", shot);
  r.Field("trail", trail);
  r.Field("speed", speed);
  r.Field("minDistance", minDistance);
  r.Field("fireEffect", fireEffect);
  r.Field("spinningFire", spinningFire);
  r.Field("enflameHit", enflameHit);
  r.Field("overtimeDuration", overtimeDuration);
}

void PhoenixEnflame::OnStartMe() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  if (trail) HideEffect(trail->gameObject());
  // Taken before any burn can shrink the effects; SkillPass2 hands these scales to EnflameFire for
  // each new fire.
  if (fireEffect) fireEffectOriginalScale = fireEffect->localScale();
  if (spinningFire) spinningFireOriginalScale = spinningFire->localScale();
  if (shot) shot->SetPosition(disposePosition);
}

void PhoenixEnflame::OnActivate() {
  skillIndex = skill->indexSkill;
  didPass1 = didFinished = false;
  Engine::GameObject* opponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  // With no opponent there is nothing to home on, so the use ends before the animation starts.
  if (!opponent) {
    ResetScript();
    return;
  }
  target = opponent->transform();
  targetAttributes = opponent->GetComponent<AttributesController>();
  if (hero) hero->transform()->LookAt(target->position());
  CrossFade("enflame");
  ParkEffect(fireEffect.get());
  ParkEffect(spinningFire.get());
}

void PhoenixEnflame::OnRunning() {
  if (Once(didPass1, timeToSkill > timeToPass1)) SkillPass1();
  if (Once(didFinished, timeToSkill > timeToFinish)) Finished();
  if (!doingDamage) return;
  if (spinningFire) spinningFire->SetLocalRotation({});
  // Counted from the hit, not from the cast: with 5 s of burning and a 0.5 s shrink, the reset
  // comes about 5.5 s after the shot lands.
  timerOvertimeDuration += Engine::Time::deltaTime();
  if (timerOvertimeDuration >= overtimeDuration) FinishSkill();
}

void PhoenixEnflame::Update() {
  SkillScript::Update();
  FlyShot();
}

void PhoenixEnflame::SkillPass1() {
  PlaySound(0, SoundSource::TargetsChild);
  if (!shot || !hero || !target) return;
  shot->SetParent(nullptr);
  const Engine::Vector3 at = hero->transform()->position();
  shot->SetPosition({at.x, 0.3f, at.z});
  shot->LookAt(target->position());
  // The push follows LookAt because forward() depends on the rotation; at speed 0.2 the shot
  // starts 0.4 ahead of the hero.
  shot->SetPosition(shot->position() + shot->forward() * (2 * speed));
  didShot = true;
  if (trail) ShowEffect(trail->gameObject(), true);
}

// The ball flies a frame's worth at 60 frames a second, so its pace follows the clock, and it
// waits out a paused match.
void PhoenixEnflame::FlyShot() {
  if (!didShot || !shot || !target || UnitServices::matchPause().paused()) return;
  // A speed of 0.2 a frame becomes 0.2 * 60 = 12 a second.
  const HomingShot flight{speed * 60, minDistance, false};
  if (!flight.Step(*shot, target->position())) return;
  if (enflameHit) ShowEffect(enflameHit->gameObject(), true);
  SkillPass2();
}

void PhoenixEnflame::SkillPass2() {
  if (targetAttributes) PlaySoundOn(1, targetAttributes->soundEffect.get(), true);
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  doingDamage = true;
  didShot = false;
  if (trail && shot) trail->SetPosition(shot->position());
  ParkShot();
  EnflameFire::Light(target.get(), fireEffect.get(), fireEffectOriginalScale, spinningFire.get(),
                     spinningFireOriginalScale, scaleTweenTime);
  Invoke("DismissTrail", 0.5f);
}

void PhoenixEnflame::DismissTrail() {
  if (!isUsed || !trail) return;
  HideEffect(trail->gameObject());
  trail->SetLocalPosition({});
}

void PhoenixEnflame::Finished() {
  // Lets the hero go without a reset, because the flight and the burn still need the target and
  // the timer.
  SetHeroKinematic(false);
  ReleaseHero();
  skill->dontResetOnNextExit = true;
}

void PhoenixEnflame::FinishSkill() {
  StopBurnSound();
  timerOvertimeDuration = 0;
  // Cleared at once, so OnRunning doesn't call FinishSkill again while the fires shrink.
  doingDamage = false;
  const auto shrink = Engine::TweenPlan::Over(scaleTweenTime);
  if (fireEffect) Engine::ValueTween::ScaleTo(fireEffect->gameObject(), {}, shrink);
  if (spinningFire) {
    Engine::TweenPlan plan = shrink;
    // The spinning fire's tween alone carries the callback, so the reset waits for its shrink to
    // end.
    plan.onComplete = "DismissEffect";
    plan.callbackTarget = gameObject();
    Engine::ValueTween::ScaleTo(spinningFire->gameObject(), {}, plan);
  }
}

void PhoenixEnflame::DismissEffect() {
  if (isUsed) ResetScript();
}

void PhoenixEnflame::StopBurnSound() {
  Engine::AudioSource* audio = targetAttributes ? targetAttributes->soundEffect.get() : nullptr;
  if (!audio || !AudioManager::instance || !skill || skill->sounds.size() < 2 || !audio->isPlaying()) return;
  // The audio source belongs to the target and may be playing something else by now, so it is
  // stopped only when its clip is this skill's second sound. The size check above keeps the index
  // valid.
  if (audio->clip() && audio->clip()->name() == skill->sounds[1]) AudioManager::instance->Stop(audio, true);
}

void PhoenixEnflame::ParkShot() {
  if (!shot) return;
  shot->SetParent(transform());
  shot->SetPosition(disposePosition);
  shot->SetLocalScale({1, 1, 1});
}

void PhoenixEnflame::ParkEffect(Engine::Transform* effect) {
  if (!effect) return;
  // A shrink left from the last use would go on scaling the effect, so its tween is stopped first.
  Engine::ValueTween::Stop(effect->gameObject());
  effect->SetParent(transform());
  effect->SetPosition(disposePosition);
}

void PhoenixEnflame::OnReset() {
  // Reads targetAttributes, so it has to run before that is cleared below.
  StopBurnSound();
  CancelInvoke("DismissTrail");
  for (Engine::Transform* effect : {fireEffect.get(), spinningFire.get()}) {
    ParkEffect(effect);
    if (effect) HideEffect(effect->gameObject());
  }
  // A ball still in flight belongs to this use: it is parked, not left to home on the next target.
  didShot = false;
  ParkShot();
  if (trail) HideEffect(trail->gameObject());
  doingDamage = false;
  timerOvertimeDuration = 0;
  didPass1 = didFinished = false;
  if (skillPosition) skillPosition->updatePosition = false;
  target = nullptr;
  targetAttributes = nullptr;
}
