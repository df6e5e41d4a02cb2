/*
 * Works out a panel's effective alpha and clip area from its own values and those of the panels
 * above it. Both walk up through parentPanel on each call and cache nothing, so a change in an
 * ancestor shows at once. Clip regions are moved by the offset, turned into world rectangles and
 * intersected, and IsVisible tests a point against the result.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

void UIPanel::Reflect(Reflector& reflector) {
  reflector.Field("depth", depth);
  reflector.Field("alpha", alpha_);
  reflector.Field("clipping", clipping);
  reflector.Field("clipRegion", baseClipRegion);
  reflector.Field("clipOffset", clipOffset_);
  reflector.Field("clipSoftness", clipSoftness);
  // Reading writes alpha_ directly and so bypasses the notice that SetAlpha gives.
  if (reflector.reading()) UIWidget::NoteSettleChange();
}

float UIPanel::finalAlpha() const {
  const UIPanel* parent = parentPanel();
  return alpha_ * (parent != nullptr ? parent->finalAlpha() : 1.0f);
}

void UIPanel::SetClipOffset(Vector2 offset) {
  if (offset == clipOffset_) return;
  clipOffset_ = offset;
  // Fired after the offset is stored, so handlers read the new value; one that sets the same
  // offset again returns early without recursing.
  onClipMove(this);
}

Vector4 UIPanel::finalClipRegion() const {
  return {baseClipRegion.x + clipOffset_.x, baseClipRegion.y + clipOffset_.y, baseClipRegion.z, baseClipRegion.w};
}

Rect UIPanel::worldClipRect() const {
  const Vector4 r = finalClipRegion();
  const Vector3 a = transform()->TransformPoint({r.x - r.z * 0.5f, r.y - r.w * 0.5f, 0});
  const Vector3 b = transform()->TransformPoint({r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0});
  // A negative scale can swap the two corners, so they are ordered again to keep width and height
  // from going negative.
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

std::optional<Rect> UIPanel::combinedClip() const {
  std::optional<Rect> clip;
  for (const UIPanel* p = this; p != nullptr; p = p->parentPanel()) {
    if (!p->clipsChildren()) continue;
    const Rect r = p->worldClipRect();
    if (!clip) {
      clip = r;
      continue;
    }
    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    // Spans 0 to 100 and 60 to 200 leave x = 60 with width 40. Regions that don't overlap give a
    // zero size, not an empty optional, which would mean unclipped.
    clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  }
  return clip;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
  const std::optional<Rect> clip = combinedClip();
  if (!clip) return true;
  return worldPoint.x >= clip->x && worldPoint.x <= clip->xMax() && worldPoint.y >= clip->y &&
         worldPoint.y <= clip->yMax();
}

UIPanel* UIPanel::parentPanel() const {
  // The search starts at the parent because starting here would find this panel itself and the
  // upward walks would never end.
  Transform* parent = transform()->parent();
  return parent != nullptr ? parent->gameObject()->GetComponentInParent<UIPanel>(true) : nullptr;
}

}  // namespace Engine
