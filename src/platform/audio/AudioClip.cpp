/*
 * Makes clips from ready samples, from a computed sine or from a WAV file that SDL reads and
 * converts to mono 32-bit float at kSampleRate. Tone and LoadWav both end in FromSamples, so a
 * clip holds plain samples whatever its source.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume) {
  const int count = static_cast<int>(seconds * kSampleRate);
  // A negative count would turn into a huge size here; as zero it gives an empty clip.
  std::vector<float> samples(static_cast<size_t>(std::max(count, 0)));
  const float attack = 0.01f * kSampleRate;
  for (int i = 0; i < count; ++i) {
    // Rises over the first 441 samples (10 ms) while a straight line falls to the end, so the tone
    // neither starts nor stops with a jump. Halfway through a one-second tone the envelope is 0.5.
    const float envelope = std::min(1.0f, i / attack) * (1.0f - static_cast<float>(i) / count);
    samples[static_cast<size_t>(i)] =
        volume * envelope * std::sin(2.0f * Mathf::PI * frequency * static_cast<float>(i) / kSampleRate);
  }
  return FromSamples(std::move(name), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    Debug::LogError("Sound " + path + " could not be read: " + SDL_GetError(), "Audio");
    return nullptr;
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, kSampleRate) < 0) {
    Debug::LogError("Sound " + path + " has a format that cannot be converted: " + SDL_GetError(), "Audio");
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
  std::copy(buffer, buffer + length, work.begin());
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
    Debug::LogError("Sound " + path + " could not be converted: " + SDL_GetError(), "Audio");
    return nullptr;
  }
  // len_cvt is the converted length and counts only when a conversion ran; otherwise the input is
  // already in the target format.
  const size_t bytes = convert.needed ? static_cast<size_t>(convert.len_cvt) : length;
  std::vector<float> samples(bytes / sizeof(float));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return FromSamples(path, std::move(samples));
}

}  // namespace Engine
