#pragma once

// Pausing and resuming game time. Resume brings back the match's stored time scale in the match
// scene and 1 elsewhere.
class TimeManager {
 public:
  static constexpr const char* kStoredTimeScaleKey = "timeManagerCurrentTiumeScale";
  static void Pause();
  static void Resume();
  static bool paused();
};
