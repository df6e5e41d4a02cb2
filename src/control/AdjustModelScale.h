#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIWidget;
}

// Scales a model shown in a sprite button's frame uniformly from the frame's world height, once,
// after all movement of the first frame.
class AdjustModelScale : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;

  Engine::Ref<Engine::UIWidget> m_sprite;
};
