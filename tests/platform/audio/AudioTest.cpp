/*
 * Checks the audio system headless, by plain numbers. Distance gain and Doppler factor are worked
 * out from voice and listener values alone, while the playback tests go through the static
 * AudioSystem: create a voice, edit it in a callback, advance or mix, then destroy it. That system
 * outlives a single test, so a voice left behind could still sound in a later mix.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"

using namespace Engine;

TEST(AudioAttenuation, FollowsRolloffBetweenMinimumAndMaximumDistance) {
  AudioVoice voice;
  voice.minDistance = 2;
  voice.maxDistance = 20;
  // With minimum 2, logarithmic gain at 4 is 2 / 4 = 0.5 and stays at 2 / 20 = 0.1 past the
  // maximum. Linear gain at 11 is (20 - 11) / (20 - 2) = 0.5 and reaches 0.
  const struct { AudioRolloff rolloff; float distance, gain; } cases[] = {
      {AudioRolloff::Logarithmic, 0, 1}, {AudioRolloff::Logarithmic, 2, 1},
      {AudioRolloff::Logarithmic, 4, 0.5f}, {AudioRolloff::Logarithmic, 20, 0.1f},
      {AudioRolloff::Logarithmic, 200, 0.1f}, {AudioRolloff::Linear, 2, 1},
      {AudioRolloff::Linear, 11, 0.5f}, {AudioRolloff::Linear, 20, 0}, {AudioRolloff::Linear, 50, 0}};
  for (const auto& c : cases) {
    voice.rolloff = c.rolloff;
    EXPECT_FLOAT_EQ(AudioDistanceGain(voice, c.distance), c.gain) << c.distance;
  }
}

TEST(AudioDoppler, ApproachingSourceSoundsHigher) {
  AudioVoice voice;
  AudioListenerState listener;
  listener.position = {10, 0, 0};
  voice.velocity = {20, 0, 0};
  EXPECT_GT(AudioDopplerFactor(voice, listener), 1.0f);
  voice.velocity = {-20, 0, 0};
  EXPECT_LT(AudioDopplerFactor(voice, listener), 1.0f);
  voice.dopplerLevel = 0;
  EXPECT_EQ(AudioDopplerFactor(voice, listener), 1.0f);
}

TEST(AudioSystem, HeadlessVoiceStopsWhenItsClipRunsOut) {
  AudioSystem::Init(false);
  const int id = AudioSystem::CreateVoice();
  AudioSystem::EditVoice(id, [](AudioVoice& v) {
    v.clip = AudioClip::Tone("beep", 440, 0.5f);
    v.playing = true;
  });
  AudioSystem::Update(0.3f);
  EXPECT_TRUE(AudioSystem::IsPlaying(id));
  // 0.6 s have now passed, more than the 0.5 s clip.
  AudioSystem::Update(0.3f);
  EXPECT_FALSE(AudioSystem::IsPlaying(id));

  AudioSystem::EditVoice(id, [](AudioVoice& v) {
    v.loop = true;
    v.playing = true;
    v.cursor = 0;
  });
  AudioSystem::Update(2.0f);
  EXPECT_TRUE(AudioSystem::IsPlaying(id));
  AudioSystem::DestroyVoice(id);
  EXPECT_FALSE(AudioSystem::IsPlaying(id));
}

TEST(AudioSystem, MixScalesByVolumeAndDistance) {
  const int id = AudioSystem::CreateVoice();
  AudioSystem::EditVoice(id, [](AudioVoice& v) {
    v.clip = AudioClip::FromSamples("dc", std::vector<float>(100, 0.8f));
    v.playing = true;
    v.volume = 0.5f;
    v.spatialBlend = 1;
    v.minDistance = 1;
    v.position = {4, 0, 0};
  });
  float out[10];
  AudioSystem::Mix(out, 10);
  // 0.8 sample x 0.5 volume x 1 / 4 distance gain = 0.1.
  EXPECT_FLOAT_EQ(out[5], 0.8f * 0.5f * 0.25f);
  AudioSystem::DestroyVoice(id);
}
