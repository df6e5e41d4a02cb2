/*
 * Volume and pause live in one process-wide record, while the enabled listeners stand in a list
 * whose first entry is the one heard. Apply joins the two, with a velocity taken from the last
 * position, and hands them to AudioSystem.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

struct ListenerSettings {
  float volume = 1;
  bool paused = false;
};

ListenerSettings& Settings() {
  static ListenerSettings settings;
  return settings;
}

}  // namespace

float AudioListener::volume() { return Settings().volume; }

void AudioListener::SetVolume(float volume) {
  Settings().volume = volume < 0 ? 0 : volume;
  // With no listener enabled the value is only stored, and the next Apply hands it over.
  if (AudioListener* listener = active()) listener->Apply();
}

bool AudioListener::pause() { return Settings().paused; }

void AudioListener::SetPause(bool paused) {
  Settings().paused = paused;
  if (AudioListener* listener = active()) listener->Apply();
}

AudioListener* AudioListener::active() {
  const auto& listeners = LiveList<AudioListener>::items();
  return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() {
  // Asked before this listener joins the list, or it could find itself.
  if (active()) {
    Debug::LogWarning("There is already an audio listener (" + active()->gameObject()->name() +
                          "); this one is not heard until that one is disabled",
                      gameObject()->name());
  }
  LiveList<AudioListener>::Add(this);
  // Forgets the old position, so a move made while disabled does not count as speed.
  hasLastPosition_ = false;
  if (active() == this) Apply();
}

void AudioListener::OnDisable() {
  // Removed first, so active() gives the listener that takes over.
  LiveList<AudioListener>::Remove(this);
  if (AudioListener* next = active()) {
    next->Apply();
  } else {
    // Nobody moves any more: a velocity left behind would bend every pitch.
    AudioListenerState state = AudioSystem::listener();
    state.velocity = Vector3::zero();
    AudioSystem::SetListener(state);
  }
}

void AudioListener::LateUpdate() {
  if (active() == this) Apply();
}

void AudioListener::Apply() {
  AudioListenerState state;
  state.position = transform()->position();
  const float dt = Time::deltaTime();
  // A move of 0.5 in 0.02 seconds gives 25 per second; a first reading or a zero frame time gives
  // no speed.
  state.velocity = hasLastPosition_ && dt > 0 ? (state.position - lastPosition_) / dt : Vector3::zero();
  lastPosition_ = state.position;
  hasLastPosition_ = true;
  state.volume = Settings().volume;
  state.paused = Settings().paused;
  AudioSystem::SetListener(state);
}

}  // namespace Engine
