/*
 * Works out loudness from distance and pitch from motion, using only the voice and listener passed
 * in.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float kSpeedOfSound = 343.0f;
}

float AudioDistanceGain(const AudioVoice& voice, float distance) {
  // Raising the minimum above 0 and the maximum to the minimum keeps the clamp and divisions
  // valid. With minimum 1, maximum 5 and distance 3, linear gives 0.5 and logarithmic 1/3.
  const float minDistance = std::max(voice.minDistance, 0.0001f);
  const float maxDistance = std::max(voice.maxDistance, minDistance);
  const float d = std::clamp(distance, minDistance, maxDistance);
  if (voice.rolloff == AudioRolloff::Linear)
    return maxDistance == minDistance ? 1.0f : 1.0f - (d - minDistance) / (maxDistance - minDistance);
  return minDistance / d;
}

float AudioDopplerFactor(const AudioVoice& voice, const AudioListenerState& listener) {
  if (voice.dopplerLevel <= 0.0f) return 1.0f;
  const Vector3 toListener = (listener.position - voice.position).normalized();
  if (toListener.sqrMagnitude() == 0.0f) return 1.0f;
  const float listenerSpeed = Vector3::Dot(listener.velocity, toListener) * voice.dopplerLevel;
  const float sourceSpeed = Vector3::Dot(voice.velocity, toListener) * voice.dopplerLevel;
  // The cap keeps the divisor positive; a source approaching at 34.3 gives 343 / 308.7, about
  // 1.11.
  const float limit = kSpeedOfSound * 0.9f;
  return (kSpeedOfSound - std::clamp(listenerSpeed, -limit, limit)) /
         (kSpeedOfSound - std::clamp(sourceSpeed, -limit, limit));
}

}  // namespace Engine
