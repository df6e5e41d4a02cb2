/*
 * Computes a widget's size from the number of active children in a grid and the grid's cell size.
 * Awake finds both components and subscribes to the grid's layout event, Start adds one
 * measurement at the end of the frame, and OnDestroy unsubscribes.
 */
#include "control/ResizeByGrid.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIWidget.h"

void ResizeByGrid::Reflect(Engine::Reflector& r) { r.Field("m_offset", m_offset); }

void ResizeByGrid::Awake() {
  m_grid = GetComponent<Engine::UIGrid>();
  if (!m_grid) {
    SetEnabled(false);
    return;
  }
  m_widget = GetComponent<Engine::UIWidget>();
  Engine::Ref<ResizeByGrid> self = this;
  subscription_ = m_grid->onReposition.Add([self] {
    if (self) self->Resize();
  });
}

void ResizeByGrid::Start() { StartCoroutine(ResizeAtEndOfFrame()); }

// The grid lays its children out late in the first frame; measure after it.
Engine::Routine ResizeByGrid::ResizeAtEndOfFrame() {
  co_await Engine::EndOfFrame{};
  Resize();
}

void ResizeByGrid::OnDestroy() {
  if (m_grid && subscription_ != 0) m_grid->onReposition.Remove(subscription_);
}

void ResizeByGrid::Resize() {
  if (!m_grid || !m_widget) return;
  int n = 0;
  // Inactive children take up no room in the count.
  for (Engine::Transform* child : m_grid->transform()->children()) n += child->gameObject()->activeSelf() ? 1 : 0;
  const int perLine = m_grid->maxPerLine;
  // Seven children at 3 per line need ceil(7 / 3) = 3 lines. A limit below 1 means no wrapping:
  // one line as long as the child count.
  const float lines = perLine < 1 ? 1.0f : std::ceil(static_cast<float>(n) / static_cast<float>(perLine));
  // With a limit, the full line length is used even when fewer children are present.
  const float along = static_cast<float>(perLine < 1 ? n : perLine);
  const float cw = m_grid->cellWidth;
  const float ch = m_grid->cellHeight;
  switch (m_grid->arrangement) {
    case Engine::UIGrid::Arrangement::Horizontal:
      // With 7 children, 3 per line, cells of 100 x 50 and an offset of (10, 20), the widget
      // becomes 310 x 170.
      m_widget->SetDimensions(static_cast<int>(m_offset.x + cw * along), static_cast<int>(ch * lines + m_offset.y));
      break;
    case Engine::UIGrid::Arrangement::Vertical:
      m_widget->SetDimensions(static_cast<int>(cw * lines + m_offset.x), static_cast<int>(m_offset.y + ch * along));
      break;
    case Engine::UIGrid::Arrangement::CellSnap:
      break;
  }
}
