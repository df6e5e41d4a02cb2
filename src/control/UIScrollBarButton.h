#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class UIScrollBar;
}

enum class ScrollBarDirection { Up = 0, Down = 1 };

template <>
struct Engine::EnumNames<ScrollBarDirection> {
  static constexpr std::pair<std::string_view, ScrollBarDirection> values[] = {{"Up", ScrollBarDirection::Up},
                                                                               {"Down", ScrollBarDirection::Down}};
};

// An arrow button that moves a vertical scroll bar while held: one jump of eight frames' worth on
// the press, then steady motion after 0.4 s until the release.
class UIScrollBarButton : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void OnPress(bool pressed);

  Engine::Ref<Engine::UIScrollBar> m_scrollBar;
  ScrollBarDirection m_direction = ScrollBarDirection::Up;
  float m_speed = 1;
  float m_relativeSizeSpeed = 0;

 private:
  Engine::Routine Scroll();
  void Move(float amount);
};
