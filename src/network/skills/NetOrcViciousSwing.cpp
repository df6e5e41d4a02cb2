/*
 * Steps a swing through trails, particle, parking and end, using one clock and a flag for each of
 * the first three passes. The particle is a part of the hero's own model, so it is shown and
 * hidden through its renderer, while the skill object is placed and parked.
 */
#include "network/skills/NetOrcViciousSwing.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "skills/HeroTrails.h"

NetOrcViciousSwing::NetOrcViciousSwing() { cooldownAt = CooldownAt::Reset; }

void NetOrcViciousSwing::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("timeToFinish", timeToFinish);
  r.Field("timeToEffect", timeToEffect);
}

void NetOrcViciousSwing::OnStartMe() {
  Engine::Transform* particle = HeroPart("Graphics/ViciousSwing_particle");
  explosion = particle ? particle->gameObject() : nullptr;
  trails = HeroTrails::Find(hero.get());
}

// The clock is not zeroed here: the next use relies on SkillPass4 and OnReset having left it at
// zero.
void NetOrcViciousSwing::OnActivate() {
  PlaySound(0, HeroSource());
  didTrail = didFX = false;
  CrossFade("skill1", 0.5f);
  didEffect = false;
}

// No pass has a flag of its own for the end: the reset clears isUsed, which stops the step.
void NetOrcViciousSwing::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  // The flags do not depend on each other, so a long frame runs every pass that is due, in the
  // order written. A clock going from 0.2 to 0.6 passes both 0.25 and 0.5 and runs passes 1 and 2
  // together.
  if (!didTrail && timeToSkill > timeToTrail) SkillPass1();
  if (!didFX && timeToSkill > timeToFX) SkillPass2();
  if (!didEffect && timeToSkill > timeToEffect) SkillPass3();
  if (isUsed && timeToSkill > timeToFinish) SkillPass4();
}

void NetOrcViciousSwing::SkillPass1() {
  didTrail = true;
  HeroTrails::Enable(trails, true);
}

void NetOrcViciousSwing::SkillPass2() {
  didFX = true;
  PlaySound(2, AimSource());
  CrossFade("idle");
  // Keeps the aimed point on the ground plane by setting its height to 0.
  if (skillPosition) targetPosition = {skillPosition->tmpLocation.x, 0, skillPosition->tmpLocation.z};
  if (explosion) {
    if (auto* renderer = explosion->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(true);
    explosion->SendMessage(ACTIVATE, Engine::SendMessageOptions::RequireReceiver);
  }
  if (skillPosition) skillPosition->SetPositions();
  Engine::Debug::Log("SKILL SOLTADO PELO" + (hero ? hero->name() : std::string()), name());
}

// Parks the skill object and stops the trails while the use goes on; ReleaseHero waits for
// SkillPass4.
void NetOrcViciousSwing::SkillPass3() {
  PlaySound(3, AimSource());
  didEffect = true;
  Park(kFarPark);
  HeroTrails::Enable(trails, false);
}

void NetOrcViciousSwing::SkillPass4() {
  PlaySound(4, AimSource());
  ReleaseHero();
  timeToSkill = 0;
  ResetScript();
}

// Repeats the trail and clock clean-up of the passes, so a reset that comes before them leaves the
// same state.
void NetOrcViciousSwing::OnReset() {
  if (auto* renderer = explosion ? explosion->GetComponent<Engine::RenderComponent>() : nullptr) renderer->SetEnabled(false);
  timeToSkill = 0;
  didEffect = false;
  HeroTrails::Enable(trails, false);
}
