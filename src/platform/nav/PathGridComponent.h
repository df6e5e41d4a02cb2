#pragma once

#include <memory>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/nav/PathGrid.h"
#include "platform/nav/PathPlanner.h"

namespace Engine {

// The scene's path grid (the "path manager" object): `columns` x `rows` cells of `cellSize`
// whose corner (column 0, row 0) sits at the object's x and z, at height `originHeight`. The grid
// is made on first use from the fields as the scene file set them; obstacles and the game's own
// per-frame rasterising write into it, agents plan on it.
class PathGridComponent : public Behaviour {
 public:
  PathGrid& grid();
  PathPlanner& planner();
  PathResult Plan(Vector3 from, Vector3 to);

  // The first path grid of the loaded scenes, or null.
  static PathGridComponent* FindInScene();

  void Reflect(Reflector& reflector) override;

  int columns = 64;
  int rows = 64;
  float cellSize = 1.0f;
  float originHeight = 0.0f;
  int snapRadiusCells = 3;
  int maxExpandedCells = 0;  // 0: the whole grid
  bool smooth = true;

 private:
  void Build();

  std::unique_ptr<PathGrid> grid_;
  std::unique_ptr<PathPlanner> planner_;
};

}  // namespace Engine
