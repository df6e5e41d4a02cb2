#pragma once

#include <string>

#include "control/HudOverlay.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class Transform;
class TweenPosition;
class UILabel;
class UIPlayTween;
class UISprite;
}

// One floating number of the HUD overlay: it stays over the world point where the hit points
// changed, plays its template's rise and fade with a random sideways drift, and switches itself
// off when they end.
class NGDamageFX : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kUpArrow{0, 1, 0, 1};
  static constexpr Engine::Color kDownArrow{1, 0, 0, 1};
  static constexpr const char* kHealPrefix = "[00ff00]+[-]";

  void Reflect(Engine::Reflector& r) override;
  void OnEnable() override;
  void LateUpdate() override;

  // Prepares the number before it is switched on.
  void SetText(Engine::Vector3 worldPos, const std::string& text, float multiplier, bool heal);
  std::string text() const;
  void SetText(const std::string& text);

  Engine::Ref<Engine::UIPlayTween> m_tween;
  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<Engine::UISprite> m_sprite;
  Engine::Ref<Engine::TweenPosition> m_horTween;
  float m_yOffset = 0.63f;
  Engine::Vector3 m_worldPos;
  Engine::Ref<Engine::Transform> m_holder;
  HudOverlay::Placement m_placement;
  Engine::Ref<Engine::Camera> m_worldCam;

 private:
  void FirstActivation();
  void Drift();

  bool activated_ = false;
};
