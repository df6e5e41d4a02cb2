#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIDelegate.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

// Lays its children out in cells of `cellWidth` x `cellHeight`: along x first (Horizontal) or y
// first (Vertical), starting a new line after `maxPerLine` children (0: one line), or snaps each
// child to the nearest cell (CellSnap). `onReposition` fires after every layout.
class UIGrid : public Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical };

  void Reflect(Reflector& reflector) override;
  void Start() override;
  void LateUpdate() override;

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  bool hideInactive = false;
  bool repositionNow = false;  // lay out at the end of this frame

  UIDelegate<> onReposition;

  // The children in layout order: active ones only when hideInactive.
  std::vector<Transform*> GetChildList() const;
  void Reposition();

 private:
  bool started_ = false;
};

template <>
struct EnumNames<UIGrid::Arrangement> {
  static constexpr std::pair<std::string_view, UIGrid::Arrangement> values[] = {
      {"Horizontal", UIGrid::Arrangement::Horizontal}, {"Vertical", UIGrid::Arrangement::Vertical},
      {"CellSnap", UIGrid::Arrangement::CellSnap}};
};

template <>
struct EnumNames<UIGrid::Sorting> {
  static constexpr std::pair<std::string_view, UIGrid::Sorting> values[] = {
      {"None", UIGrid::Sorting::None}, {"Alphabetic", UIGrid::Sorting::Alphabetic},
      {"Horizontal", UIGrid::Sorting::Horizontal}, {"Vertical", UIGrid::Sorting::Vertical}};
};

}  // namespace Engine
