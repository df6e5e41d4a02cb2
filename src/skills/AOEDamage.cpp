/*
 * Times an area hit with a coroutine: the aim is recorded after the first wait and the effects are
 * applied after the second, by default 0.25 + 1.25 = 1.5 seconds from activation.
 */
#include "skills/AOEDamage.h"

#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void AOEDamage::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void AOEDamage::OnActivate() { routine_ = StartCoroutine(SkillRoutine()); }

Engine::Routine AOEDamage::SkillRoutine() {
  co_await Engine::WaitForSeconds{timeToPass1};
  SkillPass1();
  co_await Engine::WaitForSeconds{timeToPass2};
  // SkillPass2 ends in ResetScript; the flag keeps OnReset from stopping the coroutine that is
  // still running it.
  inRoutineEnd_ = true;
  SkillPass2();
  inRoutineEnd_ = false;
}

void AOEDamage::OnReset() {
  if (!inRoutineEnd_) StopCoroutine(routine_);
}

void AOEDamage::RecordAim() {
  if (!skillPosition) return;
  targetPosition = skillPosition->tmpLocation;
  targetPosition.y = 0;
}

void AOEDamage::SkillPass1() { RecordAim(); }

void AOEDamage::SkillPass2() {
  if (skill) {
    skill->ApplyEffectCurrent();
    skill->exitSkillState = true;
  }
  ResetScript();
}

void AOEDamage::PlaySound(int index) {
  if (isUsed) SkillScript::PlaySound(index, SoundSource::TargetsChild);
}
