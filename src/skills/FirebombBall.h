#pragma once

#include <string_view>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class RenderComponent;
class TrailRenderer;
class Transform;
}  // namespace Engine

// The Pill Bug's burning ball on its model ("Graphics/ultimate_ball"), for the single-player
// Dwarven Firebomb and its networked twin: the ball, its trail, the arc, the burst and the
// hero's trail.
struct FirebombBall {
  // Finds the pieces below the hero; the trail and every renderer of the ball start off.
  void FindBall(Engine::Transform* heroRoot);
  // The ball and its trail, on or off (the arc is switched on its own).
  void ShowBall(bool shown) const;
  Engine::RenderComponent* arcRenderer() const;
  // The ball's trail, the ball and the arc take `alpha` in `property`.
  void TintBall(float alpha, std::string_view property) const;

  Engine::Ref<Engine::Transform> ultimatePivot;
  Engine::Ref<Engine::RenderComponent> yellowBall, ballTrail;
  Engine::Ref<Engine::Animation> arcBall;
  Engine::Vector3 arcBallOriginalScale{1, 1, 1};
  Engine::Ref<Engine::Transform> explosionSpriteSheet;
  Engine::Ref<Engine::TrailRenderer> trail;
};
