#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/ClipPose.h"
#include "platform/engine/Behaviour.h"

namespace Engine {

enum class PlayMode { StopSameLayer, StopAll };

// The clips of a model, played one at a time or cross-faded. Events of the playing clips go by
// message to this object; a clip that is fading out fires none. Clips with curves move the parts
// below this object (never the object itself, which skills move, scale and hide) after each step.
class Animation : public Behaviour {
 public:
  void Reflect(Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // The default clip when `name` is empty. Stops every other clip; a clip already playing goes on
  // from where it is. False, with a logged error, for a clip this model does not have.
  bool Play(const std::string& name = {}, PlayMode mode = PlayMode::StopSameLayer);
  // Fades `name` in over `fadeLength` seconds and every other playing clip out, then stops them.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Fades `name` towards `targetWeight` over `fadeLength` seconds, leaving every other clip as it is.
  bool Blend(const std::string& name, float targetWeight = 1.0f, float fadeLength = 0.3f);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  // The clip's time set to `normalizedTime` of its length, without firing events.
  void Sample(const std::string& name, float normalizedTime);
  // Puts the parts in the pose of the playing clips now (Update does it after each step).
  void ApplyPose();

  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  // Whether a clip playing now (a fading one too) passes the test, asked in the order they were
  // added; a clip driver asks every frame, so nothing is gathered.
  bool AnyPlaying(bool (*test)(const AnimationState&)) const;
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  // Moves on whenever a clip starts or stops playing or the clips are replaced: what was judged
  // from which clips play (and which this model has) holds while it stays.
  uint64_t playingRevision() const { return playingRevision_; }
  const AnimationClip* GetClip(const std::string& name) const;
  void AddClip(AnimationClip clip);
  int GetClipCount() const { return static_cast<int>(clips_.size()); }

  // How every clip of this model goes on at its end.
  WrapMode wrapMode = WrapMode::Default;

  const std::string& defaultClip() const { return defaultClip_; }
  bool playAutomatically() const { return playAutomatically_; }

  // Named-method forms (a message carries at most one argument).
  void PlayNamed(std::string name) { Play(name); }
  void CrossFadeNamed(std::string name) { CrossFade(name); }
  void StopAll() { Stop(); }
  void RewindAll() { Rewind(); }

 private:
  AnimationState* FindOrReport(const std::string& name);
  void StopState(AnimationState& state);
  void StartState(AnimationState& state, float weight, bool rewind);
  void BuildStates();
  void AddState(AnimationClip clip);

  std::vector<AnimationClip> clips_;
  bool playAutomatically_ = true;
  std::string defaultClip_;
  std::vector<std::unique_ptr<AnimationState>> states_;
  ClipPose pose_;
  std::vector<ClipPose::Input> poseInputs_;  // kept between frames, so a frame allocates nothing
  uint64_t clipsRevision_ = 1;  // moves on whenever a state's clip or curves are replaced
  uint64_t playingRevision_ = 1;
  bool built_ = false;
};

}  // namespace Engine
