/*
 * Plays the first attack sound through the shared AudioManager when a clip's hit mark arrives. A
 * missing sound or manager makes the mark silent rather than an error.
 */
#include "skills/AnimationSkillEvent.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflector.h"
#include "units/AudioManager.h"

void AnimationSkillEvent::Reflect(Engine::Reflector& r) {
  r.Field("functionToActivate", functionToActivate);
  r.Field("functionToDeactivate", functionToDeactivate);
  r.Field("fxEvent1", fxEvent1);
  r.Field("fxEvent2", fxEvent2);
  r.Field("fxEvent3", fxEvent3);
  r.Field("soundFX", soundFX);
  r.Field("attackSound1", attackSound1);
  r.Field("attackSound2", attackSound2);
}

void AnimationSkillEvent::HitSound() {
  if (attackSound1 && AudioManager::instance) AudioManager::instance->Play(attackSound1.get());
}
