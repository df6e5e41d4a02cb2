/*
 * Plans routes over small hand-drawn and random grids and checks the status, the ends and the
 * clearance of each result. A planner is built on a grid and reads its current blocking at each
 * Plan call, so a test may change the grid between plans. Ends that lie on blocked cells may be
 * moved to a free cell within the snap radius, and the result says so. Path clearance is judged by
 * dense sampling and reachability by a separate breadth-first search, so the planner is not
 * measured by its own logic.
 */
#include "platform/nav/PathPlanner.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <string>

namespace Engine {
namespace {

// A grid drawn as text, top row first: '#' blocked, '.' free. Cells are 1 wide from the origin.
PathGrid GridFromRows(const std::vector<std::string>& rows) {
  // The first row is read unconditionally and sets the width, so the drawing needs at least one
  // row and rows of equal length.
  PathGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1.0f);
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(rows.size() - 1 - r);
    for (size_t column = 0; column < rows[r].size(); ++column)
      if (rows[r][column] == '#') grid.SetCellBlocked(grid.GetCellIndex(static_cast<int>(column), row), true);
  }
  return grid;
}

Vector3 At(float x, float z) { return {x, 0, z}; }

// Samples every segment finely, independently of the grid's own line test.
void ExpectPathKeepsClear(const PathGrid& grid, const PolylinePath& path) {
  const auto& points = path.points();
  // Writing i + 1 < size rather than i < size - 1 keeps an empty path from wrapping the unsigned
  // size; paths of fewer than two points are not checked.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    for (int s = 0; s <= 400; ++s) {
      const Vector3 p = Vector3::Lerp(points[i], points[i + 1], s / 400.0f);
      const int cell = grid.GetCellIndex(p);
      // The bounds check comes first so that IsBlocked gets a real cell. A failed ASSERT leaves
      // only this helper; the calling test goes on.
      ASSERT_GE(cell, 0) << "segment " << i << " leaves the grid";
      ASSERT_FALSE(grid.IsBlocked(cell)) << "segment " << i << " crosses blocked cell " << cell;
    }
  }
}

TEST(PathPlannerTest, GoesAroundAWallThroughItsGap) {
  const PathGrid grid = GridFromRows({
      "..........",
      "..........",
      "#######...",
      "..........",
      "..........",
  });
  // The wall fills x 0 to 7 at z 2 to 3, which leaves columns 7 to 9 as the gap.
  PathPlanner planner(grid);
  const PathResult result = planner.Plan(At(0.5f, 0.5f), At(0.5f, 4.5f));
  ASSERT_TRUE(result.succeeded()) << ToString(result.status);
  EXPECT_EQ(result.path.startPoint(), At(0.5f, 0.5f));
  EXPECT_EQ(result.path.endPoint(), At(0.5f, 4.5f));
  // Any route crosses z = 2.5 at x = 7 or beyond, so twice the distance to (7, 2.5), about 13.6,
  // is a lower bound. The 0.01 absorbs rounding.
  EXPECT_GE(result.path.length(), 2 * Vector3::Distance(At(0.5f, 0.5f), At(7, 2.5f)) - 0.01f);
  EXPECT_LE(result.path.pointCount(), 4u);  // string-pulled: start, round the wall's end, goal
  ExpectPathKeepsClear(grid, result.path);

  // The same plan without smoothing keeps more points and may not be shorter than the smoothed
  // one.
  planner.SetSettings({.smooth = false});
  const PathResult raw = planner.Plan(At(0.5f, 0.5f), At(0.5f, 4.5f));
  ASSERT_TRUE(raw.succeeded());
  EXPECT_GT(raw.path.pointCount(), result.path.pointCount());
  ExpectPathKeepsClear(grid, raw.path);
  EXPECT_GE(raw.path.length(), result.path.length());
}

TEST(PathPlannerTest, WindingMazeStaysClearAfterSmoothing) {
  const PathGrid grid = GridFromRows({
      "........#.....",
      ".######.#.###.",
      ".#....#.#.#...",
      ".#.##.#...#.#.",
      ".#..#.#####.#.",
      ".##.#.......#.",
      "....#########.",
  });
  // The goal cell can be entered only down the right-hand column. With passages this narrow, a
  // smoothing shortcut that cuts a wall puts samples into a blocked cell.
  PathPlanner planner(grid);
  const PathResult result = planner.Plan(At(2.5f, 4.5f), At(13.5f, 0.5f));
  ASSERT_TRUE(result.succeeded()) << ToString(result.status);
  ExpectPathKeepsClear(grid, result.path);
  EXPECT_EQ(result.path.endPoint(), At(13.5f, 0.5f));
}

TEST(PathPlannerTest, NoDiagonalStepBetweenTwoBlockedCorners) {
  const PathGrid grid = GridFromRows({
      "..#",
      ".#.",
      "...",
  });
  // (2, 1) to (1, 2) diagonally would squeeze between the blocks at (1, 1) and (2, 2).
  PathPlanner planner(grid, {.smooth = false});
  const PathResult result = planner.Plan(At(2.5f, 1.5f), At(1.5f, 2.5f));
  ASSERT_TRUE(result.succeeded());
  // The forbidden diagonal is about 1.41 long. The way round takes six straight steps, because the
  // diagonal shortcuts at the corners would touch the block at (1, 1).
  EXPECT_GT(result.path.length(), 4.0f);  // round by the bottom and left edges
  ExpectPathKeepsClear(grid, result.path);
}

TEST(PathPlannerTest, EnclosedGoalIsUnreachableAndTheSearchEnds) {
  const PathGrid grid = GridFromRows({
      "........",
      "...###..",
      "...#.#..",
      "...###..",
      "........",
  });
  // The goal is the free cell in the middle of the ring, so the plan passes the check of its ends
  // and fails only in the search.
  PathPlanner planner(grid, {.snapRadiusCells = 0});
  const PathResult result = planner.Plan(At(0.5f, 0.5f), At(4.5f, 2.5f));
  EXPECT_EQ(result.status, PathStatus::Unreachable);
  EXPECT_TRUE(result.path.empty());
  // The grid has 40 cells and the ring with its centre takes 9, so 31 are left. A higher count
  // would mean that cells are expanded more than once.
  EXPECT_EQ(result.expandedCells, 40 - 9);  // every outer free cell once

  // Stopping early proves nothing about reachability, so the status must name the limit and not
  // claim Unreachable. The second goal is open but seven columns away, too far for five
  // expansions.
  planner.SetSettings({.snapRadiusCells = 0, .maxExpandedCells = 5});
  EXPECT_EQ(planner.Plan(At(0.5f, 0.5f), At(4.5f, 2.5f)).status, PathStatus::SearchLimitReached);
  EXPECT_EQ(planner.Plan(At(0.5f, 0.5f), At(7.5f, 4.5f)).status, PathStatus::SearchLimitReached);
}

TEST(PathPlannerTest, BlockedEndsSnapToTheNearestFreeCell) {
  const PathGrid grid = GridFromRows({
      "......",
      ".###..",
      ".###..",
      ".###..",
      "......",
  });
  PathPlanner planner(grid, {.snapRadiusCells = 2});
  // The goal (2.9, 2.5) sits in the block's middle cell, nearest the free column x = 4.
  const PathResult result = planner.Plan(At(0.5f, 0.5f), At(2.9f, 2.5f));
  ASSERT_TRUE(result.succeeded()) << ToString(result.status);
  EXPECT_TRUE(result.goalSnapped);
  EXPECT_FALSE(result.startSnapped);
  // Nearness counts from the point, not from its cell: the centre (4.5, 2.5) is 1.6 away, (2.5,
  // 0.5) about 2.04 and (0.5, 2.5) 2.4. Measured from the cell's centre, the four sides would tie.
  EXPECT_EQ(result.path.endPoint(), At(4.5f, 2.5f));
  ExpectPathKeepsClear(grid, result.path);

  const PathResult fromInside = planner.Plan(At(1.6f, 2.5f), At(5.5f, 4.5f));
  ASSERT_TRUE(fromInside.succeeded());
  EXPECT_TRUE(fromInside.startSnapped);
  // From x = 1.6 the free column 0 is the nearest, its centre 1.1 away.
  EXPECT_EQ(fromInside.path.startPoint(), At(0.5f, 2.5f));

  // A radius of 0 allows no other cell, so a blocked end fails with a status that tells which end
  // it was.
  planner.SetSettings({.snapRadiusCells = 0});
  EXPECT_EQ(planner.Plan(At(0.5f, 0.5f), At(2.5f, 2.5f)).status, PathStatus::NoFreeCellNearGoal);
  EXPECT_EQ(planner.Plan(At(2.5f, 2.5f), At(0.5f, 0.5f)).status, PathStatus::NoFreeCellNearStart);
}

TEST(PathPlannerTest, EndsOutsideTheGridAndTrivialPlans) {
  // The grid lies at height 2 while the points from At have height 0, so the plans below also show
  // whose height the path takes.
  const PathGrid grid(4, 4, 1.0f, {0, 2.0f, 0});
  PathPlanner planner(grid);
  EXPECT_EQ(planner.Plan(At(-1, 0.5f), At(1, 1)).status, PathStatus::StartOutsideGrid);
  EXPECT_EQ(planner.Plan(At(1, 1), At(1, 9)).status, PathStatus::GoalOutsideGrid);

  // Both points fall in cell (1, 1); the path still runs between the exact points rather than
  // collapsing to the cell's centre.
  const PathResult sameCell = planner.Plan(At(1.2f, 1.2f), At(1.8f, 1.7f));
  ASSERT_TRUE(sameCell.succeeded());
  ASSERT_EQ(sameCell.path.pointCount(), 2u);
  EXPECT_EQ(sameCell.path.endPoint(), Vector3(1.8f, 2.0f, 1.7f));  // at the grid's height

  const PathResult open = planner.Plan(At(0.5f, 0.5f), At(3.5f, 3.5f));
  ASSERT_TRUE(open.succeeded());
  EXPECT_EQ(open.path.pointCount(), 2u);  // a straight line across open ground
}

// Breadth-first reachability under the same moves: 8 neighbours, no squeezing past a blocked corner.
bool Reachable(const PathGrid& grid, int from, int to) {
  std::vector<bool> seen(grid.cellCount(), false);
  std::queue<int> queue;
  queue.push(from);
  // Cells are flagged when queued, not when taken out, so each enters the queue at most once and
  // the loop ends.
  seen[from] = true;
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop();
    if (cell == to) return true;
    const Vector2Int c = grid.GetCellCoordinates(cell);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        // Must be false for coordinates outside the grid too, since the index computed below is
        // used on the seen list unchecked.
        if (!grid.IsWalkable(c.x + dx, c.y + dy)) continue;
        // A diagonal step needs both cells beside it free. This has to match the planner's own
        // move rule, or the two would disagree on reachability.
        if (dx != 0 && dy != 0 && (!grid.IsWalkable(c.x + dx, c.y) || !grid.IsWalkable(c.x, c.y + dy)))
          continue;
        const int next = grid.GetCellIndex(c.x + dx, c.y + dy);
        if (!seen[next]) {
          seen[next] = true;
          queue.push(next);
        }
      }
  }
  return false;
}

TEST(PathPlannerTest, RandomFieldsSucceedExactlyWhenReachableAndStayClear) {
  // The fixed seed makes the fields repeat from run to run, so a failing trial number can be
  // looked up again.
  std::mt19937 random(31);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int succeeded = 0, unreachable = 0;
  for (int trial = 0; trial < 60; ++trial) {
    PathGrid grid(24, 16, 0.5f, {-3, 0, 2});
    for (int cell = 0; cell < grid.cellCount(); ++cell) grid.SetCellBlocked(cell, unit(random) < 0.3f);
    const auto freeCell = [&] {
      int cell;
      // Scaling by cellCount() - 1 keeps the index within 0 to 383. The loop repeats until it hits
      // a free cell, which is quick with about 30% blocked.
      do cell = static_cast<int>(unit(random) * (grid.cellCount() - 1));
      while (grid.IsBlocked(cell));
      return cell;
    };
    const int from = freeCell(), to = freeCell();
    PathPlanner planner(grid);
    const PathResult result = planner.Plan(grid.GetCellCenter(from), grid.GetCellCenter(to));
    SCOPED_TRACE(trial);
    // Checks both directions: a path is found when one exists, and none is reported when the
    // breadth-first search finds none.
    ASSERT_EQ(result.succeeded(), Reachable(grid, from, to)) << ToString(result.status);
    if (!result.succeeded()) {
      // Both ends are free cells inside the grid, so no other failure is acceptable.
      EXPECT_EQ(result.status, PathStatus::Unreachable);
      ++unreachable;
      continue;
    }
    ++succeeded;
    EXPECT_EQ(result.path.startPoint(), grid.GetCellCenter(from));
    EXPECT_EQ(result.path.endPoint(), grid.GetCellCenter(to));
    ExpectPathKeepsClear(grid, result.path);
  }
  // Guards against fields that are nearly all open or all closed, with which the comparison above
  // would prove little.
  EXPECT_GT(succeeded, 10);
  EXPECT_GT(unreachable, 5);
}

TEST(PathPlannerTest, ReplansWhenObstaclesChange) {
  PathGrid grid(9, 3, 1.0f);
  PathPlanner planner(grid);
  // The box spans x 4 to 5 and z 0 to 3, the whole of column 4. It is added after the planner was
  // built, so the planner has to notice it.
  const auto wall = grid.AddObstacle(GridFootprint::Box({4.5f, 0, 1.5f}, {1, 3}));
  EXPECT_EQ(planner.Plan(At(0.5f, 1.5f), At(8.5f, 1.5f)).status, PathStatus::Unreachable);
  grid.RemoveObstacle(wall);
  const PathResult result = planner.Plan(At(0.5f, 1.5f), At(8.5f, 1.5f));
  ASSERT_TRUE(result.succeeded());
  EXPECT_NEAR(result.path.length(), 8.0f, 1e-4f);
}

// One planner over a grid whose marks change between plans: each plan sees the marks of its time.
TEST(PathPlannerTest, ReplansWhenMarksChange) {
  PathGrid grid(9, 3, 1.0f);
  PathPlanner planner(grid);
  const auto plan = [&] { return planner.Plan(At(0.5f, 1.5f), At(8.5f, 1.5f)).status; };
  const auto markWall = [&](bool blocked) {
    for (int row = 0; row < 3; ++row) grid.SetCellBlocked(grid.GetCellIndex(4, row), blocked);
  };
  EXPECT_EQ(plan(), PathStatus::Succeeded);
  markWall(true);
  EXPECT_EQ(plan(), PathStatus::Unreachable);
  markWall(true);  // marked again, as the scene does every frame
  EXPECT_EQ(plan(), PathStatus::Unreachable);
  // Column 4 was marked twice, yet one unmark opens this cell: marks are flags and, unlike
  // obstacles, are not counted.
  grid.SetCellBlocked(grid.GetCellIndex(4, 2), false);
  EXPECT_EQ(plan(), PathStatus::Succeeded);
  markWall(true);
  EXPECT_EQ(plan(), PathStatus::Unreachable);
  grid.ClearMarks();
  EXPECT_EQ(plan(), PathStatus::Succeeded);
}

}  // namespace
}  // namespace Engine
