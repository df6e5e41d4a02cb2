#pragma once

#include <string>
#include <vector>

#include "platform/engine/Reflector.h"

namespace Engine {

// A moment of a clip that calls a method by name on the animated object, with an int argument.
struct AnimationEvent {
  std::string functionName;
  int intParameter = 0;
  float time = 0.0f;
  bool requireReceiver = true;

  void Reflect(Reflector& r) {
    r.Field("function", functionName);
    r.Field("int", intParameter);
    r.Field("time", time);
    r.Field("requireReceiver", requireReceiver);
  }
};

// How a clip goes on at its end. `Default` keeps the clip's own loop flag; `ClampForever` holds the
// last frame (or the first, played backwards) and keeps the clip playing there.
enum class WrapMode { Default, Once, Loop, ClampForever };

// No models exist, so a clip is only its length, its loop flag and its events.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;

  // A looping clip of no length would wrap forever; it plays once.
  bool loops() const { return loop && length > 0.0f; }

  void Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("events", events);
  }
};

}  // namespace Engine
