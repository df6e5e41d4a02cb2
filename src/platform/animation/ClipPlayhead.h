#pragma once

#include "platform/animation/AnimationClip.h"

namespace Engine {

class GameObject;

// Plays a clip's time forward or backward and fires the events passed on the way, once per pass.
class ClipPlayhead {
 public:
  float time() const { return time_; }
  void SetTime(float time) {
    time_ = time;
    ended_ = false;
    fresh_ = true;
  }

  // Advances by `delta` seconds; events whose time lies in the passed interval go to
  // `receiver` by message. The interval includes its end and, on the first step after the time
  // was set and at the start of each pass, its beginning. Returns false once a clip that does
  // not loop has run out; a clamped clip never runs out but holds its end.
  bool Advance(const AnimationClip& clip, float delta, GameObject* receiver, WrapMode wrap = WrapMode::Default);
  bool ended() const { return ended_; }

 private:
  bool Rewind(const AnimationClip& clip, float delta, bool fresh, GameObject* receiver, bool loops, bool clamp);
  static void FireEvents(const AnimationClip& clip, float from, bool includeFrom, float to, bool includeTo,
                         GameObject* receiver);
  float time_ = 0.0f;
  bool ended_ = false;  // a clip that does not loop fires its end once
  bool fresh_ = true;   // nothing fired since the time was set
};

}  // namespace Engine
