/*
 * Keeps a grid of square cells on the XZ plane and answers which are blocked and whether a
 * straight line across them is free. A cell can be blocked by a mark set directly or by a count of
 * the obstacles covering it, and the two are kept apart so that changing one leaves the other
 * intact. Adding an obstacle turns its footprint into a list of cells, and removal undoes exactly
 * that list. Changes to marks and obstacles raise revision_, by which a change can be noticed.
 */
#include "platform/nav/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace Engine {
namespace {

// Shrinks each cell a little before the overlap test so that an obstacle ending exactly on a
// cell border does not claim the neighbouring cell.
constexpr float kEdgeTolerance = 1e-4f;
// Two crossings this close are one pass through a cell corner.
constexpr float kCornerTolerance = 1e-6f;

// Brings the count into 1 to kMaxCellsPerSide, so the constructor never sizes its arrays from zero
// or a negative number.
int SanitisedCount(int count, const char* what) {
  if (count > PathGrid::kMaxCellsPerSide) {
    Debug::LogError(std::string("Path grid ") + what + " count " + std::to_string(count) + " is above " +
                        std::to_string(PathGrid::kMaxCellsPerSide) + "; using " +
                        std::to_string(PathGrid::kMaxCellsPerSide),
                    "PathGrid");
    return PathGrid::kMaxCellsPerSide;
  }
  if (count >= 1) return count;
  Debug::LogError(
      std::string("Path grid ") + what + " count " + std::to_string(count) + " is not positive; using 1",
      "PathGrid");
  return 1;
}

float SanitisedCellSize(float size) {
  // NaN fails the first comparison and infinity the second test. Positions are divided by this
  // size, so it has to be positive and finite.
  if (size > 0.0f && std::isfinite(size)) return size;
  Debug::LogError("Path grid cell size " + std::to_string(size) + " is not positive; using 1", "PathGrid");
  return 1.0f;
}

// Separating-axis test of a box (centre, half sizes, unit axes) against an axis-aligned rectangle.
bool OrientedBoxOverlapsRect(Vector2 center, Vector2 half, Vector2 axisU, Vector2 axisV, Vector2 rectMin,
                             Vector2 rectMax) {
  const Vector2 rectCenter = (rectMin + rectMax) * 0.5f, rectHalf = (rectMax - rectMin) * 0.5f;
  const Vector2 d = center - rectCenter;
  const auto radiusOnAxis = [&](Vector2 axis) {
    return half.x * std::fabs(Vector2::Dot(axisU, axis)) + half.y * std::fabs(Vector2::Dot(axisV, axis));
  };
  const Vector2 axes[] = {{1, 0}, {0, 1}, axisU, axisV};
  // Two convex shapes are apart if their projections on one of these axes do not overlap. Touching
  // counts as apart: half widths 0.5 and 1 with centres 1.5 apart on an axis do not overlap.
  for (const Vector2 axis : axes) {
    const float rectRadius = rectHalf.x * std::fabs(axis.x) + rectHalf.y * std::fabs(axis.y);
    if (std::fabs(Vector2::Dot(d, axis)) >= rectRadius + radiusOnAxis(axis)) return false;
  }
  return true;
}

}  // namespace

// The arrays are sized from the corrected members, not the arguments, so columns_ and rows_ must
// be declared before them: C++ initialises members in declaration order.
PathGrid::PathGrid(int columns, int rows, float cellSize, Vector3 origin)
    : columns_(SanitisedCount(columns, "column")),
      rows_(SanitisedCount(rows, "row")),
      cellSize_(SanitisedCellSize(cellSize)),
      origin_(origin),
      marked_(static_cast<size_t>(columns_) * rows_, 0),
      obstacleCounts_(static_cast<size_t>(columns_) * rows_, 0) {}

Bounds PathGrid::bounds() const {
  const Vector3 size{columns_ * cellSize_, 0.0f, rows_ * cellSize_};
  // The origin is the corner with the lowest x and z, so the centre lies half the size further on.
  return Bounds(origin_ + size * 0.5f, size);
}

Vector2 PathGrid::ToGridSpace(Vector3 point) const {
  // The result counts in cells, with world z as y: from origin 0 with cell size 2, an x of 5 gives
  // 2.5, the middle of column 2.
  return {(point.x - origin_.x) / cellSize_, (point.z - origin_.z) / cellSize_};
}

bool PathGrid::IsInBounds(Vector3 point) const {
  const Vector2 g = ToGridSpace(point);
  // The near edges belong to the grid and the far edges do not, so neighbouring cells never share
  // a point.
  return g.x >= 0.0f && g.y >= 0.0f && g.x < static_cast<float>(columns_) && g.y < static_cast<float>(rows_);
}

int PathGrid::GetCellIndex(Vector3 point) const {
  if (!IsInBounds(point)) return -1;
  const Vector2 g = ToGridSpace(point);
  // Clamped because a point a hair below the far edge can round up onto it.
  const int column = std::min(static_cast<int>(g.x), columns_ - 1);
  const int row = std::min(static_cast<int>(g.y), rows_ - 1);
  // Cells are numbered row by row: with 10 columns, column 3 of row 2 is cell 23.
  return row * columns_ + column;
}

Vector3 PathGrid::GetCellCenter(int cellIndex) const {
  const Vector2Int c = GetCellCoordinates(cellIndex);
  return {origin_.x + (c.x + 0.5f) * cellSize_, origin_.y, origin_.z + (c.y + 0.5f) * cellSize_};
}

bool PathGrid::IsBlocked(int cellIndex) const {
  // An index off the grid reads as not blocked, so false alone does not prove that the cell
  // exists.
  return IsInBounds(cellIndex) && (marked_[cellIndex] != 0 || obstacleCounts_[cellIndex] > 0);
}

void PathGrid::SetCellBlocked(int cellIndex, bool blocked) {
  if (!IsInBounds(cellIndex)) return;
  const uint8_t mark = blocked ? 1 : 0;
  // Returning here also leaves revision_ still, so rewriting the same marks does not look like a
  // change.
  if (marked_[cellIndex] == mark) return;  // the scene rewrites its marks every frame
  marked_[cellIndex] = mark;
  ++revision_;
}

// Obstacle counts stay as they are, so cells under obstacles remain blocked. The revision rises
// even if no mark was set.
void PathGrid::ClearMarks() {
  std::fill(marked_.begin(), marked_.end(), 0);
  ++revision_;
}

bool PathGrid::CellOverlaps(int column, int row, const GridFootprint& footprint) const {
  const float inset = cellSize_ * kEdgeTolerance;
  const Vector2 rectMin{origin_.x + column * cellSize_ + inset, origin_.z + row * cellSize_ + inset};
  const Vector2 rectMax{rectMin.x + cellSize_ - 2 * inset, rectMin.y + cellSize_ - 2 * inset};
  const Vector2 center{footprint.center.x, footprint.center.z};
  if (footprint.kind == GridFootprint::Kind::Circle) {
    // The point of the cell nearest the circle's centre decides; for a centre inside the cell that
    // is the centre itself, at distance 0. A circle that merely touches the cell does not cover
    // it.
    const Vector2 nearest{Mathf::Clamp(center.x, rectMin.x, rectMax.x),
                          Mathf::Clamp(center.y, rectMin.y, rectMax.y)};
    return (center - nearest).sqrMagnitude() < footprint.radius * footprint.radius;
  }
  // A yaw turns +x toward -z, as a rotation about the up axis does.
  const float yaw = footprint.yawDegrees * Mathf::Deg2Rad;
  // At a yaw of 90 degrees axisU is (0, -1), so the box's width then lies along z.
  const Vector2 axisU{std::cos(yaw), -std::sin(yaw)}, axisV{std::sin(yaw), std::cos(yaw)};
  const Vector2 half{std::fabs(footprint.size.x) * 0.5f, std::fabs(footprint.size.y) * 0.5f};
  return OrientedBoxOverlapsRect(center, half, axisU, axisV, rectMin, rectMax);
}

std::vector<int> PathGrid::CellsCoveredBy(const GridFootprint& footprint) const {
  float reachX, reachZ;
  if (footprint.kind == GridFootprint::Kind::Circle) {
    reachX = reachZ = std::fabs(footprint.radius);
  } else {
    const float yaw = footprint.yawDegrees * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(yaw)), s = std::fabs(std::sin(yaw));
    const float hx = std::fabs(footprint.size.x) * 0.5f, hz = std::fabs(footprint.size.y) * 0.5f;
    // Half sides of the upright rectangle around the turned box: a 4 by 2 box at 90 degrees
    // reaches 1 in x and 2 in z. It only limits the search; CellOverlaps makes the exact test.
    reachX = hx * c + hz * s;
    reachZ = hx * s + hz * c;
  }
  std::vector<int> cells;
  // NaN or infinity in one term makes the whole sum non-finite, so a single test covers all four.
  // Such a footprint covers no cells.
  if (!std::isfinite(reachX + reachZ + footprint.center.x + footprint.center.z)) return cells;
  const Vector2 lo = ToGridSpace(footprint.center - Vector3(reachX, 0.0f, reachZ));
  const Vector2 hi = ToGridSpace(footprint.center + Vector3(reachX, 0.0f, reachZ));
  // Clamping comes before the cast because converting a float beyond int's range is undefined. The
  // limits lie one cell outside the grid, so a footprint wholly past the far side of 10 columns
  // gives column0 10 and column1 9, and the loop does not run.
  const auto cellAt = [](float g, int count) {
    return static_cast<int>(std::floor(Mathf::Clamp(g, -1.0f, static_cast<float>(count))));
  };
  const int column0 = std::max(0, cellAt(lo.x, columns_)),
            column1 = std::min(columns_ - 1, cellAt(hi.x, columns_));
  const int row0 = std::max(0, cellAt(lo.y, rows_)), row1 = std::min(rows_ - 1, cellAt(hi.y, rows_));
  for (int row = row0; row <= row1; ++row)
    for (int column = column0; column <= column1; ++column)
      if (CellOverlaps(column, row, footprint)) cells.push_back(row * columns_ + column);
  return cells;
}

PathGrid::ObstacleId PathGrid::AddObstacle(const GridFootprint& footprint) {
  const ObstacleId id = nextObstacleId_++;
  std::vector<int> cells = CellsCoveredBy(footprint);
  // Counting lets overlapping obstacles leave independently: a cell under two of them drops to 1
  // and stays blocked when one goes.
  for (const int cell : cells) ++obstacleCounts_[cell];
  ++revision_;
  // The move gives up the list, so the counting above has to come first.
  obstacles_.emplace(id, std::move(cells));
  return id;
}

bool PathGrid::RemoveObstacle(ObstacleId id) {
  const auto it = obstacles_.find(id);
  // An unknown or already removed id changes nothing, so an obstacle's counts are not taken off
  // twice.
  if (it == obstacles_.end()) return false;
  for (const int cell : it->second) --obstacleCounts_[cell];
  ++revision_;
  obstacles_.erase(it);
  return true;
}

// Walks the cells the segment passes through, taking whichever column or row border comes next,
// and fails at the first cell that is not walkable.
bool PathGrid::IsSegmentClear(Vector3 from, Vector3 to) const {
  if (!IsInBounds(from) || !IsInBounds(to)) return false;
  const Vector2 a = ToGridSpace(from), b = ToGridSpace(to);
  int column = static_cast<int>(std::floor(a.x)), row = static_cast<int>(std::floor(a.y));
  if (!IsWalkable(column, row)) return false;
  const Vector2 d = b - a;
  const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0), stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
  // Parameter along the segment (0..1) of the next column and row border, and between borders.
  const float deltaX = stepX != 0 ? 1.0f / std::fabs(d.x) : Mathf::Infinity;
  const float deltaY = stepY != 0 ? 1.0f / std::fabs(d.y) : Mathf::Infinity;
  // From x 0.25 to 2.25, deltaX is 0.5 and the borders come at 0.375 and 0.875. An axis without
  // movement stays at infinity, so its border is never the next one.
  float nextX =
      stepX > 0 ? (column + 1 - a.x) * deltaX : (stepX < 0 ? (a.x - column) * deltaX : Mathf::Infinity);
  float nextY = stepY > 0 ? (row + 1 - a.y) * deltaY : (stepY < 0 ? (a.y - row) * deltaY : Mathf::Infinity);
  // Enough for every border the segment can cross, so rounding can never make it loop on.
  const int maxSteps = static_cast<int>(std::fabs(d.x) + std::fabs(d.y)) + 4;
  for (int step = 0; step < maxSteps && std::min(nextX, nextY) < 1.0f; ++step) {
    if (std::fabs(nextX - nextY) <= kCornerTolerance) {
      // Through a corner: both cells beside it must be free, as for a diagonal move.
      if (!IsWalkable(column + stepX, row) || !IsWalkable(column, row + stepY)) return false;
      column += stepX;
      row += stepY;
      nextX += deltaX;
      nextY += deltaY;
    } else if (nextX < nextY) {
      column += stepX;
      nextX += deltaX;
    } else {
      row += stepY;
      nextY += deltaY;
    }
    if (!IsWalkable(column, row)) return false;
  }
  return true;
}

}  // namespace Engine
