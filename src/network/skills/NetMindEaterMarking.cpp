/*
 * Drives the shared course of the marking skills on one clock: activation takes the brain and
 * turns the hero, then Step releases the hero, releases the brain and resets the script as each
 * time is passed. Derived classes supply the duration, sounds and effects.
 */
#include "network/skills/NetMindEaterMarking.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

NetMindEaterMarking::NetMindEaterMarking(const char* keyWord) : brainLook(keyWord) { cooldownAt = CooldownAt::Activation; }

void NetMindEaterMarking::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  brainLook.Reflect(r);
}

void NetMindEaterMarking::OnStartMe() {
  disposePosition = {0, -5000, 0};
  brainLook.Find(heroTransform.get());
}

void NetMindEaterMarking::OnActivate() {
  timeToSkill = 0;
  didPass1 = didPass2 = didDeactivateBrain = false;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) {
    skillPosition->SetPositions();
    HeroLookAt(skillPosition->tmpLocation);
  }
  brainLook.Take();
  OnMarkingStart();
}

void NetMindEaterMarking::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill > timeToPass1) SkillPass1();
  if (!didDeactivateBrain && timeToSkill > brainLook.animDuration) DeactivateBrain();
  // With a Duration of 12 s, the use ends on the first frame past 12.5 s. The three tests are
  // independent, so one long frame can run several passes, in this order.
  if (!didPass2 && timeToSkill > Duration() + 0.5f) SkillPass2();
}

void NetMindEaterMarking::SkillPass1() {
  didPass1 = true;
  marks_.pivot = nullptr;
  ReleaseHero();
}

void NetMindEaterMarking::SkillPass2() {
  didPass2 = true;
  ResetScript();
}

void NetMindEaterMarking::DeactivateBrain() {
  didDeactivateBrain = true;
  brainLook.Release();
}

void NetMindEaterMarking::OnReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  // All markers return, hung or not, so a use that is cut short leaves none on a unit.
  marks_.ReturnAll(transform());
  DeactivateBrain();
  OnMarkingReset();
  Park(disposePosition);
}
