#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIDelegate.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

class UIPanel;
class UIScrollBar;

// Scrolls the content of the panel on its object by dragging: the panel moves and its clip
// offset moves back, so the content slides under a fixed region. After a release the content
// coasts with momentum and, restricted within the panel, springs back inside. Scroll bars follow.
class UIScrollView : public Behaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  void Reflect(Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  float momentumAmount = 35;
  float dampenStrength = 9;
  Vector2 customMovement{1, 0};
  UIWidget::Pivot contentPivot = UIWidget::Pivot::TopLeft;
  Ref<UIScrollBar> horizontalScrollBar;
  Ref<UIScrollBar> verticalScrollBar;

  UIDelegate<> onDragStarted;
  UIDelegate<> onDragFinished;
  UIDelegate<> onMomentumMove;
  UIDelegate<> onStoppedMoving;

  UIPanel* panel() const;
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  bool shouldMoveHorizontally();
  bool shouldMoveVertically();
  bool isDragging() const { return pressed_ && dragStarted_; }
  Vector3 currentMomentum() const { return momentum_; }

  // The content's extent in the panel's local space.
  Bounds bounds();
  // The move that brings the content back inside the view (aligned by contentPivot when it fits).
  Vector3 ConstrainOffset();
  bool RestrictWithinBounds(bool instant);

  // Drag notifications, from this object or from a UIDragScrollView on the content.
  void Press(bool pressed);
  void Drag(Vector2 screenDelta);
  void OnPress(bool pressed) { Press(pressed); }
  void OnDrag(Vector2 delta) { Drag(delta); }

  void MoveRelative(Vector3 localOffset);
  void MoveAbsolute(Vector3 offset);
  // Places the content so that (x, y) of its scrollable range (0..1 each, from the left and top) shows.
  void SetDragAmount(float x, float y);
  void ResetPosition();
  void UpdateScrollbars();
  // Steps momentum and springs by `seconds` (the frame's step uses the unscaled frame time).
  void Step(float seconds);

 private:
  void OnScrollBarChange();
  void HookScrollBars();
  Vector2 ScreenToLocal(Vector2 screenDelta) const;

  bool pressed_ = false;
  bool dragStarted_ = false;
  bool moving_ = false;
  bool ignoreBarChange_ = false;
  Vector3 momentum_;
  Vector3 startPosition_;
  Vector2 startClipOffset_;
  Ref<UIScrollBar> hookedHorizontal_, hookedVertical_;
};

template <>
struct EnumNames<UIScrollView::Movement> {
  static constexpr std::pair<std::string_view, UIScrollView::Movement> values[] = {
      {"Horizontal", UIScrollView::Movement::Horizontal}, {"Vertical", UIScrollView::Movement::Vertical},
      {"Unrestricted", UIScrollView::Movement::Unrestricted}, {"Custom", UIScrollView::Movement::Custom}};
};

template <>
struct EnumNames<UIScrollView::DragEffect> {
  static constexpr std::pair<std::string_view, UIScrollView::DragEffect> values[] = {
      {"None", UIScrollView::DragEffect::None}, {"Momentum", UIScrollView::DragEffect::Momentum},
      {"MomentumAndSpring", UIScrollView::DragEffect::MomentumAndSpring}};
};

// Put on the content of a scroll view so that dragging the content drags the view.
class UIDragScrollView : public Behaviour {
 public:
  void Reflect(Reflector& reflector) override;
  void Start() override;
  void OnPress(bool pressed);
  void OnDrag(Vector2 delta);

  Ref<UIScrollView> scrollView;
};

}  // namespace Engine
