#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIWidget.h"

namespace Engine {
class Transform;
}

// Scales its widget uniformly, from the scale it was made with, to fit inside the parent's widget,
// and aligns it to one of the parent's nine edges or corners; after all movement, every frame.
class UIScaleFit : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override { Execute(); }

  void Execute();

  Engine::UIWidget::Pivot contentPivot = Engine::UIWidget::Pivot::Center;
  bool m_runOnlyOnce = false;
  Engine::Ref<Engine::UIWidget> m_widget;
  Engine::Ref<Engine::UIWidget> m_parentWidget;
  Engine::Vector3 m_scale{1, 1, 1};
  Engine::Ref<Engine::Transform> m_holder;

 private:
  // The fit factor; scales the holder when one of the two fits applies.
  float Fit(float w, float h, float W, float H);
  void Place(float c, float w, float h, int W, int H);
  bool taken_ = false;
};
