/*
 * Holds a widget's rectangle, its colour and its place in the lists of enabled widgets. Geometry
 * derives from the pivot and size on each call, while finalAlpha() and panel() share one cached
 * walk up the parents, made by above() and checked by StillAbove(). Changes that may alter what a
 * headless frame settles move the shared settle revision on.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIPanel.h"

namespace Engine {
namespace {
std::vector<UIWidget*>& WidgetList() {
  // Kept by design: a widget leaves as it is destroyed, which the scenes' reset does to every object.
  static std::vector<UIWidget*> widgets;
  return widgets;
}

std::vector<UIWidget*>& PreparingList() {
  static std::vector<UIWidget*> widgets;  // kept by design, as the list of every widget is
  return widgets;
}

// The lists keep the order of enabling, so a widget already present keeps its place.
void AddOnce(std::vector<UIWidget*>& widgets, UIWidget* widget) {
  if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end()) widgets.push_back(widget);
}
}  // namespace

UIWidget::~UIWidget() {
  std::erase(WidgetList(), this);
  std::erase(PreparingList(), this);
  NoteSettleChange();
}

const std::vector<UIWidget*>& UIWidget::activeWidgets() { return WidgetList(); }
const std::vector<UIWidget*>& UIWidget::activePreparingWidgets() { return PreparingList(); }

void UIWidget::Reflect(Reflector& reflector) {
  reflector.Field("width", width_);
  reflector.Field("height", height_);
  reflector.Field("pivot", pivot_);
  reflector.Field("depth", depth_);
  reflector.Field("color", color_);
  reflector.Field("raycastTarget", raycastTarget);
  // Reading writes the members directly, past the setters that would note the change.
  if (reflector.reading()) NoteChange();
}

void UIWidget::OnEnable() {
  AddOnce(WidgetList(), this);
  if (prepares()) AddOnce(PreparingList(), this);
  NoteSettleChange();
}

void UIWidget::OnDisable() {
  std::erase(WidgetList(), this);
  std::erase(PreparingList(), this);
  NoteSettleChange();
}

Vector2 UIWidget::PivotOffset(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  // Relies on the enum running row by row from the top: Right is 5, so column 2, row 1, offset (1,
  // 0.5).
  const int column = index % 3, row = index / 3;
  return {column * 0.5f, 1.0f - row * 0.5f};
}

float UIWidget::finalAlpha() const {
  const Above& found = above();
  float alpha = color_.a;
  // With an own alpha of 0.5, a parent widget at 0.5 and a panel at 0.8, the result is 0.2.
  for (const Above::Level& level : found.levels) {
    if (level.widget) alpha *= level.widget->alpha();
    if (level.panel) alpha *= level.panel->alpha();
  }
  if (found.ownPanel) alpha *= found.ownPanel->alpha();
  return alpha;
}

Vector4 UIWidget::drawingDimensions() const {
  const Vector2 offset = pivotOffset();
  // A 100 x 40 widget with pivot TopLeft has offset (0, 1) and spans (0, -40) to (100, 0).
  const float x0 = -offset.x * width_, y0 = -offset.y * height_;
  return {x0, y0, x0 + width_, y0 + height_};
}

std::array<Vector3, 4> UIWidget::localCorners() const {
  const Vector4 d = drawingDimensions();
  return {Vector3{d.x, d.y, 0}, Vector3{d.x, d.w, 0}, Vector3{d.z, d.w, 0}, Vector3{d.z, d.y, 0}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
  std::array<Vector3, 4> corners = localCorners();
  for (Vector3& corner : corners) corner = transform()->TransformPoint(corner);
  return corners;
}

bool UIWidget::ContainsWorldPoint(Vector3 world) const {
  const Vector3 local = transform()->InverseTransformPoint(world);
  const Vector4 d = drawingDimensions();
  // All four edges count as inside, and local z is ignored.
  return local.x >= d.x && local.x <= d.z && local.y >= d.y && local.y <= d.w;
}

UIPanel* UIWidget::panel() const { return above().nearestPanel; }

// A widget's colour decides whether a headless frame settles it only when it settles anything, or
// when widgets may hang below it: a leaf sprite pulsing its alpha every frame decides nothing.
void UIWidget::NoteChange() {
  ++changes_;
  // The null test must come before childCount(); without a transform the change is counted as one
  // that matters.
  if (prepares() || transform() == nullptr || transform()->childCount() > 0) NoteSettleChange();
}

const UIWidget::Above& UIWidget::above() const {
  if (StillAbove()) return above_;
  above_.foundAt.Take();
  above_.levels.clear();
  // The walk starts at the parent because finalAlpha() already begins with this widget's own
  // colour; a panel on the same object is kept apart in ownPanel.
  for (const Transform* at = transform()->parent(); at; at = at->parent()) {
    const GameObject* object = at->gameObject();
    const UIWidget* widget = object->GetComponent<UIWidget>();
    UIPanel* owner = object->GetComponent<UIPanel>();
    if (widget || owner) above_.levels.push_back({widget, owner});
  }
  above_.ownPanel = gameObject()->GetComponent<UIPanel>();
  // An own panel wins over those above; otherwise the first level with a panel is the nearest, as
  // levels run upwards.
  above_.nearestPanel = above_.ownPanel;
  for (auto level = above_.levels.begin(); !above_.nearestPanel && level != above_.levels.end(); ++level)
    above_.nearestPanel = level->panel;
  return above_;
}

// Lookups pass over what is being destroyed: a widget asked during a teardown looks again.
bool UIWidget::StillAbove() const {
  // The stamp is tested before the cached pointers are followed, since they stand only for the
  // hierarchy it was taken in.
  if (!above_.foundAt.Holds()) return false;
  for (const Above::Level& level : above_.levels) {
    if ((level.widget && level.widget->isDestroying()) || (level.panel && level.panel->isDestroying())) return false;
  }
  return !(above_.ownPanel && above_.ownPanel->isDestroying());
}

}  // namespace Engine
