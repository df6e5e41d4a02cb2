#include "items/ItemAreaBuffAndHealthOverTime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/ParticleSystem.h"
#include "units/AudioManager.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kRenewal = 1.0f;
constexpr float kEndMargin = 0.25f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemAreaBuffAndHealthOverTime::OnAwake() {
  ItemAreaScript::OnAwake();
  for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    particles.emplace_back(system);
  }
}

void ItemAreaBuffAndHealthOverTime::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  for (const auto& system : particles) {
    if (system) system->Play();
  }
  if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && AudioManager::instance) {
    AudioManager::instance->Play(AudioManager::LoadClip(skill->sounds[0]));
  }
  Invoke(SKILL_PASS_2, timeToFinish + kEndMargin);
  ReleaseHero();
  SetAreaScale(Engine::Vector3::zero());
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  StartAreaTween();
}

void ItemAreaBuffAndHealthOverTime::SetTarget(Engine::Transform* targ) {
  if (Admits(targ)) HandOut(targ, true);
}

void ItemAreaBuffAndHealthOverTime::UnsetTarget(Engine::Transform* targ) { Release(targ); }

void ItemAreaBuffAndHealthOverTime::SkillPass1() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->SetPositions();
  if (skill) skill->ApplyEffectCurrent();
  Invoke(SKILL_PASS_1, kRenewal);
}

void ItemAreaBuffAndHealthOverTime::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemAreaBuffAndHealthOverTime::ResetScript() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  lstTargets.clear();
  ResetPool();
  CancelInvoke();
  isUsed = false;
}
