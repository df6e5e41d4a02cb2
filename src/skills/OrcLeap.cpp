/*
 * Flies the hero to the aimed point with one tween while a separate pair of moves lifts and lowers
 * his model. OnActivate goes straight into SkillPass1; the tween then calls UpdatePosition and
 * SkillPass2 by name, so renaming either means changing its string too. SkillPass2 lands the hit,
 * sets `isFinished` and restarts `timeToSkill`, and only from then on does OnRunning count towards
 * the hero's release and SkillPass3.
 */
#include "skills/OrcLeap.h"

#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "skills/HeroTrails.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void OrcLeap::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("lobHeight", lobHeight);
  r.Field("lobTime", lobTime);
}

void OrcLeap::OnStartMe() {
  if (!hero) return;
  trails = HeroTrails::Find(hero.get());
  heroTransform = hero->transform();
  if (Engine::BehaviourGraph* graph = heroAttributes ? heroAttributes->behavior() : nullptr) {
    if (Engine::GameObject* marker = graph->GetObject("target")) target = marker->transform();
  }
  const Engine::Vector3 at = transform()->position();
  // The copy gets a world position first; with a placement child it is re-placed 0.2 above that
  // child instead.
  FX = CopyEffect(FX.get(), {at.x, 0.6f, at.z}, transform()->rotation());
  if (FX && placementChild()) {
    FX->transform()->SetParent(placementChild()->transform());
    FX->transform()->SetLocalPosition({0, 0.2f, 0});
  }
}

void OrcLeap::OnActivate() {
  PlaySound(0, SoundSource::TargetsChild);
  if (heroAttributes) heroAttributes->isInvincible = true;
  did = isFinished = didEffect = false;
  CrossFade("skill2a");
  SkillPass1();
}

void OrcLeap::SkillPass1() {
  PlaySound(1, SoundSource::HeroEffect);
  SetHeroKinematic(false);
  if (!skillPosition || !heroTransform) return;
  targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  if (target) target->SetPosition(targetPosition);
  heroTransform->LookAt(targetPosition);
  HeroTrails::Enable(trails, true);
  if (Engine::GameObject* model = heroGraphics()) {
    const float half = lobTime / 2;
    // Two relative moves that cancel out: with `lobHeight` 3 and `lobTime` 1 the model rises 3 in
    // the first 0.5 s and sinks 3 in the next 0.5 s, landing as the flight ends.
    Engine::ValueTween::MoveBy(model, {0, lobHeight, 0}, Engine::TweenPlan::Over(half).Eased(Engine::TweenEase::EaseOutCubic));
    Engine::ValueTween::MoveBy(model, {0, -lobHeight, 0},
                               Engine::TweenPlan::Over(half).After(half).Eased(Engine::TweenEase::EaseInCubic));
  }
  TweenValue(heroTransform->position(), targetPosition,
             Engine::TweenPlan::Over(lobTime).Updating("UpdatePosition").Completing("SkillPass2"));
  ShakePosition();
}

void OrcLeap::UpdatePosition(Engine::Vector3 v) {
  if (!heroTransform) return;
  heroTransform->SetPosition(v);
  // The last step reaches the target itself, where no direction is left to look in.
  if (Engine::Vector3::Distance(v, targetPosition) > 1e-4f) heroTransform->LookAt(targetPosition);
}

void OrcLeap::ShakePosition() { ShakeMainCamera(0.5f, 0.3f, lobTime); }

void OrcLeap::SkillPass2() {
  // Ignores a landing that arrives after the use has ended.
  if (!isUsed) return;
  PlaySound(2, SoundSource::TargetsChild);
  CrossFade("skill2c");
  if (Once(didEffect, true) && skill) {
    skill->ApplyEffectCurrent();
    skill->ApplyEffectBuff();
  }
  isFinished = true;
  // Times from here on count from the landing: with `timeToFinish` 0.5 the hero is released after
  // 0.5 s and SkillPass3 follows after 1 s.
  timeToSkill = 0;
  ShowEffect(FX.get(), true);
}

void OrcLeap::OnRunning() {
  if (!isFinished) return;
  if (Once(did, timeToSkill > timeToFinish)) {
    ReleaseHero();
    if (heroAttributes) heroAttributes->isInvincible = false;
    HeroTrails::Enable(trails, false);
  }
  if (timeToSkill > timeToFinish + 0.5f) SkillPass3();
}

void OrcLeap::SkillPass3() {
  PlaySound(3, SoundSource::TargetsChild);
  transform()->SetPosition(parking);
  timeToSkill = 0;
  ResetScript();
}

void OrcLeap::OnReset() {
  // Repeated here because a leap cut short never reaches the release in OnRunning, which would
  // leave the hero invincible.
  if (heroAttributes) heroAttributes->isInvincible = false;
  // An interrupted leap never lands; the model's rise and fall run to their end.
  StopTweens();
  did = isFinished = didEffect = false;
  HeroTrails::Enable(trails, false);
}
