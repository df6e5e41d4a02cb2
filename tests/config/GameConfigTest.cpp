/*
 * Checks that the first GameConfig remains the instance and turns its list of paths into hero
 * records, and that the stage coroutine spreads its work over several frames. A GameConfig also
 * serves as the host that the coroutine runs on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ConfigFixture.h"
#include "config/ConfigComponents.h"
#include "config/GameConfig.h"
#include "config/HeroInformation.h"
#include "config/MapInformation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"

namespace {

class GameConfigTest : public ConfigFixture {};

TEST_F(GameConfigTest, FirstInstanceStaysAndListsTheRecords) {
  auto* first = Engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
  auto* second = Engine::GameObject::Create("GameConfig2")->AddComponent<GameConfig>();
  EXPECT_EQ(GameConfig::Instance(), first);
  // The middle path has no record and is skipped, leaving two; index 1 is therefore the third
  // path.
  first->HeroesStats = {"HeroesStats/01OrcStats", "HeroesStats/NoSuchStats", "HeroesStats/10DarkElfStats"};
  const auto records = first->HeroRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->sName, "Shade Countess");
  Engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(GameConfig::Instance(), nullptr);
  (void)second;
}

TEST_F(GameConfigTest, StageRoutineSpreadsTheLoadOverFrames) {
  auto* host = Engine::GameObject::Create("Host")->AddComponent<GameConfig>();
  host->StartCoroutine(MapInformation::LoadStagesRoutine(false, {}));
  Frames(3);
  // Success is reported only once all 42 stages are in, so a partly filled list still reads as
  // false.
  EXPECT_FALSE(MapInformation::lastLoadSucceeded);
  EXPECT_LT(MapInformation::campaining.size(), 42u);
  Frames(60);
  EXPECT_TRUE(MapInformation::lastLoadSucceeded);
  EXPECT_EQ(MapInformation::campaining.size(), 42u);
}

}  // namespace
