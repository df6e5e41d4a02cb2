#pragma once

// The developer option --autoplay: every hero of the match is computer-controlled, blue hero 0
// too, and the match's outcome is summed up in one log line when the match ends, or when the run
// ends first.
class Autoplay {
 public:
  static void SetEnabled(bool on) { enabled_ = on; }
  static bool enabled() { return enabled_; }
  // The summary line, once per match; nothing when the option is off or no match has started.
  static void Report();
  // The fallen bases, counted as the match bootstrap hears of them.
  static void NexusDestroyed() { ++nexusDestroyed_; }
  // The fallen towers of a side, apart from its base: the match statistics count a fallen base
  // among the side's structures.
  static void TowerFell(bool red) { ++(red ? redTowers_ : blueTowers_); }
  static void Forget();

 private:
  static inline bool enabled_ = false;
  static inline bool reported_ = false;
  static inline int nexusDestroyed_ = 0;
  static inline int blueTowers_ = 0;
  static inline int redTowers_ = 0;
};
