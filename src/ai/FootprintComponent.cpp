/*
 * Turns an object's collider box into a list of path-grid cell indices. GetObstructedCells
 * measures the box anew on each call and writes into a pool the component owns, so the returned
 * pointer holds only until the next call or until AwakeCharacter clears the pool. The enabled flag
 * decides whether any cells are reported.
 */
#include "ai/FootprintComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/nav/PathGrid.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/RenderComponent.h"

void FootprintComponent::Reflect(Engine::Reflector& r) {
  r.Field("m_showBoundingBox", m_showBoundingBox);
  r.Field("m_scale", m_scale);
  r.Field("isDinamic", isDinamic);
  r.Field("clearRenderer", clearRenderer);
  r.Field("isStatic", isStatic);
}

// An obstacle that is only there to block cells keeps its collider and sheds its model.
void FootprintComponent::Start() {
  if (!clearRenderer) return;
  if (auto* renderer = GetComponent<Engine::RenderComponent>()) Engine::Object::Destroy(renderer);
  if (auto* mesh = GetComponent<Engine::MeshFilter>()) Engine::Object::Destroy(mesh);
}

// Minions are passed over, so one that was disabled goes on reporting no cells.
void FootprintComponent::EnableFootprint() {
  if (!gameObject()->CompareTag("Minion")) SetEnabled(true);
}

void FootprintComponent::DisableFootprint() { SetEnabled(false); }

const int* FootprintComponent::GetObstructedCells(const Engine::PathGrid& grid, int& count) {
  count = 0;
  const Engine::Collider* collider = GetComponent<Engine::Collider>();
  if (!collider || !enabled()) return nullptr;
  Engine::Bounds box = collider->bounds();
  // The centre stays put, so an m_scale of 1 moves each face out by 0.5.
  box.size = box.size + Engine::Vector3(m_scale, m_scale, m_scale);
  const float cell = grid.cellSize();
  const Engine::Vector3 least = box.center - box.size * 0.5f;
  // The two extra rows make room for the start and the clamped far edge: depth 2.5 at cell size 1
  // gives 2 + 2 = 4, sampled at 0, 1, 2 and 2.5.
  const int rows = isDinamic ? 1 : static_cast<int>(box.size.z / cell) + 2;
  const int columns = isDinamic ? 1 : static_cast<int>(box.size.x / cell) + 2;
  if (m_obstructedCellPool.size() != static_cast<size_t>(rows * columns)) {
    m_obstructedCellPool.assign(static_cast<size_t>(rows * columns), -1);
    m_numObstructedCellPoolRows = rows;
    m_numObstructedCellPoolColumns = columns;
  }
  std::fill(m_obstructedCellPool.begin(), m_obstructedCellPool.end(), -1);
  const auto add = [&](Engine::Vector3 point) {
    const int index = grid.GetCellIndex(point);
    // A negative index takes no slot, so valid cells stay packed at the front and count may be 0
    // with a non-null result.
    if (index >= 0) m_obstructedCellPool[static_cast<size_t>(count++)] = index;
  };
  if (isDinamic) {
    add(box.center);
    return m_obstructedCellPool.data();
  }
  for (int i = 0; i < rows; ++i) {
    const float depth = cell * static_cast<float>(i);
    for (int j = 0; j < columns; ++j) {
      const float width = cell * static_cast<float>(j);
      add({least.x + std::min(width, box.size.x), grid.originHeight(), least.z + std::min(depth, box.size.z)});
      // This point was already clamped to the far edge; further columns would repeat it.
      if (width > box.size.x) break;
    }
    if (depth > box.size.z) break;
  }
  return m_obstructedCellPool.data();
}
