#pragma once

#include <vector>

#include "platform/engine/Ref.h"

class AttributesController;
class SceneInitializer;
class SpawnMinion;

namespace Bench {

// A crowd added to a running quick match on "Map1": two heroes a side more than its three (ten in
// all), met in the middle of the upper lane, and the minion pool of each side grown to
// `minionsPerSide`, sent in waves every few seconds. Everything else is the match's own: the
// brains, the waves' walk down both lanes, the towers, deaths, the heroes' respawns at the altar
// and the dead minions' return to the pool for the next wave.
class StressFight {
 public:
  explicit StressFight(int minionsPerSide) : minionsPerSide_(minionsPerSide) {}

  // Adds the crowd to the match; false where the match lacks what it needs.
  bool Join(SceneInitializer& match);

  // Minions out on the lanes (spawned and not dead), both sides.
  int MinionsInPlay() const;
  // Deaths in the match so far, as its statistics count them.
  static int HeroDeaths();
  static int MinionDeaths();

 private:
  bool GrowPool(SceneInitializer& match, SpawnMinion& waves, bool blue, int extra);
  void AddHeroes();

  int minionsPerSide_;
  std::vector<Engine::Ref<AttributesController>> minions_;
};

}  // namespace Bench
