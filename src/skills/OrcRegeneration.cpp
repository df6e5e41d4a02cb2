/*
 * Runs a heal over time from two clocks: `timeToSkill` times the start and the end, while
 * `effectFrequencyTimer` times the repeated pulse. SkillPass1 starts the heal and frees the hero
 * after half a second, SkillPass2 shows each pulse, and SkillPass3 parks the area and resets the
 * script.
 */
#include "skills/OrcRegeneration.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void OrcRegeneration::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("FX", FX);
  r.Field("timeToFinish", timeToFinish);
  r.Field("effectFrequency", effectFrequency);
}

void OrcRegeneration::OnStartMe() {
  FX = CopyEffect(FX.get(), transform()->position() + Engine::Vector3{0, 0.6f, 0}, transform()->rotation());
  if (FX && placementChild()) FX->transform()->SetParent(placementChild()->transform());
}

void OrcRegeneration::OnActivate() {
  PlaySound(0, SoundSource::HeroEffect);
  CrossFade("rage");
  if (heroAttributes && skill) heroAttributes->SetCooldown(skill->indexSkill, CurrentCooldown());
}

void OrcRegeneration::OnRunning() {
  effectFrequencyTimer += Engine::Time::deltaTime();
  // `isFinished` marks that SkillPass1 has run, not that the skill is over.
  if (Once(isFinished, timeToSkill >= 0.5f)) SkillPass1();
  if (effectFrequencyTimer >= effectFrequency) {
    // Restarting from zero drops the overshoot: with a frequency of 1, a pulse reached at 1.02 s
    // puts the next one at least 1 s after that.
    effectFrequencyTimer = 0;
    SkillPass2();
  }
  // The end depends on the skill's level and is counted from activation, so it includes the first
  // half second.
  if (timeToSkill > LevelValue(timeToFinish)) SkillPass3();
}

void OrcRegeneration::SkillPass1() {
  PlaySound(1, SoundSource::TargetsChild);
  if (skillPosition) skillPosition->SetPositions();
  if (skill) skill->ApplyHealthOverTime();
  ReleaseHero();
}

void OrcRegeneration::SkillPass2() {
  PlaySound(2, SoundSource::TargetsChild);
  ShowEffect(FX.get());
}

void OrcRegeneration::SkillPass3() {
  PlaySound(3, SoundSource::TargetsChild);
  timeToSkill = 0;
  transform()->SetPosition(parking);
  ResetScript();
}

void OrcRegeneration::OnReset() {
  if (skillPosition) skillPosition->updatePosition = false;
  isFinished = false;
}
