/*
 * Plays a swing as four steps that OnRunning starts as `timeToSkill` passes their thresholds. With
 * the default times the trails start after 0.25 s, the effect and the hit area follow after 0.5 s,
 * the hit after 0.7 s and the release after 1.2 s. The first three steps each have a flag that
 * OnActivate clears; the fourth ends the use itself.
 */
#include "skills/OrcViciousSwing.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/HeroTrails.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

OrcViciousSwing::OrcViciousSwing() {
  // The hit area is placed at the effect, not at the start.
  placeOnStart = false;
  targetsOnStart = false;
}

void OrcViciousSwing::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect", timeToEffect);
  r.Field("timeToTrail", timeToTrail);
  r.Field("timeToFX", timeToFX);
}

void OrcViciousSwing::OnStartMe() {
  if (!hero) return;
  if (Engine::Transform* found = hero->transform()->Find("Graphics/ViciousSwing_particle")) explosion = found->gameObject();
  trails = HeroTrails::Find(hero.get());
}

void OrcViciousSwing::OnActivate() {
  PlaySound(0, SoundSource::HeroEffect);
  didTrail = didFX = didEffect = false;
  CrossFade("skill1", 0.5f);
}

void OrcViciousSwing::OnRunning() {
  // The checks stand in the order of the steps, so one long frame that passes several thresholds
  // still places the area before it applies the hit.
  if (Once(didTrail, timeToSkill > timeToTrail)) SkillPass1();
  if (Once(didFX, timeToSkill > timeToFX)) SkillPass2();
  if (Once(didEffect, timeToSkill > timeToEffect)) SkillPass3();
  if (isUsed && timeToSkill > timeToFinish) SkillPass4();
}

void OrcViciousSwing::SkillPass1() { HeroTrails::Enable(trails, true); }

void OrcViciousSwing::SkillPass2() {
  PlaySound(2, SoundSource::TargetsChild);
  CrossFade("idle");
  ShowEffect(explosion.get());
  if (!skillPosition) return;
  skillPosition->SetPositions();
  targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
}

void OrcViciousSwing::SkillPass3() {
  PlaySound(3, SoundSource::TargetsChild);
  // The hit comes before the parking, while the area is still where SkillPass2 placed it.
  if (skill) skill->ApplyEffectCurrent();
  transform()->SetPosition(parking);
  HeroTrails::Enable(trails, false);
}

void OrcViciousSwing::SkillPass4() {
  PlaySound(4, SoundSource::TargetsChild);
  ReleaseHero();
  timeToSkill = 0;
  ResetScript();
}

void OrcViciousSwing::OnReset() {
  if (explosion) {
    if (auto* renderer = explosion->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(false);
  }
  didEffect = false;
  // A swing cut short before SkillPass3 would otherwise keep its trails on.
  HeroTrails::Enable(trails, false);
}
