/*
 * Builds the grid and its planner together the first time grid(), planner() or Plan() is called,
 * and hands out references to them from then on. Nothing here builds them again, so later changes
 * to the fields or the object's position have no effect on them.
 */
#include "platform/nav/PathGridComponent.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

PathGrid& PathGridComponent::grid() {
  if (!grid_) Build();
  return *grid_;
}

PathPlanner& PathGridComponent::planner() {
  if (!planner_) Build();
  return *planner_;
}

PathResult PathGridComponent::Plan(Vector3 from, Vector3 to) { return planner().Plan(from, to); }

PathGridComponent* PathGridComponent::FindInScene() { return GameObject::FindObjectOfType<PathGridComponent>(); }

void PathGridComponent::Build() {
  // The negated test also catches a NaN cell size. Corrected values go back into the public
  // fields, so 0 x 64 cells becomes 1 x 64 there too.
  if (columns < 1 || rows < 1 || !(cellSize > 0.0f)) {
    Debug::LogError("Path grid needs at least one column and row and a cell size above 0 (got " +
                        std::to_string(columns) + " x " + std::to_string(rows) + ", cell size " +
                        std::to_string(cellSize) + "); using the nearest valid values",
                    name());
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (!(cellSize > 0.0f)) cellSize = 1.0f;
  }
  const Vector3 corner = transform()->position();
  grid_ = std::make_unique<PathGrid>(columns, rows, cellSize, Vector3(corner.x, originHeight, corner.z));
  PathPlannerSettings settings;
  // With a radius of 0 a blocked start or goal fails the plan instead of snapping.
  settings.snapRadiusCells = std::max(snapRadiusCells, 0);
  settings.maxExpandedCells = std::max(maxExpandedCells, 0);
  settings.smooth = smooth;
  // The planner keeps a reference to the grid, so the grid must be made first and outlive it.
  planner_ = std::make_unique<PathPlanner>(*grid_, settings);
}

void PathGridComponent::Reflect(Reflector& reflector) {
  reflector.Field("columns", columns);
  reflector.Field("rows", rows);
  reflector.Field("cellSize", cellSize);
  reflector.Field("originHeight", originHeight);
  reflector.Field("snapRadiusCells", snapRadiusCells);
  reflector.Field("maxExpandedCells", maxExpandedCells);
  reflector.Field("smooth", smooth);
}

}  // namespace Engine
