/*
 * Plays the item's own particle systems, gathered at awake, and the skill's first sound at each
 * use, and leaves no unit listed at rest.
 */
#include "items/ItemAreaBuffAndHealthOverTime.h"

#include "platform/engine/GameObject.h"
#include "platform/rendering/ParticleSystem.h"
#include "units/AudioManager.h"
#include "units/Skill.h"

void ItemAreaBuffAndHealthOverTime::OnAwake() {
  ItemAreaScript::OnAwake();
  for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
    particles.emplace_back(system);
  }
}

void ItemAreaBuffAndHealthOverTime::ShowUseVisuals() {
  for (const auto& system : particles) {
    if (system) system->Play();
  }
  if (skill && !skill->sounds.empty() && !skill->sounds[0].empty() && AudioManager::instance) {
    AudioManager::instance->Play(AudioManager::LoadClip(skill->sounds[0]));
  }
  SetAreaScale(Engine::Vector3::zero());
}

void ItemAreaBuffAndHealthOverTime::Rest() {
  Park();
  // Units are listed on entry even when the pool is empty, so leftovers would still count as
  // listed in the next use.
  lstTargets.clear();
}
