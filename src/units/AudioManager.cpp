/*
 * Plays music and effects through audio sources, obeying two switches that are kept in the
 * profile. Awake claims the shared instance and applies the stored switches, after which Play,
 * Stop and the Turn methods work on the same flags. Looping sources are remembered in
 * sourcesPlaying with their volume until a Stop forgets them, and fades are queued by Stop and
 * carried out by Update. The music source also carries the ambient sound when music is off and
 * effects are on.
 */
#include "units/AudioManager.h"

#include <algorithm>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

constexpr float kHearingDistance = 5.0f;

// A missing profile reads as 0, which leaves both switches on, since the keys store "off" as 1.
int StoredSetting(const std::string& key) {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(key) : 0;
}

}  // namespace

void AudioManager::Reflect(Engine::Reflector& r) {
  r.Field("menuMusic", menuMusic);
  r.Field("ingameMusic", ingameMusic);
  r.Field("environmentSound", environmentSound);
  r.Field("victoryMusic", victoryMusic);
  r.Field("defeatMusic", defeatMusic);
  r.Field("selfSource", selfSource);
  r.Field("musicSource", musicSource);
}

void AudioManager::Awake() {
  // The first instance stays. The duplicate returns before touching any setting, and OnDestroy
  // clears the pointer only for its owner, so the duplicate's end does not unset it.
  if (instance && instance != this) {
    Engine::Debug::LogWarning("a second AudioManager destroys itself", gameObject()->name());
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  if (musicSource) {
    // Taken before the switches are applied, because they overwrite the source's volume and later
    // restore it from this value.
    originalMusicVolume = musicSource->volume;
    musicSource->SetClip(LoadClip(ingameMusic));
  }
  // Effects come before music: isMusic still has its default here, so turning effects on starts no
  // ambience, and TurnOffMusic then decides on it with isSoundFX already settled.
  if (StoredSetting(SaveKey::CONFIG_SOUNDFX_OFF) == 1) TurnOffSoundFX();
  else TurnOnSoundFX();
  if (StoredSetting(SaveKey::CONFIG_MUSIC_OFF) == 1) TurnOffMusic();
  else TurnOnMusic();
  if (Engine::GameObject* listener = Engine::GameObject::Find("AudioListener")) audioListener = listener->transform();
}

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::shared_ptr<Engine::AudioClip> AudioManager::LoadClip(const std::string& name) {
  if (name.empty()) return nullptr;
  return Engine::AudioSource::LoadClip(name);
}

bool AudioManager::isRemembered(const Engine::AudioSource* source) const {
  return std::any_of(sourcesPlaying.begin(), sourcesPlaying.end(),
                     [source](const auto& entry) { return entry.first.get() == source; });
}

// Effects switched off or a null source end the call before anything is remembered. Without a
// listener the distance test is skipped; with one, a source exactly 5 units away still plays. A
// null clip keeps the one the source has.
void AudioManager::Play(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, bool isLoop,
                        bool ignoreDistance) {
  if (!isSoundFX || !source) return;
  if (!ignoreDistance && audioListener &&
      (source->transform()->position() - audioListener->position()).magnitude() > kHearingDistance) {
    return;
  }
  // Only the first looping play records the volume. Playing again while LoopSounds has muted the
  // source would otherwise store 0 as the volume to restore.
  if (isLoop && !isRemembered(source)) sourcesPlaying.emplace_back(source, source->volume);
  if (clip) source->SetClip(std::move(clip));
  source->loop = isLoop;
  source->Play();
}

void AudioManager::Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop) {
  Play(selfSource.get(), std::move(clip), isLoop, true);
}

// The source is forgotten even if it is not playing, so LoopSounds no longer changes its volume.
// The clip is cleared only when a playing source was stopped.
void AudioManager::Stop(Engine::AudioSource* source, bool clearClip) {
  if (!source) return;
  std::erase_if(sourcesPlaying, [source](const auto& entry) { return entry.first.get() == source; });
  if (source->isPlaying()) {
    source->Stop();
    if (clearClip) source->SetClip(nullptr);
  }
}

void AudioManager::Stop() { Stop(selfSource.get(), true); }

void AudioManager::Stop(Engine::AudioSource* source, bool clearClip, bool fade, float fadeTime) {
  if (!fade) return Stop(source, clearClip);
  if (!source || !source->isPlaying()) return;
  // The volume is stored twice: once to be restored after the fade and once as the start of the
  // ramp. A negative time becomes 0 and ends at the next Update.
  fades_.push_back({{source, source->volume, clearClip}, source->volume, std::max(fadeTime, 0.0f), 0});
}

void AudioManager::Update() {
  const float dt = Engine::Time::deltaTime();
  std::vector<FadeStruct> finished;
  for (auto& fade : fades_) {
    if (!fade.info.source) continue;
    fade.elapsed += dt;
    // Linear fade: from 0.9 over 0.3 seconds, 0.1 seconds in, the volume is 0.6. A duration of 0
    // counts as complete, which avoids dividing by it.
    const float t = fade.duration > 0 ? std::min(fade.elapsed / fade.duration, 1.0f) : 1.0f;
    fade.info.source->volume = fade.from * (1 - t);
    // Copied out because the entry is erased below, before StopFade needs it. Fades whose source
    // is gone are dropped without a stop.
    if (t >= 1) finished.push_back(fade.info);
  }
  std::erase_if(fades_, [](const Fade& fade) {
    return !fade.info.source || (fade.duration <= 0 || fade.elapsed >= fade.duration);
  });
  for (const auto& info : finished) StopFade(info);
}

void AudioManager::StopFade(const FadeStruct& info) {
  if (!info.source) return;
  // The fade has left the source at 0, so its volume is put back for the next time it plays.
  info.source->volume = info.volume;
  Stop(info.source.get(), info.clearClip);
}

void AudioManager::SetVolume(Engine::AudioSource* source, float volume) {
  if (source) source->volume = volume;
}

// Mutes by volume and keeps the entries, so the loops run on silently and return at their recorded
// volume. With effects off, turning on still gives 0.
void AudioManager::LoopSounds(bool turnOn) {
  for (auto& [source, volume] : sourcesPlaying) {
    if (source) source->volume = turnOn && isSoundFX ? volume : 0.0f;
  }
}

bool AudioManager::musicPlaysAmbient() const {
  // Compares clip pointers, not names, so it relies on LoadClip returning the same object for the
  // same name.
  return hasAmbient() && musicSource && musicSource->clip() && musicSource->clip() == LoadClip(environmentSound);
}

void AudioManager::LoopAmbient(float volume) {
  if (!musicSource) return;
  musicSource->SetClip(LoadClip(environmentSound));
  musicSource->loop = true;
  musicSource->volume = volume;
  musicSource->Play();
}

void AudioManager::PlayMusic(bool ingame) {
  if (!musicSource) return;
  musicSource->SetClip(LoadClip(ingame ? ingameMusic : menuMusic));
  musicSource->loop = true;
  musicSource->Play();
  // With music off the track is silenced, and the ambient sound takes over the source if there is
  // one and effects are on.
  if (!isMusic) {
    musicSource->volume = 0;
    if (hasAmbient() && isSoundFX) LoopAmbient(originalMusicVolume);
  }
}

void AudioManager::PlayVictory(bool victory) {
  if (!musicSource) return;
  musicSource->Stop();
  // Looping was set by the earlier music, so it is cleared to let the closing piece play once.
  musicSource->loop = false;
  musicSource->SetClip(LoadClip(victory ? victoryMusic : defeatMusic));
  musicSource->Play();
}

void AudioManager::StopMusic() {
  if (musicSource) musicSource->Stop();
}

// Without a profile nothing is stored, but the callers still change their flags for the session.
void AudioManager::SaveSetting(const std::string& key, int value) {
  if (Profile* profile = Profile::instance()) profile->Save(key, value, true);
}

void AudioManager::TurnOffSoundFX() {
  SaveSetting(SaveKey::CONFIG_SOUNDFX_OFF, 1);
  isSoundFX = false;
  if (musicPlaysAmbient()) musicSource->volume = 0;
}

void AudioManager::TurnOnSoundFX() {
  SaveSetting(SaveKey::CONFIG_SOUNDFX_OFF, 0);
  isSoundFX = true;
  if (hasAmbient() && !isMusic) LoopAmbient(originalMusicVolume * 2);
}

void AudioManager::TurnOffMusic() {
  SaveSetting(SaveKey::CONFIG_MUSIC_OFF, 1);
  isMusic = false;
  // Silenced first, for the case without ambience; LoopAmbient otherwise sets the volume again.
  if (musicSource) musicSource->volume = 0;
  if (hasAmbient() && isSoundFX) LoopAmbient(originalMusicVolume);
}

void AudioManager::TurnOnMusic() {
  SaveSetting(SaveKey::CONFIG_MUSIC_OFF, 0);
  isMusic = true;
  if (!musicSource) return;
  musicSource->volume = originalMusicVolume;
  if (musicPlaysAmbient() && musicSource->isPlaying()) {
    musicSource->Stop();
    musicSource->Play();
  }
}
