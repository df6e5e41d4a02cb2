#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

// Keeps its object at a side or corner of the screen (or of the `container` widget), moved by
// `relativeOffset` (fractions of that rectangle) and `pixelOffset` (virtual pixels).
class UIAnchor : public Behaviour {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  void Reflect(Reflector& reflector) override;
  void Start() override { Apply(); }
  void OnEnable() override;
  void OnDisable() override;

  Side side = Side::Center;
  Vector2 relativeOffset;
  Vector2 pixelOffset;
  bool runOnlyOnce = false;
  Ref<GameObject> container;

  // Places the object now; the UI system calls it every frame before drawing.
  void Apply();
  bool done() const { return runOnlyOnce && applied_; }

 private:
  bool applied_ = false;
};

template <>
struct EnumNames<UIAnchor::Side> {
  static constexpr std::pair<std::string_view, UIAnchor::Side> values[] = {
      {"BottomLeft", UIAnchor::Side::BottomLeft}, {"Left", UIAnchor::Side::Left},
      {"TopLeft", UIAnchor::Side::TopLeft},       {"Top", UIAnchor::Side::Top},
      {"TopRight", UIAnchor::Side::TopRight},     {"Right", UIAnchor::Side::Right},
      {"BottomRight", UIAnchor::Side::BottomRight}, {"Bottom", UIAnchor::Side::Bottom},
      {"Center", UIAnchor::Side::Center}};
};

}  // namespace Engine
