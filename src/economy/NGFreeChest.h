#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIButton;
}

// The free-chest widget of the menu frame, in its least form: its button, which the menu tour
// points at. The free chest's timer and video are the free chest's own.
class NGFreeChest : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  Engine::UIButton* button() const;

  Engine::Ref<Engine::UIButton> m_button;
};
