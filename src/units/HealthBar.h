#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "units/HealthBarPlacement.h"

namespace Engine {
class Camera;
class RenderComponent;
class Transform;
}

// The world-space bar above a unit: after every frame it hangs offSetY above the unit, seen
// through the GUI camera, and it removes itself once its unit is gone.
class HealthBar : public Engine::Behaviour, public FloatingBarState {
 public:
  static inline bool deactiveBar = false;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;
  void AwakeHealth();
  void SetRenderersEnabled(bool enabled);
  bool firstRendererEnabled() const;

  float value = 1;  // the fill shown
  Engine::Ref<Engine::Transform> myTransform;
  Engine::MaterialPtr redMaterial;
};
