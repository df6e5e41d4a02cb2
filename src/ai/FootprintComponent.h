#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {
class PathGrid;
}

// Which path-grid cells an object covers: a lattice of points at cell spacing over its collider's
// bounds (grown by `m_scale` on each side length), far edges always sampled, or the single cell
// under the centre for a moving unit (`isDinamic`). `isStatic` marks an object that never moves:
// its cells are blocked for the whole match.
class FootprintComponent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  // The first `count` entries are the covered cells (a cell may repeat); null and 0 without a
  // collider or while disabled.
  const int* GetObstructedCells(const Engine::PathGrid& grid, int& count);
  void EnableFootprint();
  void DisableFootprint();
  void AwakeCharacter() { m_obstructedCellPool.clear(); }

  bool m_showBoundingBox = true;
  float m_scale = 0;
  std::vector<int> m_obstructedCellPool;
  int m_numObstructedCellPoolRows = 0, m_numObstructedCellPoolColumns = 0;
  bool isDinamic = false;
  bool clearRenderer = false;
  bool isStatic = false;
};
