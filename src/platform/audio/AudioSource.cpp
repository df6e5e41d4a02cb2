/*
 * A source keeps one lasting voice in AudioSystem for its own clip and a separate voice for each
 * one-shot. Play and PlayOneShot wake the source, copy its settings to the voice through Sync and
 * then start it. Each LateUpdate measures the velocity, syncs the voices again, destroys the
 * one-shots that have ended and goes idle once nothing plays. A voice_ below zero means that no
 * lasting voice exists yet, so the methods that use it test for that first.
 */
#include "platform/audio/AudioSource.h"

#include <charconv>
#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

constexpr std::string_view kTonePrefix = "tone:";

bool ParseNumber(std::string_view text, float& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number: "440x" and an empty text are both refused.
  return error == std::errc() && end == text.data() + text.size();
}

std::shared_ptr<AudioClip> MakeTone(const std::string& name) {
  // The caller has already matched the prefix, so the name is at least that long.
  const std::string_view spec = std::string_view(name).substr(kTonePrefix.size());
  const size_t colon = spec.find(':');
  float frequency = 0, seconds = 0;
  // "tone:440:0.5" gives 440 and 0.5. A third part is refused, since everything after the first
  // colon must read as one number.
  if (colon == std::string_view::npos || !ParseNumber(spec.substr(0, colon), frequency) ||
      !ParseNumber(spec.substr(colon + 1), seconds) || frequency <= 0 || seconds <= 0 || seconds > 60) {
    Debug::LogError("Sound \"" + name + "\" is not a tone of the form tone:HERTZ:SECONDS", "AudioSource");
    return nullptr;
  }
  return AudioClip::Tone(name, frequency, seconds);
}

}  // namespace

std::shared_ptr<AudioClip> AudioSource::LoadClip(const std::string& name) {
  // Constant by design: the clips of the content folder, which a run only reads.
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  // A name that failed before is found here as well and returns null with no second try.
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<AudioClip> clip;
  if (name.rfind(kTonePrefix, 0) == 0) {
    clip = MakeTone(name);
  } else if (!Resources::IsSafePath(name)) {
    Debug::LogError("Sound path \"" + name + "\" is refused: it must stay inside the resources folder",
                    "AudioSource");
  } else {
    clip = AudioClip::LoadWav(Resources::resourcesPath() + "/" + name + ".wav");
  }
  cache.emplace(name, clip);  // failures too, so each is reported once
  return clip;
}

const std::shared_ptr<AudioClip>& AudioSource::clip() {
  // loadedName_ holds the last name tried, so a clip that failed to load is not asked for again on
  // every call, while a new name is.
  if (!clip_ && !clipName.empty() && loadedName_ != clipName) {
    loadedName_ = clipName;
    clip_ = LoadClip(clipName);
  }
  return clip_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
  clip_ = std::move(newClip);
  clipName = clip_ ? clip_->name() : std::string();
  // Marks the name as already dealt with, so clip() does not go looking for a clip that was set
  // directly.
  loadedName_ = clipName;
  // The lasting voice is stopped and rewound, so the new clip waits for Play; running one-shots
  // keep their own clips.
  if (voice_ >= 0) AudioSystem::EditVoice(voice_, [&](AudioVoice& v) {
    v.clip = clip_;
    v.cursor = 0;
    v.playing = false;
  });
}

int AudioSource::EnsureVoice() {
  if (voice_ < 0) voice_ = AudioSystem::CreateVoice();
  return voice_;
}

// Leaves clip, cursor, loop and playing alone, so it can run every frame without disturbing the
// sound.
void AudioSource::Sync(int voice, float volumeScale) {
  const Vector3 position = transform()->position();
  AudioSystem::EditVoice(voice, [&](AudioVoice& v) {
    v.mute = mute;
    v.volume = volume * volumeScale;
    v.pitch = pitch;
    v.spatialBlend = spatialBlend;
    v.minDistance = minDistance;
    v.maxDistance = maxDistance;
    v.dopplerLevel = dopplerLevel;
    v.rolloff = rolloffMode;
    v.position = position;
    v.velocity = velocity_;
  });
}

void AudioSource::Play() {
  // Comes before Sync, so a source waking from idle does not hand over a stale velocity.
  WakeToFollow();
  const int voice = EnsureVoice();
  const std::shared_ptr<AudioClip> playing = clip();
  Sync(voice, 1);
  AudioSystem::EditVoice(voice, [&](AudioVoice& v) {
    v.clip = playing;
    v.loop = loop;
    // Play starts from the beginning even after Pause. With no clip the voice is left not playing.
    v.cursor = 0;
    v.playing = playing != nullptr;
  });
}

void AudioSource::Stop() {
  if (voice_ >= 0) AudioSystem::EditVoice(voice_, [](AudioVoice& v) {
    v.playing = false;
    v.cursor = 0;
  });
}

void AudioSource::Pause() {
  // Unlike Stop, this keeps the cursor, so time() still tells where the sound was held.
  if (voice_ >= 0) AudioSystem::EditVoice(voice_, [](AudioVoice& v) { v.playing = false; });
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioSystem::IsPlaying(voice_); }

float AudioSource::time() const {
  // The cursor counts samples: 22050 of them at 44100 per second is 0.5 seconds.
  return voice_ >= 0 ? static_cast<float>(AudioSystem::ReadVoice(voice_).cursor / AudioClip::kSampleRate) : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot) {
    Debug::LogWarning("PlayOneShot without a clip", gameObject()->name());
    return;
  }
  WakeToFollow();
  const int voice = AudioSystem::CreateVoice();
  // The scale is kept with the voice because each later Sync multiplies it in again: a volume of
  // 0.5 with a scale of 0.5 plays at 0.25.
  oneShots_.push_back({voice, volumeScale});
  Sync(voice, volumeScale);
  AudioSystem::EditVoice(voice, [&](AudioVoice& v) {
    v.clip = std::move(shot);
    v.loop = false;
    v.playing = true;
  });
}

Vector3 AudioSource::Velocity() {
  const Transform* t = transform();
  const uint32_t moves = t->moveStamp();
  // Most sources stand still from frame to frame: no move since the last reading is no speed.
  if (hasLastPosition_ && moves == lastMoves_) return velocity_ = Vector3::zero();
  lastMoves_ = moves;
  const Vector3 position = t->position();
  const float dt = Time::deltaTime();
  velocity_ = hasLastPosition_ && dt > 0 ? (position - lastPosition_) / dt : Vector3::zero();
  lastPosition_ = position;
  hasLastPosition_ = true;
  return velocity_;
}

void AudioSource::Awake() { lastPosition_ = transform()->position(); }

void AudioSource::OnEnable() {
  // The first reading after enabling then gives no speed, however far the object moved while
  // disabled.
  hasLastPosition_ = false;
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // The lasting voice is only stopped and stays for the next Play, while one-shots are cut off and
  // their voices destroyed.
  Stop();
  for (const OneShot& shot : oneShots_) AudioSystem::DestroyVoice(shot.voice);
  oneShots_.clear();
}

void AudioSource::LateUpdate() {
  // Must come before the syncs below, which send the velocity it stores.
  Velocity();
  if (voice_ >= 0) Sync(voice_, 1);
  // Ended one-shots go before the loop below, so no destroyed voice is synced.
  std::erase_if(oneShots_, [](const OneShot& shot) {
    if (AudioSystem::IsPlaying(shot.voice)) return false;
    AudioSystem::DestroyVoice(shot.voice);
    return true;
  });
  for (const OneShot& shot : oneShots_) Sync(shot.voice, shot.volumeScale);
  // A silent source has nothing to hand the mixer until it plays again.
  if (oneShots_.empty() && !isPlaying()) Idle();
}

// Playing wakes a silent source; its speed starts again from where it stands now, as on enabling.
void AudioSource::WakeToFollow() {
  // A source already awake keeps its measured velocity when another sound starts.
  if (!idle()) return;
  hasLastPosition_ = false;
  velocity_ = Vector3::zero();
  Wake();
}

void AudioSource::OnDestroy() {
  for (const OneShot& shot : oneShots_) AudioSystem::DestroyVoice(shot.voice);
  oneShots_.clear();
  if (voice_ >= 0) AudioSystem::DestroyVoice(voice_);
  // Calls that come later then find no voice instead of using a destroyed one.
  voice_ = -1;
}

void AudioSource::Reflect(Reflector& reflector) {
  // The clip is read and written by name; clip() loads it when it is first needed.
  reflector.Field("clip", clipName);
  reflector.Field("loop", loop);
  reflector.Field("mute", mute);
  reflector.Field("playOnAwake", playOnAwake);
  reflector.Field("volume", volume);
  reflector.Field("pitch", pitch);
  reflector.Field("spatialBlend", spatialBlend);
  reflector.Field("minDistance", minDistance);
  reflector.Field("maxDistance", maxDistance);
  reflector.Field("dopplerLevel", dopplerLevel);
  reflector.Field("rolloffMode", rolloffMode);
}

}  // namespace Engine
