/*
 * Collects the grid's children, optionally sorted, and writes their local positions. Start lays
 * out once, and later layouts come from a direct call or from the repositionNow flag, which
 * LateUpdate polls. A layout either snaps children to cell multiples or numbers them into lines
 * and then shifts the block by the pivot. Both ways keep each child's z and end by firing
 * onReposition.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

namespace Engine {

void UIGrid::Reflect(Reflector& reflector) {
  reflector.Field("arrangement", arrangement);
  reflector.Field("sorting", sorting);
  reflector.Field("pivot", pivot);
  reflector.Field("maxPerLine", maxPerLine);
  reflector.Field("cellWidth", cellWidth);
  reflector.Field("cellHeight", cellHeight);
  reflector.Field("hideInactive", hideInactive);
  reflector.Field("repositionNow", repositionNow);
}

void UIGrid::Start() {
  started_ = true;
  Reposition();
}

void UIGrid::LateUpdate() {
  if (repositionNow) Reposition();
}

std::vector<Transform*> UIGrid::GetChildList() const {
  std::vector<Transform*> children;
  for (Transform* child : transform()->children()) {
    if (!hideInactive || child->gameObject()->activeSelf()) children.push_back(child);
  }
  // The sorts are stable, so children with equal names or coordinates keep their sibling order.
  // Vertical puts the highest y first, as lines run downwards.
  switch (sorting) {
    case Sorting::Alphabetic:
      std::stable_sort(children.begin(), children.end(),
                       [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(children.begin(), children.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    case Sorting::Vertical:
      std::stable_sort(children.begin(), children.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case Sorting::None: break;
  }
  return children;
}

void UIGrid::Reposition() {
  // Cleared before the layout, so a request made by an onReposition handler survives until the
  // next LateUpdate.
  repositionNow = false;
  const std::vector<Transform*> children = GetChildList();
  if (arrangement == Arrangement::CellSnap) {
    for (Transform* child : children) {
      Vector3 p = child->localPosition();
      // With a cell width of 200, x = 290 gives 1.45 and snaps to 200, while 310 gives 1.55 and
      // snaps to 400. A size of zero or less leaves that axis alone, which also avoids dividing by
      // zero.
      if (cellWidth > 0) p.x = std::round(p.x / cellWidth) * cellWidth;
      if (cellHeight > 0) p.y = std::round(p.y / cellHeight) * cellHeight;
      child->SetLocalPosition(p);
    }
    onReposition();
    return;
  }
  // x counts along a line and y counts lines, so Vertical swaps them when it places a child.
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* child : children) {
    const float z = child->localPosition().z;
    child->SetLocalPosition(arrangement == Arrangement::Horizontal ? Vector3{cellWidth * x, -cellHeight * y, z}
                                                                   : Vector3{cellWidth * y, -cellHeight * x, z});
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  // Move the block so that the pivot of the whole grid sits at the grid's origin.
  if (pivot != UIWidget::Pivot::TopLeft && !children.empty()) {
    const Vector2 po = UIWidget::PivotOffset(pivot);
    // The span runs from the first cell's position to the last one's, one cell less than the
    // count. Five children, three per line, reach maxX 2 and maxY 1: with 200-unit cells that is
    // 400 by 200, and an offset of (0.5, 0.5) moves them by -200 and +100.
    const float spanX = arrangement == Arrangement::Horizontal ? maxX * cellWidth : maxY * cellWidth;
    const float spanY = arrangement == Arrangement::Horizontal ? maxY * cellHeight : maxX * cellHeight;
    const float dx = -po.x * spanX, dy = (1.0f - po.y) * spanY;
    for (Transform* child : children) {
      const Vector3 p = child->localPosition();
      child->SetLocalPosition({p.x + dx, p.y + dy, p.z});
    }
  }
  onReposition();
}

}  // namespace Engine
