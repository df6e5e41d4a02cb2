#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {

// The screen placement of the older menus: puts the object at `screenPos` pixels from a screen
// edge, the centre, or another object's place on screen; y counts down from the top for Top.
class UIScreenPlacement : public Behaviour {
 public:
  enum class Horizontal { None, ScreenLeft, Center, ScreenRight, Object };
  enum class Vertical { None, ScreenTop, Center, ScreenBottom, Object };

  void Reflect(Reflector& reflector) override;
  void Start() override { PositionOnScreen(); }

  Vector3 screenPos;
  Horizontal horizontal = Horizontal::ScreenLeft;
  Vertical vertical = Vertical::ScreenTop;
  Ref<GameObject> relativeObject;
  bool ignoreZ = false;

  void PositionOnScreen();
};

template <>
struct EnumNames<UIScreenPlacement::Horizontal> {
  static constexpr std::pair<std::string_view, UIScreenPlacement::Horizontal> values[] = {
      {"None", UIScreenPlacement::Horizontal::None}, {"ScreenLeft", UIScreenPlacement::Horizontal::ScreenLeft},
      {"Center", UIScreenPlacement::Horizontal::Center}, {"ScreenRight", UIScreenPlacement::Horizontal::ScreenRight},
      {"Object", UIScreenPlacement::Horizontal::Object}};
};

template <>
struct EnumNames<UIScreenPlacement::Vertical> {
  static constexpr std::pair<std::string_view, UIScreenPlacement::Vertical> values[] = {
      {"None", UIScreenPlacement::Vertical::None}, {"ScreenTop", UIScreenPlacement::Vertical::ScreenTop},
      {"Center", UIScreenPlacement::Vertical::Center}, {"ScreenBottom", UIScreenPlacement::Vertical::ScreenBottom},
      {"Object", UIScreenPlacement::Vertical::Object}};
};

}  // namespace Engine
