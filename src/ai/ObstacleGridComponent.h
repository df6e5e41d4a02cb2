#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class FootprintComponent;
namespace Engine {
class PathGrid;
}

// Writes the footprints into the path grid's blocked cells beside it: the static ones once at
// start, for good; the others one a frame in turn, the grid cleared of them every `m_clearIndex`
// frames (about 2.3 writes of each between two clears), so a unit's old cells free up soon.
class ObstacleGridComponent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  Engine::Color m_obstructedCellColor = Engine::Color::red();
  bool m_show = false;
  bool m_rasterizeEveryFrame = true;
  Engine::PathGrid* m_pathGrid = nullptr;
  std::vector<bool> m_staticCells;
  int m_index = 0;
  int m_clearIndex = 20;
  std::vector<Engine::Ref<FootprintComponent>> footprintList;
  int doFixedUpdate = 0;

 private:
  void ClearUnitCells();
  void Write(FootprintComponent& footprint, bool markStatic);
};
