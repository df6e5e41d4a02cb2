#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/nav/PathGrid.h"
#include "platform/nav/PolylinePath.h"

namespace Engine {

enum class PathStatus {
  Succeeded,
  StartOutsideGrid,
  GoalOutsideGrid,
  NoFreeCellNearStart,  // the start is blocked and no free cell lies within the snap radius
  NoFreeCellNearGoal,
  Unreachable,         // every cell reachable from the start was searched
  SearchLimitReached,  // the search gave up after its budget of cells
};

std::string_view ToString(PathStatus status);

struct PathPlannerSettings {
  // How far (in cells) a blocked start or goal looks for the nearest free cell.
  int snapRadiusCells = 3;
  // Most cells one search may expand; 0 means every cell of the grid.
  int maxExpandedCells = 0;
  // String-pull the cell chain into straight segments that keep clear of blocked cells.
  bool smooth = true;
};

struct PathResult {
  PathStatus status = PathStatus::Unreachable;
  // From the start (or the free cell it snapped to) to the goal (or its snapped cell), all at the
  // grid's origin height. Empty unless the plan succeeded.
  PolylinePath path;
  bool startSnapped = false;
  bool goalSnapped = false;
  int expandedCells = 0;

  bool succeeded() const { return status == PathStatus::Succeeded; }
};

// A* over a PathGrid: 8 neighbours, no diagonal step past a blocked cell, octile distances. The
// planner keeps its working arrays between requests; one planner serves one grid on one thread.
class PathPlanner {
 public:
  explicit PathPlanner(const PathGrid& grid, PathPlannerSettings settings = {});

  const PathPlannerSettings& settings() const { return settings_; }
  void SetSettings(const PathPlannerSettings& settings) { settings_ = settings; }

  PathResult Plan(Vector3 from, Vector3 to);

  // The nearest free cell to `point` within `radiusCells` rings of its own cell; -1 if none.
  int FindNearestFreeCell(Vector3 point, int radiusCells) const;

 private:
  struct OpenEntry {
    float f;
    float h;
    int cell;
  };
  // A function object rather than a function, so the heap operations inline the comparison.
  struct LaterInOpenList {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
      if (a.f != b.f) return a.f > b.f;
      if (a.h != b.h) return a.h > b.h;
      return a.cell > b.cell;
    }
  };

  void ResetSearchState();
  // Fills `cells` with the cell chain from start to goal; returns the status.
  PathStatus SearchCells(int startCell, int goalCell, std::vector<int>& cells, int& expanded);
  // The search runs on cell indices of the grid padded with one blocked cell all round.
  int ToPadded(int cell) const;
  int FromPadded(int padded) const;
  float Heuristic(int padded, int goalPadded) const;
  std::vector<Vector3> SmoothedPoints(const std::vector<Vector3>& points) const;

  const PathGrid& grid_;
  PathPlannerSettings settings_;
  // Per-cell search state (padded indices), valid only where visitStamp_ equals the current stamp.
  std::vector<uint32_t> visitStamp_;
  std::vector<float> costSoFar_;
  std::vector<int> cameFrom_;
  std::vector<uint8_t> closed_;
  std::vector<uint8_t> walkable_;
  uint64_t walkableRevision_ = 0;  // the grid's revision the snapshot was taken at
  std::vector<OpenEntry> open_;
  uint32_t stamp_ = 0;
};

}  // namespace Engine
