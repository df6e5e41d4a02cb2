/*
 * Runs the army from two clocks in Step: timeToSkill starts the army at 1.2 s and frees the hero
 * at 2 s, while armyDurationTimer counts only once the army has started. The skill object is what
 * marches; the army is detached from it on activation and copies its position on each step. With
 * the default 8 s the reset comes about 9.9 s after activation (1.2 + 8 + 0.7).
 */
#include "network/skills/NetGhostEmperorEternalArmy.h"

#include "flow/TimeManager.h"
#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AudioManager.h"

NetGhostEmperorEternalArmy::NetGhostEmperorEternalArmy() { cooldownAt = CooldownAt::Activation; }

void NetGhostEmperorEternalArmy::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("army", army);
  r.Field("handGlow", handGlow);
  r.Field("armyDuration", armyDuration);
}

// This skill's clips are the first animation below the hero, wherever it sits.
void NetGhostEmperorEternalArmy::OnStartMe() {
  disposePosition = {0, -5000, 0};
  if (hero) heroAnimation = hero->GetComponentInChildren<Engine::Animation>(true);
  currTarget = nullptr;
  armyMoving = false;
  Park(disposePosition);
  if (handGlow) handGlow->SetPosition(disposePosition);
  if (army) army->SetPosition(disposePosition);
  glow.clear();
  if (handGlow) {
    for (auto* animation : handGlow->gameObject()->GetComponentsInChildren<Engine::Animation>(true)) glow.emplace_back(animation);
  }
  AttachAt(army.get(), transform());
  leaderArmyTransform = army ? army->Find("leader_army") : nullptr;
  leaderArmy = leaderArmyTransform ? leaderArmyTransform->GetComponent<Engine::Animation>() : nullptr;
  if (leaderArmy) leaderArmy->Stop();
}

void NetGhostEmperorEternalArmy::OnActivate() {
  if (handGlow) AttachAt(handGlow.get(), heroGraphics(), true);
  didPass1 = didFinish = false;
  timeToSkill = 0;
  armyDurationTimer = 0;
  armyMoving = false;
  SetHeroKinematic(true);
  // Detached and parked, the army stays away while the skill object moves to the aimed spot; Step
  // brings it there once it has started.
  if (army) Unparent(army.get(), disposePosition);
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  CrossFade("skill4");
  for (const auto& animation : glow) {
    if (animation) animation->Play();
  }
  armyStarted = false;
  PlaySound(0, HeroSource());
  SetLocalHeight(leaderArmyTransform.get(), -1);  // the leader starts below the ground
}

void NetGhostEmperorEternalArmy::Step() {
  if (TimeManager::paused() || !isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  if (!didPass1 && timeToSkill >= timeToPass1) Pass1();
  if (!didFinish && timeToSkill >= timeToFinish) Finished();
  if (armyStarted) {
    // Recomputed on each step, so a target given or cleared between steps counts from the next
    // one. March reads currTarget unchecked and relies on this flag.
    armyMoving = static_cast<bool>(currTarget);
    armyDurationTimer += Engine::Time::deltaTime();
    if (armyDurationTimer >= armyDuration) {
      armyDurationTimer = 0;
      armyMoving = false;
      FinishedSkill();
    }
  }
  // Copied before March moves the skill object, so the army follows one step behind.
  if (armyStarted && army) army->SetPosition(transform()->position());
  if (armyMoving) March();
}

void NetGhostEmperorEternalArmy::March() {
  const Engine::Vector3 goal = currTarget->position();
  // Stopping within 0.1 keeps the object from jumping back and forth over its goal: at 60 frames a
  // second one step is 3 / 60 = 0.05.
  if (Engine::Vector3::Distance(transform()->position(), goal) <= 0.1f) return;
  transform()->LookAt(goal);
  transform()->SetPosition(transform()->position() + transform()->forward() * (kMarch * Engine::Time::smoothDeltaTime()));
}

void NetGhostEmperorEternalArmy::Pass1() {
  didPass1 = true;
  if (leaderArmy) leaderArmy->Play();
  armyStarted = true;
  TweenValue(-1.0f, 0.0f, Engine::TweenPlan::Over(1).Updating("UpdateArmyPosition"));
  PlaySound(1, AimSource(), true);
}

void NetGhostEmperorEternalArmy::UpdateArmyPosition(float y) { SetLocalHeight(leaderArmyTransform.get(), y); }

void NetGhostEmperorEternalArmy::Finished() {
  didFinish = true;
  SetHeroKinematic(false);
  ReleaseHero();
}

void NetGhostEmperorEternalArmy::FinishedSkill() {
  // Clearing the flag stops the army's clock in Step, so the reset is scheduled once and the army
  // stands still for the last 0.7 s.
  armyStarted = false;
  Later("ResetScript", 0.7f);
}

void NetGhostEmperorEternalArmy::SetCurTarget(Engine::Transform* target) { currTarget = target; }

void NetGhostEmperorEternalArmy::OnReset() {
  if (leaderArmy) leaderArmy->Stop();
  didPass1 = didFinish = armyStarted = false;
  if (AudioManager::instance) AudioManager::instance->Stop(AimSource(), false, true, 0.5f);
  currTarget = nullptr;
  armyMoving = false;
  armyDurationTimer = 0;
  // The army goes back under the skill object before Park, so that it is taken away with it.
  if (army) army->SetParent(transform());
  Park(disposePosition);
}
