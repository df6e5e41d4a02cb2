#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Transform;
}

// The scene's sound service: music on one source, interface sounds on its own source, and the
// sounds of units, skills and items on theirs, subject to the music and effects settings saved
// in the profile. Remembers looping sources so they can be muted and restored together.
class AudioManager : public Engine::Behaviour {
 public:
  struct FadeStruct {
    Engine::Ref<Engine::AudioSource> source;
    float volume = 1;
    bool clearClip = false;
  };

  static inline Engine::Ref<AudioManager> instance;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Generated tones stand for the clips: "tone:HZ:SECONDS", or a resource path.
  static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& name);

  void Play(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, bool isLoop, bool ignoreDistance);
  void Play(Engine::AudioSource* source, std::shared_ptr<Engine::AudioClip> clip, bool isLoop) {
    Play(source, std::move(clip), isLoop, false);
  }
  void Play(Engine::AudioSource* source, bool isLoop, bool ignoreDistance) { Play(source, nullptr, isLoop, ignoreDistance); }
  void Play(Engine::AudioSource* source, bool ignoreDistance) { Play(source, nullptr, false, ignoreDistance); }
  void Play(Engine::AudioSource* source) { Play(source, nullptr, false, false); }
  void Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop = false);

  void Stop(Engine::AudioSource* source, bool clearClip);
  void Stop();
  void StopForceClear(Engine::AudioSource* source) { Stop(source, true); }
  void FadeOutSource(Engine::AudioSource* source) { Stop(source, true); }
  void Stop(Engine::AudioSource* source, bool clearClip, bool fade, float fadeTime = 0.3f);
  void StopFade(const FadeStruct& info);
  void SetVolume(Engine::AudioSource* source, float volume);
  void LoopSounds(bool turnOn);

  void PlayMusic(bool ingame);
  void PlayVictory(bool victory);
  void StopMusic();
  void TurnOffSoundFX();
  void TurnOnSoundFX();
  void TurnOffMusic();
  void TurnOnMusic();

  bool isRemembered(const Engine::AudioSource* source) const;

  bool isMusic = true;
  bool isSoundFX = true;
  float dopplerLevel = 1, minDistance = 3, maxDistance = 22;
  std::string menuMusic, ingameMusic, environmentSound, victoryMusic, defeatMusic;  // clip names
  Engine::Ref<Engine::AudioSource> selfSource;
  Engine::Ref<Engine::AudioSource> musicSource;
  Engine::Ref<Engine::Transform> audioListener;
  float originalMusicVolume = 1;

 private:
  struct Fade {
    FadeStruct info;
    float from = 1, duration = 0.3f, elapsed = 0;
  };
  bool hasAmbient() const { return !environmentSound.empty(); }
  bool musicPlaysAmbient() const;
  void LoopAmbient(float volume);
  void SaveSetting(const std::string& key, int value);

  // Looping sources and the volume each had when first played.
  std::vector<std::pair<Engine::Ref<Engine::AudioSource>, float>> sourcesPlaying;
  std::vector<Fade> fades_;
};
