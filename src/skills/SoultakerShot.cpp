/*
 * Carries a thrown skill from its wind-up through a homing flight to the hit, leaving the rest to
 * the derived class. OnActivate fixes the target, OnRunning waits for the two wind-up moments,
 * SkillPass1 releases the shot and Fly steps it each frame until it arrives. Derived classes join
 * in through OnShotStart, HitPoint, OnHit and AfterHit, and have to end a use that has hit.
 */
#include "skills/SoultakerShot.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

SoultakerShot::SoultakerShot() { parkOnReset = false; }

void SoultakerShot::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("shot", shot);
  r.Field("minDistance", minDistance);
  r.Field("effectDuration", effectDuration);
}

void SoultakerShot::OnStartMe() {
  SetPlacementAudio3D();
  if (Engine::Transform* found = transform()->Find("Hit_Effect")) hitEffect = found->gameObject();
  if (!hero) return;
  heroTransform = hero->transform();
  attackPivot = heroTransform->Find("Graphics/AttackPivot");
}

void SoultakerShot::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  target = nullptr;
  if (heroTransform && skillPosition &&
      Engine::Vector3::Distance(heroTransform->position(), skillPosition->tmpLocation) > 1e-4f) {
    heroTransform->LookAt(skillPosition->tmpLocation);
  }
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  didShot = false;
  if (skillPosition && skillPosition->myOpponent) target = skillPosition->myOpponent->transform();
  if (!target || target->gameObject()->layer() == Engine::LayerMask::NameToLayer("Morto")) {
    // The hero is freed here because this path never reaches SkillPass1, which otherwise does it.
    ReleaseHero();
    ResetScript();
    return;
  }
  OnShotStart();
}

bool SoultakerShot::Passed(float threshold) const {
  return windUpOnReach ? fSkillPassDuration >= threshold : fSkillPassDuration > threshold;
}

void SoultakerShot::OnRunning() {
  if (currentPass == SkillPass::Activated) {
    if (!bActivateSound && Passed(timeActivated)) {
      bActivateSound = true;
      PlaySound(0, SoundSource::PlacementChild);
    }
    if (Passed(timeSkillPass1)) SkillPass1();
  } else if (currentPass == SkillPass::SkillPass1 && didShot) {
    Fly();
  }
  // A hit may have ended the use within this frame; AfterHit must not then work on reset state.
  if (!isUsed) return;
  AfterHit();
  fSkillPassDuration += Engine::Time::deltaTime();
}

void SoultakerShot::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  if (skillPosition) skillPosition->SetPositions();
  if (target && shot) {
    shot->SetActive(true);
    if (attackPivot) shot->transform()->SetPosition(attackPivot->position());
    EffectKit::SwitchEffect(shot.get(), true, true);
    didShot = true;
  }
  // The hero is released with the shot; the skill keeps its aim and targets.
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
}

// Needs a target; Fly checks for one before calling.
Engine::Vector3 SoultakerShot::HitPoint() const { return target->position(); }

void SoultakerShot::Fly() {
  if (!shot || !target) return;
  const HomingShot flight{.speed = speed, .reachDistance = minDistance, .movesWhilePaused = false};
  // The hit point is read again each frame, so the shot follows a moving enemy.
  if (!flight.Step(*shot->transform(), HitPoint())) return;
  // Cleared at arrival so that OnRunning stops calling Fly and the hit happens once.
  didShot = false;
  if (hitEffect) {
    PlaySound(1, SoundSource::PlacementChild, hitSoundLoops);
    hitEffect->transform()->SetPosition(HitPoint());
    EffectKit::SwitchEffect(hitEffect.get(), true, true);
  }
  shot->SetActive(false);
  OnHit();
}
