#pragma once

#include <cstdint>

namespace Engine {

// Frame timing. Scaled values stop while timeScale is 0; unscaled and real-time values never do.
// Headless runs use a simulated clock advancing 1/60 s a frame, so real time is deterministic too.
class Time {
 public:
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

  // Driven by the engine loop.
  static void BeginFrame(double unscaledSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void MarkLevelLoaded();
  // Windowed runs read real time from the wall clock; headless runs from the simulated clock.
  static void UseWallClock(bool wallClock);
  static bool usesWallClock();
  static void Reset();
};

}  // namespace Engine
