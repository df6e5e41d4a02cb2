/*
 * Runs a curse on one aimed target as a chain of timed passes. Passes 1 and 2 belong to the hero,
 * who casts, keeps facing the target and is then released; passes 3 to 5 hang FXTargets on the
 * target, apply the effects and fade the visuals; pass 6 resets. Three clocks drive this:
 * fSkillPassDuration restarts with NextPass, fCastingDuration times the release, and timeToSkill
 * times the effects. FXTargets leaves the skill object during a use, so OnReset has to bring it
 * back.
 */
#include "skills/SQCurse.h"

#include "platform/animation/ValueTween.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

namespace {

// Gives null for an empty root as well as for a path that is not found.
Engine::GameObject* Below(const Engine::Ref<Engine::GameObject>& root, const char* path) {
  Engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
  return found ? found->gameObject() : nullptr;
}

void EnableRenderer(Engine::GameObject* part, bool enabled) {
  if (!part) return;
  if (auto* renderer = part->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(enabled);
}
}  // namespace

SQCurse::SQCurse() {
  // The hero is held by physics only until its release.
  kinematicOnStart = false;
}

void SQCurse::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect1", timeToEffect1);
  r.Field("timeToEffect2", timeToEffect2);
  r.Field("FXTargets", FXTargets);
}

void SQCurse::OnStartMe() {
  cilindro = Below(FXTargets, "cilindro");
  esfera = Below(FXTargets, "esfera");
  plane_cursedown1 = Below(FXTargets, "esfera/plane_cursedown1");
  plane_cursedown2 = Below(FXTargets, "esfera/plane_cursedown2");
  sphere_curse = Below(FXTargets, "esfera/sphere_curse");
  cilindro_cursefinish1 = Below(FXTargets, "cilindro/cilindro_cursefinish1");
  cilindro_cursefinish2 = Below(FXTargets, "cilindro/cilindro_cursefinish2");
  SetPlacementAudio3D();
  explosion = Below(hero, "Graphics/magic1");
  explosion2 = Below(hero, "Graphics/magic2");
}

void SQCurse::OnActivate() {
  fSkillPassDuration = fCastingDuration = 0;
  currentPass = SkillPass::Activated;
  didEffect1 = didEffect2 = didEffect3 = finishLookAt = completedCurse = false;
  if (!hero) return;
  target = nullptr;
  if (skillPosition) {
    targetPosition = skillPosition->tmpLocation;
    if (skillPosition->myOpponent) target = skillPosition->myOpponent->transform();
  }
  // Without an aimed enemy there is nothing to curse: the use ends at once, with its cooldown.
  if (!target) {
    ReleaseHero();
    ResetScript();
    return;
  }
  CrossFade("curse", 2);
  // Set only once a target is certain, so a use without one never holds the hero. Pass 2 lifts it,
  // and OnReset does too.
  SetHeroKinematic(true);
  FaceTarget();
  // The effect times and timeToFinish count from here.
  timeToSkill = 0;
}

void SQCurse::FaceTarget() {
  if (!hero || !target) return;
  const Engine::Vector3 at = target->position();
  // Standing on the target gives no direction to look in, so the hero keeps its facing.
  if (Engine::Vector3::Distance(hero->transform()->position(), at) > 1e-4f) hero->transform()->LookAt(at);
}

void SQCurse::NextPass(SkillPass pass) {
  fSkillPassDuration = 0;
  currentPass = pass;
}

void SQCurse::OnRunning() {
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  fCastingDuration += dt;
  // Checked before pass 2, because that pass moves currentPass on: a frame long enough to reach
  // both still plays the casting sound and explosions.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass1) SkillPass1();
  if (!finishLookAt && fCastingDuration >= timeSkillPass2) SkillPass2();
  // Standing ahead of pass 5, this check cannot fire in the frame that sets didEffect3, so the
  // cylinder gets time to fade. The return keeps the later steps from running on a use that was
  // just reset.
  if (didEffect3 && !completedCurse && fSkillPassDuration >= timeSkillPass6) {
    SkillPass6();
    return;
  }
  if (!finishLookAt) FaceTarget();
  if (Once(didEffect1, timeToSkill > timeToEffect1)) SkillPass3();
  if (Once(didEffect2, timeToSkill > timeToEffect2)) SkillPass4();
  // The reset follows timeSkillPass6 after this pass: with a finish time of 5 s and a pass of 1 s,
  // it would come at about 6 s.
  if (!didEffect3 && timeToSkill > LevelValue(timeToFinish)) SkillPass5();
}

void SQCurse::SkillPass1() {
  NextPass(SkillPass::SkillPass1);
  PlaySound(0, SoundSource::PlacementChild);
  FaceTarget();
  ShowEffect(explosion.get());
  ShowEffect(explosion2.get());
}

void SQCurse::SkillPass2() {
  fCastingDuration = 0;
  // Set without NextPass, so fSkillPassDuration keeps counting through the release.
  currentPass = SkillPass::SkillPass2;
  finishLookAt = true;
  SetHeroKinematic(false);
  // The hero is released; the skill keeps its targets for the curse.
  ReleaseHero();
  if (skill) skill->dontResetOnNextExit = true;
}

void SQCurse::SkillPass3() {
  NextPass(SkillPass::SkillPass3);
  if (FXTargets && target) {
    // As a child of the target, the effect follows it; the local pose is cleared afterwards
    // because it is relative to the new parent.
    FXTargets->transform()->SetParent(target.get());
    FXTargets->transform()->SetLocalPosition({});
    FXTargets->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaSphere"));
  EffectKit::SwitchEffect(esfera.get(), true, true);
  EnableRenderer(plane_cursedown1.get(), true);
  EnableRenderer(plane_cursedown2.get(), true);
  // The volume leaves; the targets it collected stay.
  transform()->SetPosition(parking);
}

void SQCurse::SkillPass4() {
  NextPass(SkillPass::SkillPass4);
  // The sphere fades out over the same half second in which the cylinder fades in, so one visual
  // replaces the other.
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaSphere"));
  EffectKit::SwitchEffect(cilindro.get(), true, true);
  Engine::ValueTween::ValueTo(gameObject(), 0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaCilindro"));
  if (!skill) return;
  // The curse takes hold in this pass, once timeToEffect2 has gone by, and not at the cast.
  skill->ApplyEffectBuff();
  skill->ApplyHealthOverTime();
}

void SQCurse::SkillPass5() {
  NextPass(SkillPass::SkillPass5);
  // Keeps this pass from repeating in later frames and opens the way to pass 6.
  didEffect3 = true;
  Engine::ValueTween::ValueTo(gameObject(), 0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaCilindro"));
}

void SQCurse::SkillPass6() {
  NextPass(SkillPass::SkillPass6);
  timeToSkill = 0;
  ResetScript();
  // Stays set until the next OnActivate, so pass 6 runs once per use.
  completedCurse = true;
}

void SQCurse::UpdateAlphaSphere(float a) {
  for (auto* part : {sphere_curse.get(), plane_cursedown1.get(), plane_cursedown2.get()}) Tint(part, a);
}

void SQCurse::UpdateAlphaCilindro(float a) {
  for (auto* part : {cilindro_cursefinish1.get(), cilindro_cursefinish2.get()}) Tint(part, a);
}

void SQCurse::OnReset() {
  EffectKit::SwitchEffect(esfera.get(), false, true);
  EffectKit::SwitchEffect(cilindro.get(), false, true);
  if (FXTargets) {
    // Back under the skill object before the rotation is cleared, since that rotation is local to
    // the parent.
    ReattachToSkill(FXTargets->transform());
    FXTargets->transform()->SetLocalRotation(Engine::Quaternion::identity());
  }
  fSkillPassDuration = fCastingDuration = 0;
  EnableRenderer(explosion.get(), false);
  EnableRenderer(explosion2.get(), false);
  // Covers a use that ends before pass 2 has given the hero back to physics.
  SetHeroKinematic(false);
}
