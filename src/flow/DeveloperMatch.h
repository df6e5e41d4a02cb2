#pragma once

#include <optional>

// The developer options --stage and --arena: a match played straight after the start-up, through
// the stage's record and the loading screen, in place of the tutorial or the menu.
class DeveloperMatch {
 public:
  static void Request(std::optional<int> stageId, std::optional<int> arenaId);
  static bool requested() { return stageId_.has_value() || arenaId_.has_value(); }
  // Loads the requested match; false, logged, when the tables hold no such stage or arena.
  static bool Start();
  static void Forget();

 private:
  static void CompleteTeam();
  static inline std::optional<int> stageId_, arenaId_;
};
