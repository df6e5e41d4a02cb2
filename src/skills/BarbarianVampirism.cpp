/*
 * Listens to the hero's attacks for a limited time and turns part of each one's damage into
 * health. OnActivate adds the listener, SkillPass1 starts the countdown to FinishedSkill, and
 * OnReset removes the listener whichever way the use ends. The hero is released at timeToPass2,
 * while the life steal goes on.
 */
#include "skills/BarbarianVampirism.h"

#include <cstdlib>

#include "control/ParticleSystemsController.h"
#include "platform/animation/Animation.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/Skill.h"

void BarbarianVampirism::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("duration", duration);
  r.Field("lifeSteal", lifeSteal);
  r.Field("skillAnim", skillAnim);
  r.Field("m_particles", m_particles);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

int BarbarianVampirism::Heal(float share, int damage) {
  // A share of 0.5 turns 5 damage into 2 (2.5 rounds to even) and 7 into 4; abs makes a negative
  // product heal by its size.
  return std::abs(Engine::Mathf::RoundToInt(share * static_cast<float>(damage)));
}

void BarbarianVampirism::OnStartMe() {
  SetPlacementAudio3D();
  if (skillAnim) skillAnim->gameObject()->SetActive(false);
}

void BarbarianVampirism::OnActivate() {
  skillIndex = skill ? skill->indexSkill : -1;
  didPass1 = didPass2 = false;
  if (skillAnim) {
    skillAnim->gameObject()->SetActive(true);
    if (hero) skillAnim->transform()->SetParent(hero->transform());
  }
  if (heroAttributes) attackListener_ = heroAttributes->onAttack.Add([this](int damage) { OnAttack(damage); });
  if (m_particles) m_particles->Activate();
  if (heroAnimation) heroAnimation->Play("skill4");
  if (skillAnim) skillAnim->Play("skill3");
}

void BarbarianVampirism::OnRunning() {
  if (Once(didPass1, timeToSkill >= timeToPass1)) SkillPass1();
  if (Once(didPass2, timeToSkill >= timeToPass2)) ReleaseHero();
}

void BarbarianVampirism::SkillPass1() {
  PlaySound(0, SoundSource::TargetsChild);
  // Counted from this step and not from activation: with timeToPass1 at 0.1, a duration of 5 ends
  // at about 5.1 s.
  Invoke("FinishedSkill", LevelValue(duration));
}

void BarbarianVampirism::OnAttack(int damage) {
  if (!isUsed || !heroAttributes) return;
  PlaySound(1, SoundSource::TargetsChild, false, true);
  heroAttributes->SetCurrentHealth(Heal(LevelValue(lifeSteal), damage), true, heroAttributes.get());
}

void BarbarianVampirism::FinishedSkill() {
  if (isUsed) ResetScript();
}

void BarbarianVampirism::OnReset() {
  CancelInvoke("FinishedSkill");
  if (heroAttributes && attackListener_ >= 0) heroAttributes->onAttack.Remove(attackListener_);
  // No id is held any more, so a second reset removes nothing and the next use starts with one
  // listener of its own.
  attackListener_ = -1;
  didPass1 = didPass2 = false;
  if (skillAnim) {
    ReattachToSkill(skillAnim->transform());
    skillAnim->gameObject()->SetActive(false);
  }
  if (m_particles) m_particles->Deactivate();
}
