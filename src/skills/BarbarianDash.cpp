/*
 * Moves the hero along with this skill object's wave in three timed steps. OnActivate turns the
 * hero to the aimed point and starts the wind-up; OnRunning then starts the wave through
 * SkillPass1 and copies the skill object's position to the hero during the chase. Arrival or a
 * collision leads through StopDash to SkillPass2, whose short wait ends in ResetScript.
 * fSkillPassDuration restarts at each step, so the two time limits count from their own step and
 * not from activation.
 */
#include "skills/BarbarianDash.h"

#include "control/ParticleSystemsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"

void BarbarianDash::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("m_particles", m_particles);
  r.Field("timeSkillPass1", timeSkillPass1);
  r.Field("timeToFinish", timeToFinish);
}

void BarbarianDash::OnStartMe() {
  disposePosition = {0, -5000, 0};
  parking = disposePosition;
  SetPlacementAudio3D();
  if (hero) heroColider = hero->GetComponent<Engine::Collider>();
  isChasing = false;
  skillEffectManager = gameObject()->GetComponentInChildren<SkillEffectManager>(true);
  target = {};
}

void BarbarianDash::OnActivate() {
  // At almost zero distance there is no direction to look in, so the hero keeps its facing.
  if (hero && skillPosition && Engine::Vector3::Distance(hero->transform()->position(), skillPosition->tmpLocation) > 1e-4f) {
    hero->transform()->LookAt(skillPosition->tmpLocation);
  }
  PlayWindUp();
  fSkillPassDuration = 0;
  currentPass = SkillPass::Activated;
  if (heroAttributes) heroAttributes->isInvisible = true;
}

void BarbarianDash::PlayWindUp() {
  CrossFade("skill2");
  if (m_particles) m_particles->Activate();
}

void BarbarianDash::OnRunning() {
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass1) {
    SkillPass1();
  } else if (currentPass == SkillPass::SkillPass2 && fSkillPassDuration >= timeToFinish) {
    ResetScript();
    // Leaves before the chase and the timer touch a use that has just been reset.
    return;
  }
  if (isChasing && hero && skill && skillPosition) {
    const float left = Engine::Vector3::Distance(hero->transform()->position(), target);
    // Two ways to arrive: near enough to the target, or the wave no longer moving. Either way
    // Arrive puts the hero exactly on the target.
    if (left <= skill->waveMinDistance || !skillPosition->isWaveMoving) Arrive();
    else hero->transform()->SetPosition(transform()->position());
  }
  fSkillPassDuration += Engine::Time::deltaTime();
}

void BarbarianDash::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  PlaySound(0, SoundSource::PlacementChild);
  if (skillPosition) skillPosition->StartWave();
  if (heroColider) heroColider->SetEnabled(false);
  isChasing = true;
  if (skillPosition) target = skillPosition->tmpLocation;
  ShowDash();
}

void BarbarianDash::Arrive() {
  if (hero) hero->transform()->SetPosition(target);
  StopDash();
}

void BarbarianDash::StopDash() {
  if (skillPosition) skillPosition->StopWave();
  isChasing = false;
  if (heroColider) heroColider->SetEnabled(true);
  SetHeroKinematic(true);
  SkillPass2();
}

void BarbarianDash::SkillPass2() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass2;
  OnDashEnded();
}

void BarbarianDash::SetTarget(Engine::Transform* unit) {
  if (!unit || !skillEffectManager) return;
  for (const auto& effect : skillEffectManager->skillEffects) {
    if (effect) effect->ApplyEffectCurrentAgent(unit->gameObject(), heroAttributes.get());
  }
}

void BarbarianDash::OnCollisionEnter(Engine::Collider*) {
  // A later contact would restart the closing wait through SkillPass2.
  if (!isChasing) return;
  transform()->SetPosition(disposePosition);
  StopDash();
}

void BarbarianDash::HideDash() {
  if (m_particles) m_particles->Deactivate();
}

void BarbarianDash::OnReset() {
  HideDash();
  // Repeated from StopDash, since a reset can cut the dash short while the collider is still off.
  if (heroColider) heroColider->SetEnabled(true);
  SetHeroKinematic(false);
  ReleaseHero();
  isChasing = false;
  if (heroAttributes) heroAttributes->isInvisible = false;
  if (skillPosition) skillPosition->isWaveMoving = false;
}
