#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Sound data, mono, 32-bit float at the mixer's rate. Loaded from WAV in content/ or made in code.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // Reads a WAV file and converts it; null (with a log line naming the file) when it can't.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
  // A short sine tone with a soft attack and decay, for generated effects.
  static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds, float volume = 0.5f);
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  int samples() const { return static_cast<int>(samples_.size()); }
  const std::vector<float>& data() const { return samples_; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace Engine
