#include "skills/AOEDamage.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

void AOEDamage::Reflect(Engine::Reflector& r) {
  SkillScript::Reflect(r);
  r.Field("timeToPass1", timeToPass1);
  r.Field("timeToPass2", timeToPass2);
}

void AOEDamage::OnActivate() { StartCoroutine(TwoWaits()); }

Engine::Routine AOEDamage::TwoWaits() {
  co_await Engine::WaitForSeconds{timeToPass1};
  SkillPass1();
  co_await Engine::WaitForSeconds{timeToPass2};
  SkillPass2();
}

void AOEDamage::SkillPass1() {
  if (!skillPosition) return;
  targetPosition = skillPosition->tmpLocation;
  targetPosition.y = 0;
}

void AOEDamage::SkillPass2() {
  if (skill) {
    skill->ApplyEffectCurrent();
    skill->exitSkillState = true;
  }
  ResetScript();
}

void AOEDamage::PlaySound(int index) {
  if (!isUsed || !skill || index < 0 || index >= static_cast<int>(skill->sounds.size())) return;
  if (skill->sounds[index].empty() || !skillTargets) return;
  auto* source = skillTargets->GetComponent<Engine::AudioSource>();
  if (!source || !AudioManager::instance) return;
  source->clipName = skill->sounds[index];
  AudioManager::instance->Play(source, false);
}
