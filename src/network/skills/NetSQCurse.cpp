/*
 * Steps a curse through its passes on three clocks: timeToSkill runs from activation and starts
 * the effects, fCastingDuration times the hero's release, and fSkillPassDuration restarts with
 * each pass. SkillPass3 hangs the effect group on the opponent and shows the sphere, SkillPass4
 * swaps it for the cylinder, SkillPass5 fades that out and SkillPass6 resets. The didEffect flags
 * let each effect pass run once per use, and OnReset takes the group back from the opponent.
 */
#include "network/skills/NetSQCurse.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;

Engine::GameObject* ObjectAt(Engine::Transform* root, const char* path) {
  Engine::Transform* part = root ? root->Find(path) : nullptr;
  return part ? part->gameObject() : nullptr;
}


}  // namespace

NetSQCurse::NetSQCurse() { cooldownAt = CooldownAt::Activation; }

void NetSQCurse::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect1", timeToEffect1);
  r.Field("timeToEffect2", timeToEffect2);
  r.Field("FXTargets", FXTargets);
}

void NetSQCurse::OnStartMe() {
  // The parts are looked up once and kept as references, so they stay reachable after SkillPass3
  // moves the group under the opponent. Without a group they are all null, and the passes skip
  // them.
  Engine::Transform* group = FXTargets.get();
  cilindro = ObjectAt(group, "cilindro");
  esfera = ObjectAt(group, "esfera");
  plane_cursedown1 = group ? group->Find("esfera/plane_cursedown1") : nullptr;
  plane_cursedown2 = group ? group->Find("esfera/plane_cursedown2") : nullptr;
  sphere_curse = ObjectAt(group, "esfera/sphere_curse");
  cilindro_cursefinish1 = ObjectAt(group, "cilindro/cilindro_cursefinish1");
  cilindro_cursefinish2 = ObjectAt(group, "cilindro/cilindro_cursefinish2");
  SetAudio3D(AimSource());
  Engine::Transform* left = HeroPart("Graphics/magic1");
  Engine::Transform* right = HeroPart("Graphics/magic2");
  explosion = left ? left->gameObject() : nullptr;
  explosion2 = right ? right->gameObject() : nullptr;
}

void NetSQCurse::OnActivate() {
  currentPass = SkillPass::Activated;
  fSkillPassDuration = fCastingDuration = 0;
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  Engine::GameObject* opponent = skillPosition ? skillPosition->myOpponent.get() : nullptr;
  target = opponent ? opponent->transform() : nullptr;
  CrossFade("curse", 2);
  didEffect1 = didEffect2 = didEffect3 = false;
  timeToSkill = 0;
  completedCurse = finishLookAt = false;
  // The test comes after the flags and clocks are set afresh, and before the one line here that
  // needs an opponent.
  if (!target) {
    EndWithoutCooldown();
    return;
  }
  HeroLookAt(target->position());
}

void NetSQCurse::Step() {
  if (!isUsed) return;
  const float dt = Engine::Time::deltaTime();
  fSkillPassDuration += dt;
  fCastingDuration += dt;
  // This waits for Activated, so timeToEffect1 has to be later than 0.55 s; an earlier SkillPass3
  // would change currentPass first and the hands would not glow.
  if (currentPass == SkillPass::Activated && fSkillPassDuration >= timeSkillPass1) SkillPass1();
  // The release goes by finishLookAt and its own clock instead of currentPass, so the hero is let
  // go at 1.55 s even if SkillPass3 or SkillPass4 has already moved currentPass on.
  if (!finishLookAt && fCastingDuration >= timeSkillPass2) SkillPass2();
  // SkillPass5 restarted fSkillPassDuration, so the wait of 0.5 s covers the cylinder's fade: a
  // finish time of 5 ends the use at about 5.5 s. The return keeps the rest of the step from
  // acting on a use that has just been reset.
  if (didEffect3 && !completedCurse && fSkillPassDuration >= timeSkillPass6) {
    SkillPass6();
    return;
  }
  if (!finishLookAt && target) HeroLookAt(target->position());
  timeToSkill += dt;
  if (!didEffect1 && timeToSkill > timeToEffect1) SkillPass3();
  if (!didEffect2 && timeToSkill > timeToEffect2) SkillPass4();
  if (!didEffect3 && timeToSkill > LevelValue(timeToFinish)) SkillPass5();
}

void NetSQCurse::SkillPass1() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass1;
  PlaySound(0, AimSource());
  if (target) HeroLookAt(target->position());
  Glow(true);
}

void NetSQCurse::Glow(bool on) {
  for (const auto& hand : {explosion, explosion2}) {
    ShowRenderer(hand ? hand->transform() : nullptr, on);
    if (on && hand) hand->SendMessage(ACTIVATE, kOptional);
  }
}

void NetSQCurse::SkillPass2() {
  fCastingDuration = 0;
  currentPass = SkillPass::SkillPass2;
  finishLookAt = true;
  ReleaseHero();
}

void NetSQCurse::SkillPass3() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass3;
  // As a child of the opponent, the group follows it without any update per frame.
  if (target) AttachAt(FXTargets.get(), target.get(), true);
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaSphere"));
  if (esfera) esfera->BroadcastMessage(ACTIVATE, kOptional);
  ShowRenderer(plane_cursedown1.get(), true);
  ShowRenderer(plane_cursedown2.get(), true);
  didEffect1 = true;
  Park(kFarPark);
}

void NetSQCurse::SkillPass4() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass4;
  didEffect2 = true;
  // Sphere and cylinder cross over in the same 0.5 s. The fade starts from 0.5, the value
  // SkillPass3 reaches after 0.5 s, so timeToEffect2 should be at least that much later than
  // timeToEffect1.
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaSphere"));
  if (cilindro) cilindro->BroadcastMessage(ACTIVATE, kOptional);
  TweenValue(0.0f, 0.5f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaCilindro"));
}

void NetSQCurse::SkillPass5() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass5;
  didEffect3 = true;
  TweenValue(0.5f, 0.0f, Engine::TweenPlan::Over(0.5f).Updating("UpdateAlphaCilindro"));
}

void NetSQCurse::SkillPass6() {
  fSkillPassDuration = 0;
  currentPass = SkillPass::SkillPass6;
  timeToSkill = 0;
  ResetScript();
  completedCurse = true;
}

void NetSQCurse::UpdateAlphaSphere(float alpha) {
  if (sphere_curse) TintPart(sphere_curse->transform(), alpha);
  TintPart(plane_cursedown1.get(), alpha);
  TintPart(plane_cursedown2.get(), alpha);
}

void NetSQCurse::UpdateAlphaCilindro(float alpha) {
  for (const auto& part : {cilindro_cursefinish1, cilindro_cursefinish2}) TintPart(part ? part->transform() : nullptr, alpha);
}

void NetSQCurse::OnReset() {
  if (esfera) esfera->BroadcastMessage(DEACTIVATE, kOptional);
  if (cilindro) cilindro->BroadcastMessage(DEACTIVATE, kOptional);
  // The group may still hang on the opponent; it returns under this object so that it does not
  // stay with a unit the curse has left.
  AttachAt(FXTargets.get(), transform(), true);
  Park(kFarPark);
  fSkillPassDuration = fCastingDuration = 0;
  Glow(false);
}
