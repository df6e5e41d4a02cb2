#pragma once

#include <cstdint>

namespace Engine {

// Frame timing. Scaled values stop while timeScale is 0; unscaled and real-time values never do.
// Headless runs use a simulated clock advancing 1/60 s a frame, so real time is deterministic too.
class Time {
 public:
  // The most game time one frame covers: a higher time scale runs several frames per frame shown
  // (see EngineLoop), so that a frame's Update never sees a longer step than at time scale 10.
  static constexpr float kMaxGameSecondsPerFrame = 0.2f;

  static float deltaTime();  // fixedDeltaTime while FixedUpdate runs
  static float smoothDeltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();  // scaled seconds since start-up
  static double timeAsDouble();
  static float fixedTime();
  static double fixedTimeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  // The machine's monotonic clock since start-up, headless too: what waits on the outside world
  // (a network retry) counts, since the simulated clock can run far ahead of it.
  static double wallClockAsDouble();
  static float timeSinceLevelLoad();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool inFixedTimeStep();

  // Driven by the engine loop. The frame's real time advances real time; its unscaled time is
  // held to maximumDeltaTime, and its scaled time to kMaxGameSecondsPerFrame.
  static void BeginFrame(double unscaledSeconds) { BeginFrame(unscaledSeconds, unscaledSeconds); }
  static void BeginFrame(double unscaledSeconds, double realSeconds);
  static void BeginFixedStep();
  // Moves the fixed clock past every step that is due without running them; how many.
  static int DropFixedBacklog();
  static void EndFixedStep();
  static void MarkLevelLoaded();
  // Windowed runs read real time from the wall clock; headless runs from the simulated clock.
  static void UseWallClock(bool wallClock);
  static bool usesWallClock();
  static void Reset();
};

}  // namespace Engine
