#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationCurve.h"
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

template <>
struct EnumNames<WrapMode> {
  static constexpr std::pair<std::string_view, WrapMode> values[] = {{"Default", WrapMode::Default},
                                                                    {"Once", WrapMode::Once},
                                                                    {"Loop", WrapMode::Loop},
                                                                    {"ClampForever", WrapMode::ClampForever}};
};

// A clip: its length, its loop flag, its events, and how it moves the parts of its model: curves of
// its own and those of a shared `motion` (a resource path, see MotionLibrary), whose rotations and
// offsets are scaled by `motionScale`. `wrapMode` other than Default overrides the loop flag and
// the model's own wrap mode (a fall that holds its end).
struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {})
      : name(std::move(name)), length(length), loop(loop), events(std::move(events)) {}

  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<AnimationCurve> curves;
  std::string motion;
  float motionScale = 1.0f;
  WrapMode wrapMode = WrapMode::Default;

  // A looping clip of no length would wrap forever; it plays once.
  bool loops() const { return loop && length > 0.0f; }
  bool movesParts() const { return !curves.empty() || !motion.empty(); }

  void Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("events", events);
    r.Field("curves", curves);
    r.Field("motion", motion);
    r.Field("motionScale", motionScale);
    r.Field("wrapMode", wrapMode);
  }
};

}  // namespace Engine
