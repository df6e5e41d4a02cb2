#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "units/HealthBarPlacement.h"

namespace Engine {
class Camera;
class RenderComponent;
class SpriteText;
class Transform;
}  // namespace Engine

// A networked unit's floating bar: it hangs over its unit through the GUI camera (the placement
// every unit bar shares), takes its side's colours and stays hidden while the unit is dead.
class NetHealthBar : public Engine::Behaviour, public FloatingBarState {
 public:
  // Hides the bar of every living unit.
  static inline bool deactiveBar = false;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;

  void AwakeHealth();
  void SetLayerSide();
  void UpdateRenderers();
  Engine::Transform* MyParent() const { return myParent.get(); }
  void SetMyParent(Engine::Transform* parent) { myParent = parent; }

  Engine::Ref<Engine::Camera> cam;
  Engine::MaterialPtr redMaterial, blueMaterial, redMinimap, blueMinimap;
  bool hidden = false;
  Engine::Ref<Engine::SpriteText> levelLabel, namelLabel;

 private:
  Engine::MaterialDescription redDescription_, blueDescription_, redMinimapDescription_, blueMinimapDescription_;
};
