#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class UIGrid;
class UIWidget;
}

// Sizes its widget to the extent of the grid on the same object, at start and after each layout.
class ResizeByGrid : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Resize();

  Engine::Vector2 m_offset;
  Engine::Ref<Engine::UIGrid> m_grid;
  Engine::Ref<Engine::UIWidget> m_widget;

 private:
  Engine::Routine ResizeAtEndOfFrame();

  int subscription_ = 0;
};
