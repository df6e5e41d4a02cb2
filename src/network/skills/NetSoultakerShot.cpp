/*
 * Runs the part of a thrown skill that comes before the hit. OnActivate takes the opponent, and
 * Step chooses by `currentPass` between wind-up, flight and the derived class's AfterHit.
 * SkillPass1 launches the shot and Fly moves it until it arrives, then hands over to OnHit, which
 * is expected to move `currentPass` on. Derived classes fill in the start, the strike point and
 * what follows.
 */
#include "network/skills/NetSoultakerShot.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetSoultakerShot::NetSoultakerShot() { cooldownAt = CooldownAt::Activation; }

void NetSoultakerShot::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("shot", shot);
  r.Field("minDistance", minDistance);
  r.Field("effectDuration", effectDuration);
}

void NetSoultakerShot::OnStartMe() {
  SetAudio3D(AimSource());
  attackPivot = HeroPart("Graphics/AttackPivot");
  hitEffect = transform()->Find("Hit_Effect");
  didShot = false;
}

void NetSoultakerShot::OnActivate() {
  // Drops the opponent of an earlier use before anything can read it.
  target = nullptr;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) {
    skillPosition->SetPositions();
    HeroLookAt(skillPosition->tmpLocation);
  }
  OnShotStart();
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  Engine::GameObject* opponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  if (opponent) target = opponent->transform();
  // The null test comes first because the layer is read from the opponent.
  if (!opponent || opponent->layer() == Engine::LayerMask::NameToLayer("Morto")) ResetScript();
}

bool NetSoultakerShot::Passed(float threshold) const {
  // At exactly 0.3 s a threshold of 0.3 passes only with `windUpOnReach`; otherwise it passes on
  // the next frame with a larger time.
  return windUpOnReach ? fSkillPassDuration >= threshold : fSkillPassDuration > threshold;
}

void NetSoultakerShot::PlaySound() { NetSkillScript::PlaySound(0, AimSource()); }

void NetSoultakerShot::Step() {
  if (!isUsed) return;
  if (currentPass == SkillPass::Activated) {
    if (Once(bActivateSound, Passed(timeActivated))) PlaySound();
    // Tested separately from the sound, so one long frame can play the sound and launch the shot.
    if (Passed(timeSkillPass1)) SkillPass1();
  } else if (currentPass == SkillPass::SkillPass1) {
    Fly();
  } else {
    AfterHit();
  }
  // The calls above may have reset the script, and a finished use must not gather time.
  if (isUsed) fSkillPassDuration += Engine::Time::deltaTime();
}

void NetSoultakerShot::SkillPass1() {
  fSkillPassDuration = 0;
  if (skillPosition) skillPosition->SetPositions();
  if (target && shot) {
    // Fly switches the shot off when it arrives, so each launch has to switch it on again.
    shot->gameObject()->SetActive(true);
    shot->SetPosition(attackPivot ? attackPivot->position() : transform()->position());
    shot->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
    didShot = true;
  }
  currentPass = SkillPass::SkillPass1;
  ReleaseHero();
}

// A target that is gone ends the use: the shot would fly on to nothing.
void NetSoultakerShot::Fly() {
  // Set only when the shot existed at launch, which is why `shot` is dereferenced below without a
  // test.
  if (!didShot) return;
  if (!target) {
    ResetScript();
    return;
  }
  if (!HomingShot{speed, minDistance}.Step(*shot, target->position())) return;
  didShot = false;
  if (hitEffect) {
    NetSkillScript::PlaySound(1, AimSource(), hitSoundLoops);
    hitEffect->SetPosition(HitPoint());
    hitEffect->gameObject()->BroadcastMessage(ACTIVATE, kOptional);
  }
  shot->gameObject()->SetActive(false);
  // Zeroed before OnHit, so that the passes of the derived class are timed from the hit.
  fSkillPassDuration = 0;
  OnHit();
}

// Called from Fly after its test for a missing target, so the target is dereferenced directly.
Engine::Vector3 NetSoultakerShot::HitPoint() const { return target->position(); }
