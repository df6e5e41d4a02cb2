#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

using Engine::AudioListener;
using Engine::AudioSource;
using Engine::AudioSystem;

// Voices advance once a frame, as the game's audio subsystem makes them.
class AudioClock final : public Engine::Subsystem {
 public:
  const char* name() const override { return "AudioClock"; }
  void OnFrameEnd() override { AudioSystem::Update(Engine::Time::unscaledDeltaTime()); }
};

class AudioComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::EngineLoop::ResetAll();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    loop_->AddSubsystem(std::make_unique<AudioClock>());
    loop_->Startup();
    AudioSystem::Init(false);
    AudioSystem::SetListener({});
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
  }
  void TearDown() override {
    loop_.reset();
    Engine::EngineLoop::ResetAll();
    AudioSystem::Shutdown();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop_->RunFrame();
  }

  AudioSource* MakeSource(Engine::Vector3 position) {
    Engine::GameObject* object = Engine::GameObject::Create("Source");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clipName = "tone:440:1";
    source->loop = true;
    source->spatialBlend = 1;
    source->minDistance = 1;
    source->maxDistance = 500;
    return source;
  }

  static float Peak() {
    std::vector<float> samples(2048);
    AudioSystem::Mix(samples.data(), static_cast<int>(samples.size()));
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }

  std::unique_ptr<Engine::EngineLoop> loop_;
};

TEST_F(AudioComponentTest, PositionalSourcesFadeWithDistanceFromTheListener) {
  Engine::GameObject* ears = Engine::GameObject::Create("AudioListener");
  ears->AddComponent<AudioListener>();
  AudioSource* source = MakeSource({1, 0, 0});
  // A steady level, so that the peak of a mix is the gain times 0.5 wherever the clip is.
  source->SetClip(Engine::AudioClip::FromSamples("steady", std::vector<float>(4410, 0.5f)));
  source->Play();
  Step(2);
  ASSERT_TRUE(source->isPlaying());
  const float near = Peak();
  EXPECT_GT(near, 0.05f);

  source->transform()->SetPosition({10, 0, 0});
  Step();
  const float far = Peak();
  EXPECT_NEAR(far / near, 0.1f, 0.02f);  // logarithmic roll-off: minDistance / distance

  // The listener follows its object: re-parented under the source, it hears it at full strength.
  ears->transform()->SetParent(source->transform(), false);
  Step();
  EXPECT_NEAR(Peak() / near, 1.0f, 0.05f);

  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(Peak() / near, 0.5f, 0.05f);
  source->spatialBlend = 0;
  source->transform()->SetPosition({400, 0, 0});
  ears->transform()->SetParent(nullptr);
  Step();
  EXPECT_NEAR(Peak() / near, 0.5f, 0.05f);  // a flat source ignores distance
}

// The voice's velocity, which its Doppler shift comes from, is how far the source moved in the last
// frame, whether it moved itself or was carried by a parent.
TEST_F(AudioComponentTest, AVoiceMovesAtTheSpeedItsSourceWasCarriedAtLastFrame) {
  AudioSource* source = MakeSource({0, 0, 0});
  Engine::GameObject* carrier = Engine::GameObject::Create("Carrier");
  source->transform()->SetParent(carrier->transform());
  source->Play();
  Step(2);
  const auto velocity = [&] { return AudioSystem::ReadVoice(source->voiceId()).velocity; };
  EXPECT_EQ(velocity().x, 0);

  carrier->transform()->SetPosition({2, 0, 0});
  Step();
  EXPECT_NEAR(velocity().x, 2 / Engine::Time::deltaTime(), 1e-3f);
  Step();
  EXPECT_EQ(velocity().x, 0);  // standing still again
  source->transform()->SetLocalPosition({0, 0, 1});
  Step();
  EXPECT_NEAR(velocity().z, 1 / Engine::Time::deltaTime(), 1e-3f);
  EXPECT_EQ(velocity().x, 0);
}

// A source leaves the frame passes once nothing of it plays, and playing brings it back; a move
// made while it slept is no speed.
TEST_F(AudioComponentTest, ASilentSourceSleepsUntilItPlaysAgain) {
  AudioSource* source = MakeSource({0, 0, 0});
  source->loop = false;
  source->clipName = "tone:440:0.05";
  Step();
  EXPECT_TRUE(source->idle());  // never played

  source->Play();
  EXPECT_FALSE(source->idle());
  Step(12);  // 0.2 s: the clip has ended
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->idle());

  source->transform()->SetPosition({50, 0, 0});
  Step();
  source->PlayOneShot(AudioSource::LoadClip("tone:880:0.1"));
  EXPECT_FALSE(source->idle());
  source->Play();
  Step();
  EXPECT_EQ(AudioSystem::ReadVoice(source->voiceId()).velocity.x, 0);
  source->transform()->SetPosition({52, 0, 0});
  Step();
  EXPECT_NEAR(AudioSystem::ReadVoice(source->voiceId()).velocity.x, 2 / Engine::Time::deltaTime(), 1e-3f);
  EXPECT_EQ(AudioSystem::ReadVoice(source->voiceId()).position.x, 52);
}

TEST_F(AudioComponentTest, PlayStopAndOneShots) {
  AudioSource* source = MakeSource({0, 0, 0});
  source->loop = false;
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(AudioSource::LoadClip("tone:880:0.1"), 0.5f);
  EXPECT_FALSE(source->isPlaying());  // the shot has a voice of its own
  EXPECT_GT(Peak(), 0);
  Step(12);  // 0.2 s: the shot has ended and its voice is gone
  EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioComponentTest, BadClipNamesAreReported) {
  Engine::LogCapture log;
  EXPECT_EQ(AudioSource::LoadClip("tone:loud:1"), nullptr);
  EXPECT_EQ(AudioSource::LoadClip("../secrets"), nullptr);
  EXPECT_EQ(AudioSource::LoadClip("Sounds/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("not a tone"));
  EXPECT_TRUE(log.Contains("is refused"));
  EXPECT_TRUE(log.Contains("Sounds/Missing.wav"));

  AudioSource* silent = MakeSource({0, 0, 0});
  silent->clipName = "Sounds/Missing";
  silent->Play();
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioComponentTest, OnlyTheFirstListenerIsHeard) {
  Engine::LogCapture log;
  auto* first = Engine::GameObject::Create("A")->AddComponent<AudioListener>();
  auto* second = Engine::GameObject::Create("B")->AddComponent<AudioListener>();
  EXPECT_TRUE(log.Contains("There is already an audio listener (A)"));
  EXPECT_EQ(AudioListener::active(), first);
  first->SetEnabled(false);
  EXPECT_EQ(AudioListener::active(), second);
}

}  // namespace
