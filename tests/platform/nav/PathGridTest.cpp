/*
 * Checks how a flat grid maps world points to cells, turns footprints into cell lists, and
 * combines two sources of blocking. Cells are numbered row by row from the origin, x giving the
 * column and z the row. Obstacles are counted per cell and removed by the id AddObstacle returned,
 * while marks are plain flags set by cell index. The segment tests then ask whether a straight
 * line stays on unblocked cells inside the grid.
 */
#include "platform/nav/PathGrid.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace Engine {
namespace {

TEST(PathGridTest, CellOfPointAndBounds) {
  // Four columns and three rows of size 2 from (10, -2) span x 10 to 18 and z -2 to 4.
  const PathGrid grid(4, 3, 2.0f, {10, 0.5f, -2});
  EXPECT_EQ(grid.cellCount(), 12);
  EXPECT_FLOAT_EQ(grid.originHeight(), 0.5f);
  EXPECT_EQ(grid.GetCellIndex({10, 0, -2}), 0);
  EXPECT_EQ(grid.GetCellIndex({13, 0, -2}), 1);
  // Column (17.9 - 10) / 2 gives 3 and row (3.9 + 2) / 2 gives 2, so the index is 2 * 4 + 3 = 11.
  EXPECT_EQ(grid.GetCellIndex({17.9f, 0, 3.9f}), 11);
  EXPECT_EQ(grid.GetCellIndex({18, 0, 0}), -1);  // the far edge is outside
  EXPECT_EQ(grid.GetCellIndex({9.9f, 0, 0}), -1);
  EXPECT_TRUE(grid.IsInBounds({10, 99, -2}));  // height does not matter
  EXPECT_FALSE(grid.IsInBounds({12, 0, 4}));
  EXPECT_TRUE(grid.IsInBounds(11));
  EXPECT_FALSE(grid.IsInBounds(12));
  EXPECT_FALSE(grid.IsInBounds(-1));
  EXPECT_EQ(grid.GetCellCenter(5), Vector3(13, 0.5f, 1));
  EXPECT_EQ(grid.GetCellCoordinates(7), (Vector2Int{3, 1}));
}

TEST(PathGridTest, BadShapeIsReportedAndClamped) {
  // Must exist before the grids, since the messages are logged while they are constructed.
  LogCapture log;
  const PathGrid grid(0, 5, -1.0f);
  EXPECT_EQ(grid.columns(), 1);
  EXPECT_FLOAT_EQ(grid.cellSize(), 1.0f);
  EXPECT_TRUE(log.Contains("column count 0"));
  EXPECT_TRUE(log.Contains("cell size"));

  // A scene asking for 100,000 x 100,000 cells would want gigabytes.
  const PathGrid huge(100000, 100000, 1.0f);
  EXPECT_EQ(huge.columns(), PathGrid::kMaxCellsPerSide);
  EXPECT_EQ(huge.rows(), PathGrid::kMaxCellsPerSide);
  EXPECT_TRUE(log.Contains("row count 100000 is above 4096")) << log.text();
}

TEST(PathGridTest, FootprintCoverage) {
  const PathGrid grid(10, 10, 1.0f);
  // Box takes its centre and full side lengths: centre (2, 2) with size 2 by 2 spans 1 to 3 on
  // both axes, so columns 1 and 2 of rows 1 and 2.
  const struct {
    const char* name;
    GridFootprint footprint;
    std::vector<int> cells;
  } cases[] = {
      // Edges exactly on cell borders claim no neighbour.
      {"aligned box", GridFootprint::Box({2, 0, 2}, {2, 2}), {11, 12, 21, 22}},
      {"box inside one cell", GridFootprint::Box({5.5f, 0, 5.5f}, {0.2f, 0.2f}), {55}},
      {"box over the edge", GridFootprint::Box({0, 0, 0}, {1, 1}), {0}},
      {"box turned 45", GridFootprint::Box({5, 0, 5}, {0.5f, 0.5f}, 45.0f), {44, 45, 54, 55}},
      // A sliver along the anti-diagonal, stopping short of the corners (1, 3) and (3, 1).
      {"thin turned box", GridFootprint::Box({2, 0, 2}, {2.6f, 0.1f}, 45.0f), {11, 12, 21, 22}},
      {"circle", GridFootprint::Circle({5, 0, 5}, 0.6f), {44, 45, 54, 55}},
      {"circle inside a cell", GridFootprint::Circle({5.5f, 0, 5.5f}, 0.3f), {55}},
      {"outside", GridFootprint::Circle({-5, 0, -5}, 1.0f), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Vectors compare in order, so the cells must come in ascending index order and without
    // repeats.
    EXPECT_EQ(grid.CellsCoveredBy(c.footprint), c.cells);
  }
}

TEST(PathGridTest, OverlappingObstaclesKeepTheOverlapBlockedUntilBothAreGone) {
  PathGrid grid(6, 1, 1.0f);
  const auto left = grid.AddObstacle(GridFootprint::Box({2, 0, 0.5f}, {4, 1}));   // cells 0..3
  const auto right = grid.AddObstacle(GridFootprint::Box({4, 0, 0.5f}, {4, 1}));  // cells 2..5
  EXPECT_EQ(grid.ObstacleCountAt(2), 2);
  EXPECT_EQ(grid.ObstacleCountAt(0), 1);

  EXPECT_TRUE(grid.RemoveObstacle(left));
  EXPECT_FALSE(grid.IsBlocked(0));
  EXPECT_FALSE(grid.IsBlocked(1));
  EXPECT_TRUE(grid.IsBlocked(2));
  EXPECT_TRUE(grid.IsBlocked(3));
  // Lowering the counts again here would free cells 2 and 3 while the right box still covers them.
  EXPECT_FALSE(grid.RemoveObstacle(left));  // a second free changes nothing
  EXPECT_TRUE(grid.IsBlocked(3));

  EXPECT_TRUE(grid.RemoveObstacle(right));
  for (int cell = 0; cell < grid.cellCount(); ++cell) EXPECT_FALSE(grid.IsBlocked(cell)) << cell;
  EXPECT_EQ(grid.obstacleCount(), 0);
}

// A cell is blocked while either a mark or an obstacle holds it, so dropping one source must leave
// the other in force.
TEST(PathGridTest, MarksAndObstaclesAreIndependent) {
  PathGrid grid(3, 1, 1.0f);
  const auto id = grid.AddObstacle(GridFootprint::Box({0.5f, 0, 0.5f}, {1, 1}));
  grid.SetCellBlocked(0, true);
  grid.SetCellBlocked(1, true);
  grid.SetCellBlocked(99, true);  // ignored
  grid.ClearMarks();
  EXPECT_TRUE(grid.IsBlocked(0));  // still under the obstacle
  EXPECT_FALSE(grid.IsBlocked(1));
  grid.SetCellBlocked(0, true);
  grid.RemoveObstacle(id);
  EXPECT_TRUE(grid.IsBlocked(0));  // still marked
}

TEST(PathGridTest, SegmentClearance) {
  PathGrid grid(5, 5, 1.0f);
  // The blocked square spans 2 to 3 in x and z. The line passing beside it climbs only to z = 1.9
  // and so stays in row 1.
  grid.SetCellBlocked(grid.GetCellIndex(2, 2), true);
  const struct {
    const char* name;
    Vector3 from, to;
    bool clear;
  } cases[] = {
      {"along a free row", {0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, true},
      {"through the block", {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}, false},
      {"diagonal through the block", {0.5f, 0, 0.5f}, {4.5f, 0, 4.5f}, false},
      {"passing just beside", {0.5f, 0, 1.5f}, {4.5f, 0, 1.9f}, true},
      {"starting in the block", {2.5f, 0, 2.5f}, {0.5f, 0, 0.5f}, false},
      {"ending outside the grid", {0.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, false},
      {"within one cell", {0.1f, 0, 0.1f}, {0.9f, 0, 0.9f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(grid.IsSegmentClear(c.from, c.to), c.clear);
    // The answer may not depend on direction. Swapping the ends also covers a line that ends in
    // the block and one that starts outside the grid.
    EXPECT_EQ(grid.IsSegmentClear(c.to, c.from), c.clear);
  }
}

TEST(PathGridTest, SegmentMayNotSlipBetweenDiagonalBlocks) {
  PathGrid grid(2, 2, 1.0f);
  grid.SetCellBlocked(grid.GetCellIndex(1, 0), true);
  grid.SetCellBlocked(grid.GetCellIndex(0, 1), true);
  // Both end cells are free and the line crosses the exact corner (1, 1), so looking only at the
  // cells it has length in would call it clear.
  EXPECT_FALSE(grid.IsSegmentClear({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}));
}

}  // namespace
}  // namespace Engine
