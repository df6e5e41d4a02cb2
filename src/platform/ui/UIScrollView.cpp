/*
 * Scrolls a clipped panel by moving its transform and shifting the clip region the opposite way,
 * so the window stays still on screen while the content passes under it. UIDragScrollView hands
 * pointer events to Press and Drag, which move the content and build up momentum; after release
 * LateUpdate plays the momentum out through Step, and content beyond the edge is put back or
 * sprung back. Drags, momentum and bar moves go through MoveRelative, which also refreshes the
 * scroll bars. ignoreBarChange_ keeps that refresh from coming back as a bar move.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"

namespace Engine {
namespace {
constexpr float kSpringStrength = 13;
}  // namespace

void UIScrollView::Reflect(Reflector& reflector) {
  reflector.Field("movement", movement);
  reflector.Field("dragEffect", dragEffect);
  reflector.Field("restrictWithinPanel", restrictWithinPanel);
  reflector.Field("disableDragIfFits", disableDragIfFits);
  reflector.Field("momentumAmount", momentumAmount);
  reflector.Field("dampenStrength", dampenStrength);
  reflector.Field("customMovement", customMovement);
  reflector.Field("contentPivot", contentPivot);
  reflector.Field("horizontalScrollBar", horizontalScrollBar);
  reflector.Field("verticalScrollBar", verticalScrollBar);
}

void UIScrollView::Awake() {
  // Position and clip offset are saved as a pair: ResetPosition must put both back, or the window
  // itself would move.
  startPosition_ = transform()->localPosition();
  if (const UIPanel* own = panel()) startClipOffset_ = own->clipOffset();
}

void UIScrollView::Start() { UpdateScrollbars(); }

// Bars set at any time follow the view and move it; each is hooked once.
void UIScrollView::HookScrollBars() {
  // The callback holds a Ref instead of a bare pointer, since the bar may outlive the view.
  // UpdateScrollbars calls this on each refresh, so an already hooked bar is skipped.
  const Ref<UIScrollView> self = this;
  const auto hook = [&self](const Ref<UIScrollBar>& bar, Ref<UIScrollBar>& hooked) {
    if (!bar || bar == hooked) return;
    hooked = bar;
    EventDelegate::Add(bar->onChange, [self] {
      if (UIScrollView* view = self.get()) view->OnScrollBarChange();
    });
  };
  hook(horizontalScrollBar, hookedHorizontal_);
  hook(verticalScrollBar, hookedVertical_);
}

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

bool UIScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0);
}

bool UIScrollView::shouldMoveHorizontally() {
  const UIPanel* own = panel();
  // The half unit of slack keeps rounding from making fitting content draggable: a 400 wide view
  // with softness 10 holds 380, so content must be wider than 380.5.
  return own != nullptr && bounds().size.x > own->GetViewSize().x - own->clipSoftness.x * 2 + 0.5f;
}

bool UIScrollView::shouldMoveVertically() {
  const UIPanel* own = panel();
  return own != nullptr && bounds().size.y > own->GetViewSize().y - own->clipSoftness.y * 2 + 0.5f;
}

Bounds UIScrollView::bounds() {
  // Inverted limits, so that the first corner replaces both. The result isn't cached; each call
  // walks the child widgets again.
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};
  Vector3 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), 0};
  bool any = false;
  for (UIWidget* widget : gameObject()->GetComponentsInChildren<UIWidget>()) {
    if (widget->gameObject() == gameObject() || !widget->isActiveAndEnabled()) continue;
    for (const Vector3& corner : widget->worldCorners()) {
      const Vector3 local = transform()->InverseTransformPoint(corner);
      lo = {std::min(lo.x, local.x), std::min(lo.y, local.y), 0};
      hi = {std::max(hi.x, local.x), std::max(hi.y, local.y), 0};
      any = true;
    }
  }
  // Without this the inverted limits would come out as a huge negative size; a zero size tells
  // ConstrainOffset that there is nothing to hold.
  if (!any) return {};
  return {(lo + hi) * 0.5f, hi - lo};
}

Vector3 UIScrollView::ConstrainOffset() {
  const UIPanel* own = panel();
  if (own == nullptr) return {};
  const Bounds content = bounds();
  if (content.size.x <= 0 && content.size.y <= 0) return {};
  const Vector4 r = own->finalClipRegion();
  const Vector2 soft = own->clipSoftness;
  // All in the view's own space, where the clip region is a centre (x, y) and a size (z, w).
  const float viewMin[2] = {r.x - r.z * 0.5f + soft.x, r.y - r.w * 0.5f + soft.y};
  const float viewMax[2] = {r.x + r.z * 0.5f - soft.x, r.y + r.w * 0.5f - soft.y};
  const float contentMin[2] = {content.min().x, content.min().y};
  const float contentMax[2] = {content.max().x, content.max().y};
  const Vector2 pivot = UIWidget::PivotOffset(contentPivot);
  const float pivotAxis[2] = {pivot.x, pivot.y};
  float offset[2] = {0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float view = viewMax[axis] - viewMin[axis], size = contentMax[axis] - contentMin[axis];
    if (size <= view) {
      // Content that fits sits where the content pivot says.
      offset[axis] = viewMin[axis] + (view - size) * pivotAxis[axis] - contentMin[axis];
    } else if (contentMin[axis] > viewMin[axis]) {
      // A gap before the content: with the view from 0 to 400 and content from 30 to 630, the
      // offset is -30.
      offset[axis] = viewMin[axis] - contentMin[axis];
    } else if (contentMax[axis] < viewMax[axis]) {
      offset[axis] = viewMax[axis] - contentMax[axis];
    }
  }
  return {canMoveHorizontally() ? offset[0] : 0, canMoveVertically() ? offset[1] : 0, 0};
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = ConstrainOffset();
  if (offset.sqrMagnitude() <= 0.01f) return false;
  // The offset is in the panel's own space; its position lives in the parent's.
  const Vector3 parentOffset = Vector3::Scale(offset, transform()->localScale());
  if (instant) {
    MoveRelative(parentOffset);
    momentum_ = {};
  } else {
    // Stays set while the spring runs; Step reports the stop once the spring is disabled.
    moving_ = true;
    SpringPanel::Begin(gameObject(), transform()->localPosition() + parentOffset, kSpringStrength);
  }
  return true;
}

Vector2 UIScrollView::ScreenToLocal(Vector2 screenDelta) const {
  // The local position is measured in the parent's space, so the parent's scale applies: under a
  // root scaled by 1.5, 30 screen pixels are 20 units.
  const Transform* parent = transform()->parent();
  const Vector3 scale = parent != nullptr ? parent->lossyScale() : Vector3::one();
  return {screenDelta.x / (scale.x != 0 ? scale.x : 1), screenDelta.y / (scale.y != 0 ? scale.y : 1)};
}

void UIScrollView::Press(bool pressedNow) {
  if (!isActiveAndEnabled()) return;
  if (pressedNow) {
    // Returning before pressed_ is set makes the following drags and the release do nothing.
    if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
    pressed_ = true;
    dragStarted_ = false;
    momentum_ = {};
    if (auto* spring = gameObject()->GetComponent<SpringPanel>()) spring->SetEnabled(false);
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  const bool wasDragging = dragStarted_;
  dragStarted_ = false;
  if (dragEffect == DragEffect::None) momentum_ = {};
  if (restrictWithinPanel && panel() != nullptr && panel()->hasClipping()) {
    RestrictWithinBounds(dragEffect == DragEffect::None);
  }
  if (wasDragging) onDragFinished();
  // With momentum left or a spring running, the stop is reported later by Step. Otherwise it is
  // reported here, also for a press without a drag.
  if (momentum_.sqrMagnitude() < 0.0001f && !(gameObject()->GetComponent<SpringPanel>() &&
                                               gameObject()->GetComponent<SpringPanel>()->enabled())) {
    moving_ = false;
    onStoppedMoving();
  }
}

void UIScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_ || !isActiveAndEnabled()) return;
  if (!dragStarted_) {
    dragStarted_ = true;
    onDragStarted();
  }
  moving_ = true;
  Vector2 local = ScreenToLocal(screenDelta);
  if (movement == Movement::Horizontal) local.y = 0;
  if (movement == Movement::Vertical) local.x = 0;
  if (movement == Movement::Custom) local = {local.x * customMovement.x, local.y * customMovement.y};
  // Beyond the edge the content follows the finger at half speed, then springs back on release.
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
    const Vector3 outside = ConstrainOffset();
    // ConstrainOffset points back towards the edge, so an opposite sign means that the drag goes
    // further out. With an offset of -30 and a drag of 10, the content moves 5.
    if (outside.x != 0 && outside.x * local.x < 0) local.x *= 0.5f;
    if (outside.y != 0 && outside.y * local.y < 0) local.y *= 0.5f;
  }
  const Vector3 offset{local.x, local.y, 0};
  MoveRelative(offset);
  if (dragEffect != DragEffect::None) {
    // Each call halves the old momentum, so the latest moves count most: with momentumAmount 35 a
    // steady 10 units per call nears 7.
    momentum_ = momentum_ * 0.5f + offset * (momentumAmount * 0.01f);
  }
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring && panel() != nullptr &&
      panel()->hasClipping()) {
    RestrictWithinBounds(true);
  }
}

void UIScrollView::MoveRelative(Vector3 offset) {
  transform()->SetLocalPosition(transform()->localPosition() + offset);
  if (UIPanel* own = panel()) {
    const Vector3 scale = transform()->localScale();
    // The offset is in the parent's space and the clip offset in the panel's own, hence the
    // division by its scale.
    const Vector2 shift{offset.x / (scale.x != 0 ? scale.x : 1), offset.y / (scale.y != 0 ? scale.y : 1)};
    own->SetClipOffset(own->clipOffset() - shift);
  }
  UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(Vector3 offset) {
  const Vector3 a = transform()->InverseTransformPoint(offset);
  const Vector3 b = transform()->InverseTransformPoint(Vector3::zero());
  MoveRelative(a - b);
}

void UIScrollView::SetDragAmount(float x, float y) {
  const UIPanel* own = panel();
  if (own == nullptr) return;
  const Bounds content = bounds();
  const Vector4 r = own->finalClipRegion();
  const Vector2 soft = own->clipSoftness;
  const float viewW = r.z - soft.x * 2, viewH = r.w - soft.y * 2;
  const float rangeX = std::max(0.0f, content.size.x - viewW), rangeY = std::max(0.0f, content.size.y - viewH);
  // Where the view's left and top edges should sit over the content.
  const float wantLeft = content.min().x + rangeX * std::clamp(x, 0.0f, 1.0f);
  // The amount runs from the top down. For content from -1000 to 0 and a view 400 high, 0.5 puts
  // the view's top at -300; content that fits has no range and aligns by its top edge.
  const float wantTop = content.max().y - rangeY * std::clamp(y, 0.0f, 1.0f);
  const float left = r.x - r.z * 0.5f + soft.x, top = r.y + r.w * 0.5f - soft.y;
  const Vector3 move{canMoveHorizontally() ? left - wantLeft : 0, canMoveVertically() ? top - wantTop : 0, 0};
  if (move.sqrMagnitude() > 0) MoveRelative(Vector3::Scale(move, transform()->localScale()));
}

void UIScrollView::ResetPosition() {
  transform()->SetLocalPosition(startPosition_);
  if (UIPanel* own = panel()) own->SetClipOffset(startClipOffset_);
  momentum_ = {};
  const Vector2 pivot = UIWidget::PivotOffset(contentPivot);
  // The pivot's y counts up from the bottom and the drag amount down from the top, so y is
  // flipped: a top pivot of 1 gives 0.
  SetDragAmount(pivot.x, 1 - pivot.y);
}

void UIScrollView::UpdateScrollbars() {
  const UIPanel* own = panel();
  if (own == nullptr || (!horizontalScrollBar && !verticalScrollBar)) return;
  HookScrollBars();
  const Bounds content = bounds();
  const Vector4 r = own->finalClipRegion();
  // Setting a bar's value can run its onChange, which leads to OnScrollBarChange; without the flag
  // the view would move itself in answer to its own refresh.
  ignoreBarChange_ = true;
  if (UIScrollBar* bar = horizontalScrollBar.get()) {
    const float view = r.z, size = std::max(view, content.size.x);
    const float range = size - view;
    const float left = r.x - r.z * 0.5f;
    bar->SetBarSize(size > 0 ? view / size : 1);
    bar->SetValue(range > 0 ? (left - content.min().x) / range : 0);
  }
  if (UIScrollBar* bar = verticalScrollBar.get()) {
    const float view = r.w, size = std::max(view, content.size.y);
    const float range = size - view;
    const float top = r.y + r.w * 0.5f;
    bar->SetBarSize(size > 0 ? view / size : 1);
    // A 400 high view on 1000 of content gives a bar size of 0.4 and a range of 600; with 150
    // hidden above the view the value is 0.25.
    bar->SetValue(range > 0 ? (content.max().y - top) / range : 0);
  }
  ignoreBarChange_ = false;
}

void UIScrollView::OnScrollBarChange() {
  if (ignoreBarChange_) return;
  const float x = horizontalScrollBar ? horizontalScrollBar->value() : 0;
  const float y = verticalScrollBar ? verticalScrollBar->value() : 0;
  ignoreBarChange_ = true;
  SetDragAmount(x, y);
  ignoreBarChange_ = false;
}

// Unscaled time, so a pause by time scale doesn't freeze the scrolling.
void UIScrollView::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void UIScrollView::Step(float seconds) {
  if (pressed_ || seconds <= 0) return;
  if (momentum_.sqrMagnitude() > 0.0001f) {
    // Momentum is the move per frame at 60 frames a second, dying away exponentially.
    MoveRelative(momentum_ * (seconds * 60.0f));
    // The exponential gives the same decay for one step of 1/30 second as for two of 1/60.
    momentum_ = momentum_ * std::exp(-dampenStrength * seconds);
    onMomentumMove();
    if (restrictWithinPanel && panel() != nullptr && panel()->hasClipping()) {
      const Vector3 outside = ConstrainOffset();
      if (outside.sqrMagnitude() > 0.01f) {
        // Cleared first, so that leftover speed doesn't push against the spring on the following
        // frames.
        momentum_ = {};
        RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
      }
    }
    if (momentum_.sqrMagnitude() <= 0.0001f) momentum_ = {};
    return;
  }
  const SpringPanel* spring = gameObject()->GetComponent<SpringPanel>();
  if (moving_ && (spring == nullptr || !spring->enabled())) {
    moving_ = false;
    onStoppedMoving();
  }
}

void UIDragScrollView::Reflect(Reflector& reflector) { reflector.Field("scrollView", scrollView); }

void UIDragScrollView::Start() {
  // A view set beforehand, as UIScrollList does for its items, is kept.
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->raycastTarget = true;
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* view = scrollView.get()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* view = scrollView.get()) view->Drag(delta);
}

}  // namespace Engine
