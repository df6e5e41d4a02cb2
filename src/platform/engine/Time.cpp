/*
 * Keeps one set of clocks for the whole program and moves them on as the engine loop calls in.
 * BeginFrame advances the frame clocks; BeginFixedStep and EndFixedStep bracket a fixed step,
 * during which deltaTime and time answer from the fixed clock instead. The getters read that
 * shared state without a lock.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct TimeState {
  float deltaTime = 0;
  float smoothDeltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  double time = 0;
  double fixedTime = 0;
  double unscaledTime = 0;
  double simulatedRealtime = 0;
  double levelLoadTime = 0;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
  bool wallClock = false;
  Clock::time_point start = Clock::now();
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::deltaTime() {
  const TimeState& s = State();
  // The fixed step is not multiplied by the scale; a scale of 0 only turns it to 0, so code run in
  // a step then sees no time pass.
  return s.inFixedStep ? s.fixedDeltaTime * (s.timeScale > 0 ? 1.0f : 0.0f) : s.deltaTime;
}
float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
float Time::time() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
double Time::fixedTimeAsDouble() { return State().fixedTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeAsDouble()); }
double Time::realtimeAsDouble() {
  const TimeState& s = State();
  if (!s.wallClock) return s.simulatedRealtime;
  return wallClockAsDouble();
}
double Time::wallClockAsDouble() { return std::chrono::duration<double>(Clock::now() - State().start).count(); }
float Time::timeSinceLevelLoad() { return static_cast<float>(State().time - State().levelLoadTime); }
int Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

void Time::BeginFrame(double unscaledSeconds) {
  TimeState& s = State();
  // Added before the cap, so simulated real time keeps the full span. With the default cap a 2 s
  // stall adds 2 to it but about 0.333 to unscaledTime, and at timeScale 0.5 about 0.167 to time.
  s.simulatedRealtime += unscaledSeconds;
  // A long stall (a breakpoint, a slow load) must not turn into one huge game step.
  const float unscaled = static_cast<float>(std::min<double>(unscaledSeconds, s.maximumDeltaTime));
  s.unscaledDeltaTime = unscaled;
  s.unscaledTime += unscaled;
  s.deltaTime = unscaled * s.timeScale;
  s.time += s.deltaTime;
  // The first frame seeds the average; later ones close a fifth of the gap, so 0.010 followed by a
  // frame of 0.020 gives 0.012.
  s.smoothDeltaTime = s.frameCount == 0 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * 0.2f;
  ++s.frameCount;
}

void Time::BeginFixedStep() {
  TimeState& s = State();
  // Added first, so code in the step reads the time at its end: 0.02 in the first step by default.
  s.fixedTime += s.fixedDeltaTime;
  s.inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }
void Time::MarkLevelLoaded() { State().levelLoadTime = State().time; }
void Time::UseWallClock(bool wallClock) { State().wallClock = wallClock; }
bool Time::usesWallClock() { return State().wallClock; }

void Time::Reset() {
  const bool wallClock = State().wallClock;
  // A new state also takes a new start point, so the wall clock counts from here; only the choice
  // of clock is carried over.
  State() = TimeState{};
  State().wallClock = wallClock;
}

}  // namespace Engine
