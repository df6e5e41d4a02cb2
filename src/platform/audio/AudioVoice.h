#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/base/Vector.h"

namespace Engine {

enum class AudioRolloff { Logarithmic, Linear };

// Everything a playing sound source hands the mixer each frame.
struct AudioVoice {
  std::shared_ptr<AudioClip> clip;
  bool playing = false;
  bool loop = false;
  bool mute = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  float spatialBlend = 0.0f;  // 0 plays flat, 1 is fully positional
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  float dopplerLevel = 1.0f;
  AudioRolloff rolloff = AudioRolloff::Logarithmic;
  Vector3 position;
  Vector3 velocity;
  double cursor = 0.0;  // in samples of the clip
};

struct AudioListenerState {
  Vector3 position;
  Vector3 velocity;
  float volume = 1.0f;
  bool paused = false;
};

// Gain of a positional source at `distance` from the listener.
float AudioDistanceGain(const AudioVoice& voice, float distance);
// Pitch factor from the source's and listener's motion along the line between them.
float AudioDopplerFactor(const AudioVoice& voice, const AudioListenerState& listener);

}  // namespace Engine
