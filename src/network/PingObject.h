#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
class Transform;
}  // namespace Engine

// One ping marker: a pulsing marker in the world and a growing, fading ring on the mini-map, shown
// for 4 s at a place, 12 s at a structure or 10 s on a hero; a new ping restarts the hide timer.
class PingObject : public Engine::Behaviour {
 public:
  static constexpr float kPlaceSeconds = 4, kStructureSeconds = 12, kHeroSeconds = 10;
  static constexpr float kRestartAlpha = 0.04f;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void Update() override;

  void ShowPing(Engine::Vector3 position) { Show(position, kPlaceSeconds); }
  void ShowPingStructure(Engine::Vector3 position) { Show(position, kStructureSeconds); }
  void ShowPingHero(Engine::Transform* hero);
  void HidePing();

  Engine::Ref<Engine::Transform> target_3D, target_mini_map;
  Engine::Ref<Engine::RenderComponent> target_3D_renderer, target_mini_map_renderer;
  Engine::Ref<Engine::Transform> m_transform;
  bool showing = false;
  Engine::Vector3 minSize{}, maxSize{};
  float minSizeMultiplier = 0.2f;
  float scaleAnimationSpeed = 2;
  Engine::Color target_3D_color{0.5f, 0.5f, 0.5f, 1}, target_mini_map_color{0.5f, 0.5f, 0.5f, 1};

 private:
  void Show(Engine::Vector3 position, float seconds);
  void StartShowing(float seconds);
  void ShowMarkers(bool shown);
  void ApplyColours();
};
