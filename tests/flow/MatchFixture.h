#pragma once

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "config/HeroConfig.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class AttributesController;
class SceneInitializer;

// A match started as the menus start one: the stage and arena tables loaded, a stage record
// copied into the current-match record, a profile, and "InitialScene" loaded; the test then runs
// frames until the bootstrap has started the clock; on the match seed.
class MatchFixture : public FlowFixture {
 protected:
  MatchFixture() { seed_ = kMatchSeed; }
  void SetUp() override;

  // Copies stage `id` of the stage table (or arena `id` of the arena table) into the match record.
  void UseStage(int id);
  void UseArena(int id);
  // The player's heroes by number, and a saved level for a hero by its unit name.
  void ChooseHeroes(const std::vector<int>& numbers);
  void SaveLevel(const std::string& unitName, int level);
  // Loads "InitialScene" and runs until "Match started" is logged; false when it never is.
  bool StartMatch(int maxFrames = 900);

  static SceneInitializer& Scene();
  static AttributesController* Unit(const Engine::Ref<Engine::GameObject>& object);
  static std::vector<AttributesController*> Minions(bool red);
};
