#pragma once

#include <string>

#include "MatchFixture.h"
#include "config/MapInfoLoader.h"

class AIStats;
class PostMatch;

// A campaign stage started with the objective a test names; the match then ends as the test says.
class MatchEndFixture : public MatchFixture {
 protected:
  using Objective = MapInfoLoader::PrimaryObjective;
  using Secondary = MapInfoLoader::SecondaryObjective;

  void SetUp() override;
  // Stage 3 with `objective` in place of its own.
  void Start(Objective objective, int stage = 3);
  // Loads "InitialScene" for the match record as it stands and runs until the match started.
  void StartLoaded();
  static AIStats& Stats();
  static PostMatch& Results();
  static int Layer(const char* name);
  // "victory", "defeat", or "" while no "Match over:" line was logged since the last Start.
  std::string Result() const;
  // The log since the last Start.
  std::string Logged() const;
  int CountLogged(const std::string& fragment) const;
  int Gold() const;
  int Crystals() const;
  // A victory by the red base with these kills, bonus and secondary objectives.
  void WinWith(int heroes, int minions, int towers, int victoryBonus, Secondary one, Secondary two);

  size_t mark_ = 0;
};
