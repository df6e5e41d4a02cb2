#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/nav/GridFootprint.h"

namespace Engine {

// A walkability grid over the playfield, on the XZ plane at the origin's height. Cell (column,
// row) spans x from origin.x + column * cellSize and z from origin.z + row * cellSize; its index
// is row * columns + column.
//
// A cell is blocked while it is marked (SetCellBlocked, the scene's own per-frame rasterising)
// or while any obstacle covers it. Obstacles are counted per cell, so where two overlap the
// cells stay blocked until both are gone.
class PathGrid {
 public:
  using ObstacleId = int;
  // A scene file asking for more cells on a side gets this many, logged: the cell arrays stay in
  // the tens of megabytes and every index fits an int.
  static constexpr int kMaxCellsPerSide = 4096;

  PathGrid(int columns, int rows, float cellSize, Vector3 origin = Vector3::zero());

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellCount() const { return columns_ * rows_; }
  float cellSize() const { return cellSize_; }
  Vector3 origin() const { return origin_; }
  float originHeight() const { return origin_.y; }
  Bounds bounds() const;

  bool IsInBounds(Vector3 point) const;
  bool IsInBounds(int cellIndex) const { return cellIndex >= 0 && cellIndex < cellCount(); }
  bool IsInBounds(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
  }
  // -1 for a point outside the grid.
  int GetCellIndex(Vector3 point) const;
  int GetCellIndex(int column, int row) const {
    return IsInBounds(column, row) ? row * columns_ + column : -1;
  }
  Vector2Int GetCellCoordinates(int cellIndex) const { return {cellIndex % columns_, cellIndex / columns_}; }
  Vector3 GetCellCenter(int cellIndex) const;
  // Fractional cell coordinates of a point: x along columns, y along rows.
  Vector2 ToGridSpace(Vector3 point) const;

  bool IsBlocked(int cellIndex) const;
  bool IsBlocked(int column, int row) const { return IsBlocked(GetCellIndex(column, row)); }
  // Out-of-grid cells count as blocked, so a search never leaves the grid.
  bool IsWalkable(int column, int row) const { return IsInBounds(column, row) && !IsBlocked(column, row); }

  // The mark; out-of-grid indices are ignored.
  void SetCellBlocked(int cellIndex, bool blocked);
  void ClearMarks();

  // Cells whose area the footprint overlaps (touching an edge does not count), in index order.
  std::vector<int> CellsCoveredBy(const GridFootprint& footprint) const;
  ObstacleId AddObstacle(const GridFootprint& footprint);
  // False when the id is unknown (already removed).
  bool RemoveObstacle(ObstacleId id);
  int obstacleCount() const { return static_cast<int>(obstacles_.size()); }
  int ObstacleCountAt(int cellIndex) const { return IsInBounds(cellIndex) ? obstacleCounts_[cellIndex] : 0; }

  // True when the straight segment between two points crosses only walkable cells and passes
  // no blocked cell corner to corner.
  bool IsSegmentClear(Vector3 from, Vector3 to) const;

  // Moves whenever a mark or an obstacle changes what is blocked, so a planner keeps its copy of
  // the grid until then.
  uint64_t revision() const { return revision_; }

 private:
  bool CellOverlaps(int column, int row, const GridFootprint& footprint) const;

  int columns_;
  int rows_;
  float cellSize_;
  Vector3 origin_;
  std::vector<uint8_t> marked_;
  std::vector<int32_t> obstacleCounts_;
  std::unordered_map<ObstacleId, std::vector<int>> obstacles_;
  ObstacleId nextObstacleId_ = 1;
  uint64_t revision_ = 0;
};

}  // namespace Engine
