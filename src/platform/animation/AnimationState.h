#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayhead.h"

namespace Engine {

// One clip of an Animation component as it plays: its time, speed, weight and fade.
class AnimationState {
 public:
  explicit AnimationState(AnimationClip clip) : clip_(std::move(clip)) {}

  const std::string& name() const { return clip_.name; }
  const AnimationClip& clip() const { return clip_; }
  float length() const { return clip_.length; }
  bool loop() const { return clip_.loop; }

  bool enabled() const { return enabled_; }
  float time() const { return playhead_.time(); }
  void SetTime(float seconds) { playhead_.SetTime(seconds); }
  float normalizedTime() const { return clip_.length > 0 ? time() / clip_.length : 0.0f; }
  void SetNormalizedTime(float normalized) { SetTime(normalized * clip_.length); }
  float speed = 1.0f;
  float weight() const { return weight_; }

 private:
  friend class Animation;
  AnimationClip clip_;
  MotionLibrary::Curves motion_;  // the clip's shared curves, when it names a motion
  ClipPlayhead playhead_;
  bool enabled_ = false;
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight per second; 0 when not fading
};

}  // namespace Engine
