/*
 * Runs a use on two clocks that Step advances together: one measures the use, the other the gap
 * between pulses. An early pass calls ReleaseHero once, the pulse pass repeats, and the last pass
 * parks the skill object and resets the script.
 */
#include "network/skills/NetOrcRegeneration.h"

#include "network/NetSkill.h"
#include "network/NetSkillPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr auto kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

NetOrcRegeneration::NetOrcRegeneration() { cooldownAt = CooldownAt::Activation; }

void NetOrcRegeneration::Reflect(Engine::Reflector& r) {
  NetSkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effectFrequency", effectFrequency);
}

void NetOrcRegeneration::OnStartMe() {
  if (!FX) return;
  FX = CopyEffect(FX.get(), transform()->position() + Engine::Vector3{0, 0.6f, 0}, transform()->rotation());
  if (FX) FX->transform()->SetParent(aim());
}

// Leaves effectFrequencyTimer as it was: if the last use stopped it at 0.7 with a frequency of 1,
// the first pulse comes 0.3 s into this one.
void NetOrcRegeneration::OnActivate() {
  timeToSkill = 0;
  isFinished = false;
  PlaySound(0, HeroSource());
  CrossFade(RAGE);
  if (skillPosition) skillPosition->SetPositions();
}

void NetOrcRegeneration::Step() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  effectFrequencyTimer += Engine::Time::deltaTime();
  // isFinished marks this early pass as done, not the end of the skill.
  if (!isFinished && timeToSkill >= 0.5f) {
    SkillPass1();
    isFinished = true;
  }
  if (effectFrequencyTimer >= effectFrequency) {
    // The overshoot is dropped, so pulses fall on whole frames: with a frequency of 1 and frames
    // of 0.3 s they come 1.2 s apart. A long frame gives one pulse at most.
    effectFrequencyTimer = 0;
    SkillPass2();
  }
  if (timeToSkill > LevelValue(timeToFinish)) SkillPass3();
}

void NetOrcRegeneration::SkillPass1() {
  PlaySound(1, AimSource());
  ReleaseHero();
}

void NetOrcRegeneration::SkillPass2() {
  PlaySound(2, AimSource());
  if (skillPosition) skillPosition->SetPositions();
  if (!FX) return;
  ShowRenderer(FX->transform(), true);
  FX->SendMessage(ACTIVATE, kOptional);
}

void NetOrcRegeneration::SkillPass3() {
  PlaySound(3, AimSource());
  timeToSkill = 0;
  Park(kFarPark);
  ResetScript();
}

void NetOrcRegeneration::OnIdleReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park(kFarPark);
}

void NetOrcRegeneration::OnReset() {
  OnIdleReset();
  timeToSkill = 0;
  isFinished = false;
}
