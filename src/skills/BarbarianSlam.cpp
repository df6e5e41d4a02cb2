/*
 * Runs a slam on two clocks: OnRunning fires the sound, the hit and the hero's release from the
 * time in use, while the crack and the end follow the hit by a delayed call and a tween. The did
 * flags keep each timed step to one run per use and are cleared at both ends of it.
 */
#include "skills/BarbarianSlam.h"

#include "control/ParticleSystemsController.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"

void BarbarianSlam::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToSound", timeToSound);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
  r.Field("m_particles", m_particles);
}

void BarbarianSlam::OnStartMe() { SetPlacementAudio3D(); }

void BarbarianSlam::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  didSound = didPass1 = didPass2 = false;
  CrossFade("skill1", 0.84f);
}

void BarbarianSlam::OnRunning() {
  if (Once(didSound, timeToSkill >= timeToSound)) PlaySound();
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void BarbarianSlam::PlaySound() { SkillScript::PlaySound(0, SoundSource::TargetsChild); }

void BarbarianSlam::SkillPass1() {
  if (m_particles && hero) {
    m_particles->transform()->SetPosition(hero->transform()->position());
    m_particles->Activate();
  }
  if (skill) skill->ApplyEffectCurrent();
  Invoke("CrackFloor", 0.1f);
}

void BarbarianSlam::CrackFloor() {
  if (!isUsed) return;
  ShakeMainCamera(0.5f, 0.3f, 0.05f);
  // UpdateAlpha is empty here, so the tween serves as a timer: 1.2 s of delay plus 1.5 s of run
  // bring RemoveRocks 2.7 s after the crack.
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 1.0f,
                              Engine::TweenPlan::Over(1.5f).After(1.2f).Updating("UpdateAlpha").Completing("RemoveRocks"));
}

void BarbarianSlam::RemoveRocks() {
  if (isUsed) ResetScript();
}

void BarbarianSlam::Finished() { ReleaseHero(); }

void BarbarianSlam::OnReset() {
  CancelInvoke("CrackFloor");
  StopTweens();
  if (m_particles) {
    // Undoes the move to the hero made in SkillPass1.
    m_particles->transform()->SetLocalPosition({});
    m_particles->Deactivate();
  }
  didSound = didPass1 = didPass2 = false;
}
