#pragma once

#include <optional>

// Pausing and resuming game time. Resume brings back the match's stored speed in the match scene
// and 1 elsewhere; the speed is read from the profile once and kept. A run started at another
// speed (--time-scale) comes back to that one everywhere.
class TimeManager {
 public:
  static constexpr const char* CUR_TIME_KEY = "timeManagerCurrentTiumeScale";
  static constexpr const char* kStoredTimeScaleKey = CUR_TIME_KEY;

  static void Pause();
  static void Resume();
  static bool paused();
  // The active scene is the match.
  static bool isInGame();

  // The in-match speed: the stored one on first read (1 when absent), then the cached value.
  static float inGameTimeScale();
  // Caches and stores the speed.
  static void SetInGameTimeScaleValue(float value);
  // Ignored at 0 or below; otherwise stored, and applied at once in a running match.
  static void SetIngameTimeScale(float value);
  // The run's own speed, from the time scale the run starts with: kept when above 0 and not 1.
  static void KeepRunTimeScale(float value);
  static std::optional<float> runTimeScale() { return m_runTimeScale; }
  // Forgets the cached speeds (a new process, a test).
  static void Forget() {
    m_inGameTimeScale.reset();
    m_runTimeScale.reset();
  }

 private:
  static inline std::optional<float> m_inGameTimeScale;
  static inline std::optional<float> m_runTimeScale;
};
