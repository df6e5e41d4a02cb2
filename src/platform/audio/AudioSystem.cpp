/*
 * Mixes voices into one mono float stream, all held in one process-wide state behind a lock. The
 * main thread creates voices, edits them and sets the listener, while SDL's audio thread calls
 * Mix, which sums the voices and moves their cursors. Without a device, Update moves the cursors
 * instead, by the same step rule. While the listener is paused, both leave the cursors where they
 * are.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/base/Log.h"

namespace Engine {

namespace {

struct Mixer {
  std::recursive_mutex mutex;  // guards voices and listener; the device callback takes it too
  std::unordered_map<int, AudioVoice> voices;
  AudioListenerState listener;
  // Ids count up from 1 and are not reused, so a stale id finds no voice instead of somebody
  // else's.
  int nextId = 1;
  SDL_AudioDeviceID device = 0;
};

Mixer& State() {
  static Mixer mixer;
  return mixer;
}

float VoiceGain(const AudioVoice& voice, const AudioListenerState& listener) {
  if (voice.mute) return 0.0f;
  const float distanceGain = AudioDistanceGain(voice, Vector3::Distance(voice.position, listener.position));
  // The blend moves the gain from 1 towards the distance gain: at 0.2 and a blend of 0.5 it is 1 +
  // (0.2 - 1) * 0.5 = 0.6.
  const float spatial = 1.0f + (distanceGain - 1.0f) * std::clamp(voice.spatialBlend, 0.0f, 1.0f);
  return voice.volume * spatial * listener.volume;
}

double VoiceStep(const AudioVoice& voice, const AudioListenerState& listener) {
  const float doppler = voice.spatialBlend > 0.0f ? AudioDopplerFactor(voice, listener) : 1.0f;
  // The step is in clip samples per output sample, so pitch 2 plays twice as fast. A negative
  // pitch stops at 0, since Advance has no wrap below the clip's start.
  return std::max(0.0f, voice.pitch * doppler);
}

// Moves the cursor on; returns false when a one-shot voice has run out.
bool Advance(AudioVoice& voice, double samples) {
  const double length = voice.clip ? voice.clip->samples() : 0;
  if (length <= 0) return false;
  voice.cursor += samples;
  if (voice.cursor < length) return true;
  if (!voice.loop) return false;
  // With a length of 100, a cursor moved to 103 restarts at 3. The remainder also covers Update
  // passing several lengths in one long frame.
  voice.cursor = std::fmod(voice.cursor, length);
  return true;
}

void Callback(void*, Uint8* stream, int bytes) {
  AudioSystem::Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

bool AudioSystem::Init(bool openDevice) {
  Mixer& m = State();
  if (!openDevice || m.device) return m.device != 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No audio: ") + SDL_GetError(), "Audio");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Callback;
  // No obtained spec and no allowed changes make SDL convert to the hardware's format, so Callback
  // can rely on mono floats.
  m.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!m.device) {
    Debug::LogWarning(std::string("No audio device: ") + SDL_GetError(), "Audio");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(m.device, 0);
  return true;
}

void AudioSystem::Shutdown() {
  Mixer& m = State();
  if (m.device) {
    // Closing waits for a running callback, and the callback takes the mutex in Mix; closing under
    // the lock could therefore deadlock.
    SDL_CloseAudioDevice(m.device);
    m.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::lock_guard lock(m.mutex);
  m.voices.clear();
}

bool AudioSystem::hasDevice() { return State().device != 0; }

int AudioSystem::CreateVoice() {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  const int id = m.nextId++;
  m.voices[id] = AudioVoice{};
  return id;
}

void AudioSystem::DestroyVoice(int id) {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  m.voices.erase(id);
}

void AudioSystem::EditVoice(int id, const std::function<void(AudioVoice&)>& edit) {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  const auto found = m.voices.find(id);
  // The edit runs with the lock held, so a slow one holds up the audio thread. The mutex is
  // recursive, so the edit may call AudioSystem itself.
  if (found != m.voices.end()) edit(found->second);
}

AudioVoice AudioSystem::ReadVoice(int id) {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  const auto found = m.voices.find(id);
  return found != m.voices.end() ? found->second : AudioVoice{};
}

bool AudioSystem::IsPlaying(int id) { return ReadVoice(id).playing; }

void AudioSystem::SetListener(const AudioListenerState& listener) {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  m.listener = listener;
}

AudioListenerState AudioSystem::listener() {
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  return m.listener;
}

void AudioSystem::Update(float unscaledDeltaTime) {
  Mixer& m = State();
  // Mix already advances the voices here; advancing them again would play them too fast.
  if (m.device) return;
  std::lock_guard lock(m.mutex);
  if (m.listener.paused) return;
  for (auto& [id, voice] : m.voices) {
    if (!voice.playing) continue;
    const double samples = unscaledDeltaTime * AudioClip::kSampleRate * VoiceStep(voice, m.listener);
    voice.playing = Advance(voice, samples);
  }
}

void AudioSystem::Mix(float* out, int frames) {
  // Cleared before the pause check, so a paused mixer outputs silence.
  std::fill(out, out + frames, 0.0f);
  Mixer& m = State();
  std::lock_guard lock(m.mutex);
  if (m.listener.paused) return;
  for (auto& [id, voice] : m.voices) {
    if (!voice.playing || !voice.clip) continue;
    const float gain = VoiceGain(voice, m.listener);
    const double step = VoiceStep(voice, m.listener);
    const std::vector<float>& data = voice.clip->data();
    for (int i = 0; i < frames && voice.playing; ++i) {
      out[i] += data[static_cast<size_t>(voice.cursor)] * gain;
      voice.playing = Advance(voice, step);
    }
  }
  // Clamped after the sum, so loud voices together cannot leave the range -1 to 1.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace Engine
