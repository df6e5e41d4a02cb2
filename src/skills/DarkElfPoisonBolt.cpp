/*
 * Fires one bolt that stops at the first enemy it meets. OnActivate plays the attack clip;
 * OnRunning sets the positions shortly before the shot, and SkillPass1 then starts the wave and
 * releases the hero. From there two ends are possible: SetTarget accepts a unit, applies the
 * effects and schedules ResetScript, or the wave's duration runs out without a target.
 */
#include "skills/DarkElfPoisonBolt.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/TrailRenderer.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

DarkElfPoisonBolt::DarkElfPoisonBolt() {
  parking = disposePosition;
  // The bolt is placed just before it leaves; it reports what it meets by itself.
  placeOnStart = false;
  targetsOnStart = false;
}

void DarkElfPoisonBolt::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("effectDuration", effectDuration);
  r.Field("poisonBolt", poisonBolt);
  r.Field("hitEffect", hitEffect);
  r.Field("enemyEffect", enemyEffect);
}

void DarkElfPoisonBolt::OnStartMe() {
  // From here the three fields hold this skill's own copies in place of the templates.
  poisonBolt = CopyEffect(poisonBolt.get(), disposePosition, Engine::Quaternion::identity());
  hitEffect = CopyEffect(hitEffect.get(), disposePosition, Engine::Quaternion::identity());
  enemyEffect = CopyEffect(enemyEffect.get(), disposePosition, Engine::Quaternion::identity());
  if (poisonBolt) {
    if (Engine::GameObject* placement = placementChild()) poisonBolt->transform()->SetParent(placement->transform());
    poisonBolt->transform()->SetLocalPosition({});
    boltTrail = poisonBolt->GetComponentInChildren<Engine::TrailRenderer>(true);
  }
  ShowTrail(false);
  if (hero) {
    const int blue = Engine::LayerMask::NameToLayer("BlueSide");
    const int red = Engine::LayerMask::NameToLayer("RedSide");
    // A hero on neither side gets -1 in place of an enemy layer.
    enemylayer = hero->layer() == blue ? red : hero->layer() == red ? blue : -1;
  }
}

void DarkElfPoisonBolt::ShowTrail(bool on) {
  if (boltTrail) boltTrail->SetEnabled(on);
}

void DarkElfPoisonBolt::OnActivate() {
  positioned = waveStarted = outOfSkill = false;
  state = SkillState::Activation;
  waveTime = 0;
  target = nullptr;
  if (heroAnimation) heroAnimation->Play("attack1");
}

void DarkElfPoisonBolt::OnRunning() {
  // With timeToPass1 at 0.5 the positions would be set from 0.38 s on. The return keeps the shot
  // off this frame, so it leaves on a later one even when a long frame has passed both times.
  if (!positioned && timeToSkill >= timeToPass1 - 0.12f) {
    positioned = true;
    if (skillPosition) skillPosition->SetPositions();
    return;
  }
  if (state == SkillState::Activation && positioned && timeToSkill >= timeToPass1) SkillPass1();
  if (!waveStarted) return;
  waveTime += Engine::Time::deltaTime();
  // Ends a miss only: after a hit the wave time runs on, but the end belongs to the call scheduled
  // in SetTarget.
  if (waveTime >= waveDuration && !target) ResetScript();
}

void DarkElfPoisonBolt::SkillPass1() {
  state = SkillState::SkillPass1;
  if (skillPosition) skillPosition->StartWave();
  ShowTrail(true);
  waveStarted = true;
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
  // Keeps OnReset from releasing the hero again when the bolt ends.
  outOfSkill = true;
  PlaySound(0, SoundSource::HeroEffect);
}

void DarkElfPoisonBolt::SetTarget(Engine::Transform* unit) {
  // Only a unit of the other side stops the bolt: never its own side, never a structure.
  if (!isUsed || !unit || target || unit->gameObject()->layer() != enemylayer) return;
  auto* attributes = unit->GetComponent<AttributesController>();
  if (!attributes) return;
  // From here on the check above turns away further units, so one use hits once.
  target = unit;
  pivot = attributes->PivotRip ? attributes->PivotRip.get() : unit;
  for (Engine::GameObject* effect : {enemyEffect.get(), hitEffect.get()}) {
    if (!effect) continue;
    effect->transform()->SetParent(pivot.get());
    effect->transform()->SetLocalPosition({});
    EffectKit::SwitchEffect(effect, true);
  }
  if (skill) {
    skill->ApplyEffectCurrentAgent(unit->gameObject());
    skill->ApplyHealthOverTimeAgent(unit->gameObject());
  }
  // An effectDuration of 4 ends the use 5 s after the hit.
  Invoke("ResetScript", effectDuration + 1);
  ShowTrail(false);
  if (skillPosition) skillPosition->StopWave();
  PlaySound(1, SoundSource::PlacementChild);
  transform()->SetPosition(parking);
}

void DarkElfPoisonBolt::Park(Engine::GameObject* effect) {
  if (!effect) return;
  // After a hit the effect hangs on the struck unit; left there, it would move with that unit even
  // when parked.
  effect->transform()->SetParent(nullptr);
  effect->transform()->SetPosition(disposePosition);
  effect->SendMessage("Deactivate", Engine::SendMessageOptions::DontRequireReceiver);
}

void DarkElfPoisonBolt::OnReset() {
  // The end this use scheduled at its hit is its own.
  CancelInvoke();
  target = nullptr;
  waveStarted = false;
  waveTime = 0;
  ShowTrail(false);
  if (skillPosition) skillPosition->StopWave();
  Park(enemyEffect.get());
  Park(hitEffect.get());
  // Holds when the use ends before the shot, with the hero not yet released.
  if (!outOfSkill) ReleaseHero();
}
