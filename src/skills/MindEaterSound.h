#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "units/AudioManager.h"

// Whether `source` holds the clip of a `Skill.sounds` entry, so an end stops only its own loop.
inline bool SourceHoldsSound(Engine::AudioSource* source, const std::string& sound) {
  if (!source || sound.empty()) return false;
  const auto clip = AudioManager::LoadClip(sound);
  return clip && source->clip() == clip;
}

// Stops `source` and clears its clip when it holds `sound`.
inline void StopSoundOf(Engine::AudioSource* source, const std::string& sound) {
  if (SourceHoldsSound(source, sound) && AudioManager::instance) AudioManager::instance->Stop(source, true);
}
