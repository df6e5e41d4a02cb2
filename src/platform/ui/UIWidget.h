#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/LookupStamp.h"
#include "platform/ui/UIDrawList.h"

namespace Engine {

class UIPanel;

// The base of everything the GUI draws: a rectangle of `width` x `height` around its pivot, in the
// local space of its object, with a colour whose alpha multiplies down the tree. Widgets of the
// same panel draw in ascending depth; panels in ascending panel depth. A widget with
// `raycastTarget` receives touches.
class UIWidget : public Behaviour {
 public:
  enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  ~UIWidget() override;
  void Reflect(Reflector& reflector) override;
  void OnEnable() override;
  void OnDisable() override;

  int width() const { return width_; }
  int height() const { return height_; }
  virtual void SetWidth(int width) { width_ = width < 2 ? 2 : width; }
  virtual void SetHeight(int height) { height_ = height < 2 ? 2 : height; }
  void SetDimensions(int width, int height) { SetWidth(width), SetHeight(height); }
  Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot pivot) {
    if (pivot != pivot_) pivot_ = pivot, NoteChange();
  }
  // 0..1 across the rectangle, (0, 0) bottom-left.
  Vector2 pivotOffset() const { return PivotOffset(pivot_); }
  static Vector2 PivotOffset(Pivot pivot);

  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  Color color() const { return color_; }
  void SetColor(Color color) {
    if (color != color_) color_ = color, NoteChange();
  }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) {
    if (alpha != color_.a) color_.a = alpha, NoteChange();
  }
  // This alpha times every widget's and panel's alpha above it.
  float finalAlpha() const;

  // Local rectangle: x min, y min, x max, y max.
  Vector4 drawingDimensions() const;
  std::array<Vector3, 4> localCorners() const;  // bottom-left, top-left, top-right, bottom-right
  std::array<Vector3, 4> worldCorners() const;
  // Whether the world point (GUI world: screen pixels) lies inside the rectangle.
  bool ContainsWorldPoint(Vector3 world) const;

  UIPanel* panel() const;
  // Sprites take their sprite's size, labels their text's.
  virtual void MakePixelPerfect() {}
  virtual void MarkAsChanged() {}
  // The quads of this widget in local space, before alpha.
  virtual void OnFill(UIDrawList& list) {}
  // What filling would settle besides the quads (a label's size from its text), for frames that
  // are not drawn.
  virtual void PrepareFill() {}
  // Whether PrepareFill does anything for this kind of widget.
  virtual bool prepares() const { return false; }
  // Whether PrepareFill now settles something that a frame nobody draws still shows.
  virtual bool settlesUndrawn() const { return false; }

  bool raycastTarget = false;

  // Every enabled widget, in the order enabled.
  static const std::vector<UIWidget*>& activeWidgets();
  // The enabled widgets that prepare anything, in the order enabled: a few of all the widgets.
  static const std::vector<UIWidget*>& activePreparingWidgets();

  // Moves on whenever what decides which widgets a headless frame settles may have changed: a
  // widget enabled, disabled or gone, a text, an overflow, a widget's colour or a panel's alpha
  // set, fields read. While it stays (and the hierarchy stays), a frame settles the same widgets.
  static uint64_t settleRevision() { return settleRevision_; }
  static void NoteSettleChange() { ++settleRevision_; }

 protected:
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
  int depth_ = 0;
  Color color_ = Color::white();

  // A change of this widget that its own layout reads (pivot, colour, font, size of text).
  void NoteChange();
  uint64_t changes() const { return changes_; }

 private:
  static inline uint64_t settleRevision_ = 0;  // kept by design: revisions only grow, so none is met twice
  uint64_t changes_ = 0;

  // What finalAlpha and panel() find by walking up: the widget and the panel of each object above
  // that has either, nearest first, this object's own panel, and the nearest of those panels.
  // Asked for every label every frame; found again once the hierarchy or its components may have
  // changed.
  // A copy (or a move) starts unfound: it belongs to another object.
  struct Above {
    struct Level {
      const UIWidget* widget;
      UIPanel* panel;
    };
    LookupStamp foundAt;
    std::vector<Level> levels;
    UIPanel* ownPanel = nullptr;
    UIPanel* nearestPanel = nullptr;

    Above() = default;
    Above(const Above&) {}
    Above& operator=(const Above&) {
      foundAt = LookupStamp();
      return *this;
    }
  };
  const Above& above() const;
  bool StillAbove() const;
  mutable Above above_;
};

template <>
struct EnumNames<UIWidget::Pivot> {
  static constexpr std::pair<std::string_view, UIWidget::Pivot> values[] = {
      {"TopLeft", UIWidget::Pivot::TopLeft},       {"Top", UIWidget::Pivot::Top},
      {"TopRight", UIWidget::Pivot::TopRight},     {"Left", UIWidget::Pivot::Left},
      {"Center", UIWidget::Pivot::Center},         {"Right", UIWidget::Pivot::Right},
      {"BottomLeft", UIWidget::Pivot::BottomLeft}, {"Bottom", UIWidget::Pivot::Bottom},
      {"BottomRight", UIWidget::Pivot::BottomRight}};
};

}  // namespace Engine
