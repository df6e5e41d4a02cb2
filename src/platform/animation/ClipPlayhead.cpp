#include <cmath>
#include <utility>

#include "platform/animation/ClipPlayhead.h"
#include "platform/engine/GameObject.h"

namespace Engine {

namespace {
// A frame far longer than a short looping clip still fires each pass, up to this many.
constexpr int kMaxPassesPerAdvance = 64;
}  // namespace

void ClipPlayhead::FireEvents(const AnimationClip& clip, float from, bool includeFrom, float to, bool includeTo,
                              GameObject* receiver) {
  if (!receiver) return;
  for (const AnimationEvent& event : clip.events) {
    const bool afterFrom = includeFrom ? event.time >= from : event.time > from;
    const bool beforeTo = includeTo ? event.time <= to : event.time < to;
    if (!afterFrom || !beforeTo) continue;
    receiver->SendMessage(event.functionName, event.intParameter,
                          event.requireReceiver ? SendMessageOptions::RequireReceiver
                                                : SendMessageOptions::DontRequireReceiver);
  }
}

bool ClipPlayhead::Advance(const AnimationClip& clip, float delta, GameObject* receiver, WrapMode wrap) {
  const bool clamp = wrap == WrapMode::ClampForever;
  const bool loops = wrap == WrapMode::Default ? clip.loops() : wrap == WrapMode::Loop && clip.length > 0.0f;
  const bool fresh = std::exchange(fresh_, false);
  if (delta < 0.0f) return Rewind(clip, delta, fresh, receiver, loops, clamp);
  float from = time_;
  float to = time_ + delta;
  if (!loops) {
    if (ended_) return clamp;
    ended_ = to >= clip.length;
    if (ended_) to = clip.length;
    FireEvents(clip, from, fresh, to, true, receiver);
    time_ = to;
    return !ended_ || clamp;
  }
  // An event at the very end of a looping clip is the start of the next pass.
  bool includeFrom = fresh;
  for (int pass = 0; to >= clip.length && pass < kMaxPassesPerAdvance; ++pass) {
    FireEvents(clip, from, includeFrom, clip.length, false, receiver);
    from = 0.0f;
    includeFrom = true;
    to -= clip.length;
  }
  if (to >= clip.length) to = std::fmod(to, clip.length);
  FireEvents(clip, from, includeFrom, to, true, receiver);
  time_ = to;
  return true;
}

bool ClipPlayhead::Rewind(const AnimationClip& clip, float delta, bool fresh, GameObject* receiver, bool loops,
                          bool clamp) {
  // Played backwards, the passed interval runs from the time down to the new time; a clip held at
  // its start fires nothing more.
  const float from = time_;
  if (from <= 0.0f && !fresh && !loops) return clamp;
  const float to = time_ + delta;
  if (to > 0.0f) {
    FireEvents(clip, to, true, from, fresh, receiver);
    time_ = to;
    return true;
  }
  FireEvents(clip, 0.0f, true, from, fresh, receiver);
  time_ = loops ? clip.length + to : 0.0f;
  return loops || clamp;
}

}  // namespace Engine
