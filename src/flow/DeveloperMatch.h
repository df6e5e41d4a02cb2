#pragma once

#include <optional>

// The developer options --stage and --arena: a match played straight after the start-up, through
// the stage's record and the loading screen, in place of the tutorial or the menu.
class DeveloperMatch {
 public:
  // Any whole number: an id the tables cannot hold (they keep signed bytes) is reported at Start.
  static void Request(std::optional<long long> stageId, std::optional<long long> arenaId);
  static bool requested() { return stageId_.has_value() || arenaId_.has_value(); }
  // Loads the requested match; false, logged, when the tables hold no such stage or arena.
  static bool Start();
  static void Forget();

 private:
  static void CompleteTeam();
  static void GiveHeroesTheirTexts();
  static inline std::optional<long long> stageId_, arenaId_;
};
