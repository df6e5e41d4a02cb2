#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class Camera;
class RenderComponent;
class Transform;
}

// The world-space bar above a unit: after every frame it hangs offSetY above the unit, seen
// through the GUI camera, and it removes itself once its unit is gone.
class HealthBar : public Engine::Behaviour {
 public:
  static inline bool deactiveBar = false;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;
  void AwakeHealth();
  void SetRenderersEnabled(bool enabled);
  bool firstRendererEnabled() const;

  float value = 1;  // the fill shown
  float offSetY = 1;
  Engine::Ref<Engine::Camera> GUICam;
  Engine::Ref<Engine::Transform> myTransform;
  Engine::Ref<Engine::Transform> myParent;
  Engine::MaterialPtr redMaterial;
  bool look = false;
  Engine::Vector3 screenpos;
  Engine::Vector3 ZAdjustment{0, 0, 200};
  std::vector<Engine::Ref<Engine::RenderComponent>> renderers;
  bool bAwaked = false;
  bool dead = false;
};
