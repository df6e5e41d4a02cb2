/*
 * Checks how footprints turn into blocked cells of a path grid. A footprint samples the cells
 * under its collider; ObstacleGridComponent blocks a static one's cells for good and writes the
 * moving ones in turn, clearing their cells at intervals so that old positions disappear. The
 * hand-built tests use a grid of 20 by 20 cells, with the footprints made before StartGrid adds
 * the writer. The map test loads real scenes and asks their grids whether banks are blocked,
 * bridges open and bases connected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/FootprintComponent.h"
#include "ai/ObstacleGridComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathGrid.h"
#include "platform/nav/PathGridComponent.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class ObstacleGridTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    manager_ = GameObject::Create("PathManager");
    auto* grid = manager_->AddComponent<Engine::PathGridComponent>();
    grid->columns = grid->rows = 20;
    grid_ = &grid->grid();
  }

  FootprintComponent* MakeFootprint(const std::string& name, Vector3 at, Vector3 size, bool isStatic) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::BoxCollider>()->size = size;
    auto* footprint = object->AddComponent<FootprintComponent>();
    footprint->isStatic = isStatic;
    return footprint;
  }

  ObstacleGridComponent* StartGrid() {
    auto* writer = manager_->AddComponent<ObstacleGridComponent>();
    Frames(1);
    return writer;
  }

  GameObject* manager_ = nullptr;
  Engine::PathGrid* grid_ = nullptr;
};

TEST_F(ObstacleGridTest, AStaticFootprintSamplesItsFarEdgesAndBlocksForGood) {
  // Bounds 2.5 wide and 1 deep from (3, 5) to (5.5, 6).
  FootprintComponent* rock = MakeFootprint("Rock", {4.25f, 0.5f, 5.5f}, {2.5f, 1, 1}, true);
  int count = 0;
  const int* cells = rock->GetObstructedCells(*grid_, count);
  ASSERT_EQ(count, 12);
  // Four columns by three rows make the 12 samples, yet only 3 by 2 cells are found blocked below,
  // so count is the number of samples and not of blocked cells.
  EXPECT_EQ(rock->m_numObstructedCellPoolColumns, 4);
  EXPECT_EQ(rock->m_numObstructedCellPoolRows, 3);
  std::vector<int> covered(cells, cells + count);
  EXPECT_EQ(covered.front(), grid_->GetCellIndex(3, 5));
  // The bounds end exactly at depth 6, which already belongs to row 6, so that row is covered too.
  EXPECT_NE(std::find(covered.begin(), covered.end(), grid_->GetCellIndex(5, 6)), covered.end());

  ObstacleGridComponent* writer = StartGrid();
  // The writer keeps no static footprint in its list, so the cells must outlast the hundred frames
  // without being written in turn.
  EXPECT_EQ(writer->footprintList.size(), 0u);
  Frames(100);
  for (int column = 3; column <= 5; ++column) {
    for (int row = 5; row <= 6; ++row) EXPECT_TRUE(grid_->IsBlocked(column, row)) << column << "," << row;
  }
  EXPECT_FALSE(grid_->IsBlocked(6, 5));
}

TEST_F(ObstacleGridTest, MovingFootprintsAreWrittenInTurnAndClearedEveryTwentyThreeFramesForTen) {
  std::vector<FootprintComponent*> units;
  for (int i = 0; i < 10; ++i) {
    // Each unit is 0.8 wide around a cell's centre, so unit i covers cell (1 + i, 1) alone; unit 0
    // spans 1.1 to 1.9.
    units.push_back(MakeFootprint("Unit" + std::to_string(i), {1.5f + i, 0.5f, 1.5f}, {0.8f, 1, 0.8f}, false));
    units.back()->isDinamic = true;
  }
  ObstacleGridComponent* writer = StartGrid();
  EXPECT_EQ(writer->m_clearIndex, 23);
  EXPECT_TRUE(grid_->IsBlocked(1, 1));

  // A unit that moved keeps its old cell blocked until the next clear, then only its new one.
  units[0]->transform()->SetPosition({1.5f, 0.5f, 10.5f});
  // Runs until the counter reaches 24, just past the clear at 23: from a counter of 1 that is 23
  // frames. Eleven more then give all ten footprints their turn.
  Frames(24 - writer->doFixedUpdate);
  EXPECT_FALSE(grid_->IsBlocked(1, 1));
  Frames(11);
  EXPECT_TRUE(grid_->IsBlocked(1, 10));
  EXPECT_FALSE(grid_->IsBlocked(1, 1));

  // A disabled footprint blocks nothing at its next write; a minion's stays disabled.
  units[1]->gameObject()->SetTag("Minion");
  units[1]->DisableFootprint();
  units[1]->EnableFootprint();
  EXPECT_FALSE(units[1]->enabled());
  Frames(24);
  EXPECT_FALSE(grid_->IsBlocked(2, 1));
  // Unit 2 still blocks its cell, so the open cell beside it is due to the disabled footprint and
  // not to a grid left empty by a clear.
  EXPECT_TRUE(grid_->IsBlocked(3, 1));
}

class MapObstaclesTest : public GameFixture {};

// The maps' river banks, rocks and trees are static footprints: their cells are blocked from the
// start for the whole match, the bridges stay open, and the bases still reach each other.
TEST_F(MapObstaclesTest, EveryMapBlocksItsBanksAndKeepsItsBridgesOpen) {
  for (const char* map : {"Map1", "Map2", "Map3", "Map4", "Map2_short"}) {
    SCOPED_TRACE(map);
    Engine::SceneManager::LoadScene(map);
    ASSERT_TRUE(FramesUntil([map] { return Engine::SceneManager::GetSceneByName(map).isLoaded(); }, 10));
    Frames(2);
    Engine::PathGridComponent* ground = Engine::PathGridComponent::FindInScene();
    ASSERT_NE(ground, nullptr);
    const Engine::PathGrid& grid = ground->grid();
    const auto blocked = [&grid](const char* name) {
      const GameObject* object = GameObject::Find(name);
      return object && grid.IsBlocked(grid.GetCellIndex(object->transform()->position()));
    };
    EXPECT_TRUE(blocked("RiverBank2"));
    EXPECT_TRUE(blocked("EdgeNorth2"));
    // The lambda answers false for a name that is not in the scene, so without this line the next
    // check would pass on a map with no bridge.
    ASSERT_NE(GameObject::Find("Bridge1"), nullptr);
    EXPECT_FALSE(blocked("Bridge1"));
    const GameObject* blue = GameObject::Find("NEXUS E TORRES/NexusBlue/Pivots/Pivot1");
    const GameObject* red = GameObject::Find("NEXUS E TORRES/NexusRed/Pivots/Pivot5");
    ASSERT_TRUE(blue && red);
    // Planning from one base's pivot to the other's fails if the blocked cells cut the field in
    // two.
    EXPECT_EQ(ground->Plan(blue->transform()->position(), red->transform()->position()).status,
              Engine::PathStatus::Succeeded);
    // Frames later the unit cells are cleared; the obstacles' stay.
    Frames(60);
    EXPECT_TRUE(blocked("RiverBank2"));
  }
}

}  // namespace
