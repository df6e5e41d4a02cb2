/*
 * Keeps a path grid's blocked cells in step with the footprints on the map. Start takes the grid
 * from the component beside it, frees it, writes each footprint once and drops the static ones
 * from the list. Update then rewrites one remaining footprint a frame and from time to time frees
 * the cells not marked static. Without a grid component Start returns early and Update does
 * nothing.
 */
#include "ai/ObstacleGridComponent.h"

#include <algorithm>
#include <cmath>

#include "ai/FootprintComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/nav/PathGrid.h"
#include "platform/nav/PathGridComponent.h"

namespace {

// With 10 footprints left in the list this gives a clear every 23 frames, time for each to be
// written two or three times.
constexpr double kWritesBetweenClears = 2.3;

}  // namespace

void ObstacleGridComponent::Reflect(Engine::Reflector& r) {
  r.Field("m_obstructedCellColor", m_obstructedCellColor);
  r.Field("m_show", m_show);
  r.Field("m_rasterizeEveryFrame", m_rasterizeEveryFrame);
}

void ObstacleGridComponent::Start() {
  auto* gridComponent = GetComponent<Engine::PathGridComponent>();
  if (!gridComponent) return;
  m_pathGrid = &gridComponent->grid();
  footprintList.clear();
  for (auto* footprint : Engine::GameObject::FindObjectsOfType<FootprintComponent>(true)) footprintList.emplace_back(footprint);
  // Must be sized before ClearUnitCells, which indexes it by cell. It is all false here, so that
  // first call frees the whole grid.
  m_staticCells.assign(static_cast<size_t>(m_pathGrid->cellCount()), false);
  ClearUnitCells();
  for (auto& footprint : footprintList) Write(*footprint, true);
  std::erase_if(footprintList, [](const Engine::Ref<FootprintComponent>& footprint) { return footprint->isStatic; });
  // Halves go to the even number.
  m_clearIndex = static_cast<int>(std::nearbyint(static_cast<double>(footprintList.size()) * kWritesBetweenClears));
}

void ObstacleGridComponent::ClearUnitCells() {
  for (int i = 0; i < m_pathGrid->cellCount(); ++i) {
    if (!m_staticCells[static_cast<size_t>(i)]) m_pathGrid->SetCellBlocked(i, false);
  }
}

void ObstacleGridComponent::Write(FootprintComponent& footprint, bool markStatic) {
  int count = 0;
  const int* cells = footprint.GetObstructedCells(*m_pathGrid, count);
  const bool enabled = footprint.enabled();
  for (int i = 0; i < count; ++i) {
    if (!m_pathGrid->IsInBounds(cells[i])) continue;
    if (enabled) m_pathGrid->SetCellBlocked(cells[i], true);
    if (markStatic && footprint.isStatic && !footprint.isDinamic) m_staticCells[static_cast<size_t>(cells[i])] = true;
  }
}

void ObstacleGridComponent::Update() {
  if (!m_pathGrid) return;
  // The clear comes before this frame's write, so the footprint whose turn it is does not lose its
  // cells at once.
  if (doFixedUpdate == m_clearIndex) {
    ClearUnitCells();
    doFixedUpdate = 0;
  }
  if (!footprintList.empty()) {
    if (m_index >= static_cast<int>(footprintList.size())) m_index = 0;
    if (FootprintComponent* footprint = footprintList[static_cast<size_t>(m_index)].get()) Write(*footprint, false);
    m_index = (m_index + 1) % static_cast<int>(footprintList.size());
  }
  ++doFixedUpdate;
}
