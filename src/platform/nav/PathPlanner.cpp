/*
 * Turns two world points into a path by snapping them to free cells, running A* over a padded copy
 * of the grid and optionally pulling the cell chain straight. Plan takes the steps in that order
 * and returns at the first that fails. The working arrays are members reused by each search, with
 * stamps telling current entries from older ones, so two plans must not overlap on one planner.
 */
#include "platform/nav/PathPlanner.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kDiagonalCost = 1.41421356f;

struct Neighbour {
  int dx, dy;
  float cost;
};
constexpr Neighbour kNeighbours[] = {{1, 0, 1.0f},           {-1, 0, 1.0f},          {0, 1, 1.0f},
                                     {0, -1, 1.0f},          {1, 1, kDiagonalCost},  {1, -1, kDiagonalCost},
                                     {-1, 1, kDiagonalCost}, {-1, -1, kDiagonalCost}};

}  // namespace

std::string_view ToString(PathStatus status) {
  switch (status) {
    case PathStatus::Succeeded: return "Succeeded";
    case PathStatus::StartOutsideGrid: return "StartOutsideGrid";
    case PathStatus::GoalOutsideGrid: return "GoalOutsideGrid";
    case PathStatus::NoFreeCellNearStart: return "NoFreeCellNearStart";
    case PathStatus::NoFreeCellNearGoal: return "NoFreeCellNearGoal";
    case PathStatus::Unreachable: return "Unreachable";
    case PathStatus::SearchLimitReached: return "SearchLimitReached";
  }
  return "Unknown";
}

PathPlanner::PathPlanner(const PathGrid& grid, PathPlannerSettings settings)
    : grid_(grid), settings_(settings) {}

// Searches square rings outward from the point's own cell; with a radius of 0 a blocked point gets
// -1.
int PathPlanner::FindNearestFreeCell(Vector3 point, int radiusCells) const {
  const int own = grid_.GetCellIndex(point);
  if (own < 0) return -1;
  if (!grid_.IsBlocked(own)) return own;
  const Vector2Int c = grid_.GetCellCoordinates(own);
  int best = -1;
  float bestSqr = Mathf::Infinity;
  const auto consider = [&](int column, int row) {
    if (!grid_.IsWalkable(column, row)) return;
    const int cell = grid_.GetCellIndex(column, row);
    const Vector3 offset = grid_.GetCellCenter(cell) - point;
    const float sqr = offset.x * offset.x + offset.z * offset.z;
    // Equal distances go to the lower cell index, whatever order the ring is walked in.
    if (sqr < bestSqr || (sqr == bestSqr && cell < best)) {
      bestSqr = sqr;
      best = cell;
    }
  };
  // Rings beyond the longer side lie wholly outside the grid, so a huge radius adds no work.
  const int lastRing = std::min(radiusCells, std::max(grid_.columns(), grid_.rows()));
  for (int ring = 1; ring <= lastRing; ++ring) {
    for (int column = c.x - ring; column <= c.x + ring; ++column) {
      consider(column, c.y - ring);
      consider(column, c.y + ring);
    }
    for (int row = c.y - ring + 1; row <= c.y + ring - 1; ++row) {
      consider(c.x - ring, row);
      consider(c.x + ring, row);
    }
    // Every centre of the next ring lies at least this far from any point of the own cell.
    const float inner = (ring + 0.5f) * grid_.cellSize();
    // With cells of size 1 and the point at its cell's centre, a free diagonal neighbour has
    // squared distance 2, within 1.5 * 1.5 = 2.25, so ring 2 is skipped. For a point at the far
    // corner of its cell the same neighbour is at 4.5, and ring 2 is still searched.
    if (best >= 0 && bestSqr <= inner * inner) break;
  }
  return best;
}

// Diagonal steps cover the shorter axis and straight steps the rest: 5 columns and 2 rows apart
// give 5 + 0.414 * 2 = 5.83 before the nudge. The padding shifts both cells alike and cancels out.
float PathPlanner::Heuristic(int padded, int goalPadded) const {
  const int width = grid_.columns() + 2;
  const float dx = static_cast<float>(std::abs(padded % width - goalPadded % width));
  const float dy = static_cast<float>(std::abs(padded / width - goalPadded / width));
  // Nudged up a thousandth so that among equally short routes the search follows one instead of
  // widening over all of them; a path is then at most that much longer than the shortest.
  return (std::max(dx, dy) + (kDiagonalCost - 1.0f) * std::min(dx, dy)) * 1.001f;
}

// With 4 columns the padded width is 6, so cell 5 (column 1, row 1) becomes 2 * 6 + 2 = 14, and
// FromPadded turns 14 back into 5.
int PathPlanner::ToPadded(int cell) const {
  const int columns = grid_.columns();
  return (cell / columns + 1) * (columns + 2) + cell % columns + 1;
}

int PathPlanner::FromPadded(int padded) const {
  const int width = grid_.columns() + 2;
  return (padded / width - 1) * grid_.columns() + padded % width - 1;
}

// Raising the stamp outdates all earlier entries at once, which spares clearing the per-cell
// arrays for each search.
void PathPlanner::ResetSearchState() {
  const int columns = grid_.columns(), rows = grid_.rows();
  const size_t count = static_cast<size_t>(columns + 2) * (rows + 2);
  if (visitStamp_.size() != count) {
    visitStamp_.assign(count, 0);
    costSoFar_.assign(count, 0.0f);
    cameFrom_.assign(count, -1);
    closed_.assign(count, 0);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: old stamps would look current
    std::fill(visitStamp_.begin(), visitStamp_.end(), 0);
    stamp_ = 1;
  }
  // A snapshot of the grid with a blocked border, so neighbour steps need no bounds tests; taken
  // again only once the grid has changed.
  if (walkable_.size() != count || walkableRevision_ != grid_.revision()) {
    walkable_.assign(count, 0);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column)
        walkable_[(row + 1) * (columns + 2) + column + 1] = grid_.IsBlocked(row * columns + column) ? 0 : 1;
    walkableRevision_ = grid_.revision();
  }
  open_.clear();
}

PathStatus PathPlanner::SearchCells(int startCell, int goalCell, std::vector<int>& cells, int& expanded) {
  ResetSearchState();
  const int budget = settings_.maxExpandedCells > 0 ? settings_.maxExpandedCells : grid_.cellCount();
  const int width = grid_.columns() + 2;
  const int start = ToPadded(startCell), goal = ToPadded(goalCell);
  const auto visit = [&](int cell, float cost, int parent) {
    visitStamp_[cell] = stamp_;
    costSoFar_[cell] = cost;
    cameFrom_[cell] = parent;
    // The flag may still be 1 from an earlier search, and the new entry would then be dropped as
    // stale when popped.
    closed_[cell] = 0;
    const float h = Heuristic(cell, goal);
    open_.push_back({cost + h, h, cell});
    std::push_heap(open_.begin(), open_.end(), LaterInOpenList{});
  };
  visit(start, 0.0f, -1);
  expanded = 0;
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), LaterInOpenList{});
    const int cell = open_.back().cell;
    open_.pop_back();
    if (closed_[cell]) continue;  // a stale entry left by a cheaper route found later
    if (cell == goal) {
      for (int c = goal; c >= 0; c = cameFrom_[c]) cells.push_back(FromPadded(c));
      std::reverse(cells.begin(), cells.end());
      return PathStatus::Succeeded;
    }
    // Tested after the goal, so a goal popped right after the last allowed expansion still
    // succeeds.
    if (expanded >= budget) return PathStatus::SearchLimitReached;
    closed_[cell] = 1;
    ++expanded;
    for (const Neighbour& n : kNeighbours) {
      // Expanded cells never lie on the border, so all eight neighbours stay inside the arrays.
      const int next = cell + n.dx + n.dy * width;
      if (!walkable_[next]) continue;
      // A diagonal step from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) walkable.
      if (n.dx != 0 && n.dy != 0 && (!walkable_[cell + n.dx] || !walkable_[cell + n.dy * width])) continue;
      const float cost = costSoFar_[cell] + n.cost;
      const bool seen = visitStamp_[next] == stamp_;
      // The closed flag and cost belong to this search only if the stamp matches, so `seen` comes
      // first. A cheaper route pushes a second heap entry and leaves the old one in place.
      if (seen && (closed_[next] || cost >= costSoFar_[next])) continue;
      visit(next, cost, cell);
    }
  }
  return PathStatus::Unreachable;
}

// Keeps a point only where the straight line from the last kept one stops being clear. If 0 to 2
// is clear and 0 to 3 is not, point 2 is kept and the next test is 2 to 4; adjacent points are
// joined untested.
std::vector<Vector3> PathPlanner::SmoothedPoints(const std::vector<Vector3>& points) const {
  if (points.size() <= 2) return points;
  std::vector<Vector3> smoothed{points.front()};
  size_t anchor = 0;
  for (size_t i = anchor + 2; i < points.size(); ++i) {
    if (grid_.IsSegmentClear(points[anchor], points[i])) continue;
    anchor = i - 1;
    smoothed.push_back(points[anchor]);
  }
  smoothed.push_back(points.back());
  return smoothed;
}

PathResult PathPlanner::Plan(Vector3 from, Vector3 to) {
  const auto failed = [](PathStatus status) {
    PathResult failure;
    failure.status = status;
    return failure;
  };
  if (!grid_.IsInBounds(from)) return failed(PathStatus::StartOutsideGrid);
  if (!grid_.IsInBounds(to)) return failed(PathStatus::GoalOutsideGrid);
  const int startCell = FindNearestFreeCell(from, settings_.snapRadiusCells);
  if (startCell < 0) return failed(PathStatus::NoFreeCellNearStart);
  const int goalCell = FindNearestFreeCell(to, settings_.snapRadiusCells);
  if (goalCell < 0) return failed(PathStatus::NoFreeCellNearGoal);
  PathResult result;
  result.startSnapped = startCell != grid_.GetCellIndex(from);
  result.goalSnapped = goalCell != grid_.GetCellIndex(to);

  std::vector<int> cells;
  result.status = SearchCells(startCell, goalCell, cells, result.expandedCells);
  if (!result.succeeded()) return result;

  const float height = grid_.originHeight();
  const Vector3 start =
      result.startSnapped ? grid_.GetCellCenter(startCell) : Vector3(from.x, height, from.z);
  const Vector3 goal = result.goalSnapped ? grid_.GetCellCenter(goalCell) : Vector3(to.x, height, to.z);
  std::vector<Vector3> points{start};
  // The first and last cells give way to the start and goal points. When both fall in one cell,
  // the loop adds nothing and the path is just those two points.
  for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid_.GetCellCenter(cells[i]));
  points.push_back(goal);
  result.path = PolylinePath(settings_.smooth ? SmoothedPoints(points) : std::move(points));
  return result;
}

}  // namespace Engine
