#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

namespace Engine {

template <>
struct EnumNames<AudioRolloff> {
  static constexpr std::pair<std::string_view, AudioRolloff> values[] = {
      {"Logarithmic", AudioRolloff::Logarithmic}, {"Linear", AudioRolloff::Linear}};
};

// A sound source at its object's position. The clip is named in files either by resource path
// ("Sounds/Hit": content/resources/Sounds/Hit.wav) or as a generated tone ("tone:440:0.25", hertz and
// seconds). Settings changed in code reach the mixer at the end of the frame, or at once on Play.
class AudioSource : public Behaviour {
 public:
  std::string clipName;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;  // 0 flat, 1 positional
  float minDistance = 1;
  float maxDistance = 500;
  float dopplerLevel = 1;
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;

  const std::shared_ptr<AudioClip>& clip();
  void SetClip(std::shared_ptr<AudioClip> clip);

  void Play();
  void Stop();
  void Pause();
  bool isPlaying() const;
  // Plays the clip once on a voice of its own, over whatever this source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  float time() const;  // seconds into the clip

  // A clip by the name a file gives; null (logged) when it cannot be made or read.
  static std::shared_ptr<AudioClip> LoadClip(const std::string& name);

  int voiceId() const { return voice_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Reflect(Reflector& reflector) override;

 private:
  void Sync(int voice, float volumeScale);
  int EnsureVoice();
  void WakeToFollow();
  Vector3 Velocity();

  std::shared_ptr<AudioClip> clip_;
  std::string loadedName_;
  int voice_ = -1;
  struct OneShot {
    int voice;
    float volumeScale;
  };
  std::vector<OneShot> oneShots_;
  Vector3 lastPosition_;
  uint32_t lastMoves_ = 0;  // the transform's move stamp when lastPosition_ was read
  bool hasLastPosition_ = false;
  Vector3 velocity_;
};

}  // namespace Engine
