#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
class SphereCollider;
}  // namespace Engine

// Whether a unit's minimap marker is drawn: on a child of the unit with a small sphere trigger on
// "TriggerRed" or "TriggerBlue". The marker ("x_minimap" on a hero, "plane_minimap" on anything
// else) shows while a living unit or structure of the opposite side stands within 4 of it, and is
// refreshed every second physics step.
class MinimapController : public Engine::Behaviour {
 public:
  static constexpr float kRadius = 4;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(Engine::Collider* other) override;
  uint32_t TriggerStayLayers() const override;

  int unitLayer = -1, structureLayer = -1;
  bool visibleOnMap = false;
  bool doIt = false;

 private:
  Engine::GameObject* unit() const;
  Engine::RenderComponent* Marker() const;
  static Engine::RenderComponent* MarkerNamed(const Engine::GameObject& owner, std::string_view name);
  void TakeOppositeLayers();
  bool unitDead() const;

  // Layers found by name once: the layer table is read at start-up and stays.
  int oppositeLayersFor_ = -1;  // this trigger's own layer when the opposite ones were taken
  mutable int deadLayer_ = -1;
  // The unit's two possible markers: which one shows goes by its tag when asked.
  struct Found {
    Engine::Ref<Engine::RenderComponent> heroMarker, otherMarker;
  };
  mutable Engine::KeptLookup<Engine::GameObject, Found> found_;
  Engine::KeptLookup<Engine::GameObject, Engine::Ref<Engine::SphereCollider>> sphere_;
};
