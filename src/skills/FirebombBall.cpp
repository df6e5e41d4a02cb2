/*
 * Looks up the ball's pieces by fixed paths below the hero, keeps references to them and switches
 * or tints them as a group. FindBall must run first, since the other methods work on what it
 * found. A piece that is missing stays null and is skipped.
 */
#include "skills/FirebombBall.h"

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/TrailRenderer.h"
#include "skills/EffectKit.h"

namespace {
// Returns null when the root, the path or the component is missing, so one test by the caller
// covers all three.
template <typename T>
T* At(Engine::Transform* root, const char* path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}
}  // namespace

void FirebombBall::FindBall(Engine::Transform* heroRoot) {
  ultimatePivot = heroRoot ? heroRoot->Find("Graphics/ultimate_ball") : nullptr;
  yellowBall = At<Engine::RenderComponent>(heroRoot, "Graphics/ultimate_ball/Pillbug_UltimateBall");
  ballTrail = At<Engine::RenderComponent>(heroRoot, "Graphics/ultimate_ball/Ultimate_BallTrail");
  arcBall = At<Engine::Animation>(heroRoot, "Graphics/ultimate_ball/Plane001");
  // Without an arc the stored scale stays at its default of (1, 1, 1).
  if (arcBall) arcBallOriginalScale = arcBall->transform()->localScale();
  explosionSpriteSheet = heroRoot ? heroRoot->Find("Graphics/ultimate_ball/explosion") : nullptr;
  trail = At<Engine::TrailRenderer>(heroRoot, "Graphics/pillbug_trail");
  if (trail) trail->SetEnabled(false);
  ShowBall(false);
  if (Engine::RenderComponent* arc = arcRenderer()) arc->SetEnabled(false);
}

void FirebombBall::ShowBall(bool shown) const {
  for (Engine::RenderComponent* renderer : {yellowBall.get(), ballTrail.get()}) {
    if (renderer) renderer->SetEnabled(shown);
  }
}

Engine::RenderComponent* FirebombBall::arcRenderer() const {
  // The stored reference is the arc's Animation, so its renderer is looked up on the same object
  // at each call.
  return arcBall ? arcBall->GetComponent<Engine::RenderComponent>() : nullptr;
}

void FirebombBall::TintBall(float alpha, std::string_view property) const {
  for (Engine::RenderComponent* renderer : {ballTrail.get(), yellowBall.get(), arcRenderer()}) {
    // The tint goes through the game object, so renderers below each piece are tinted as well, and
    // their red, green and blue become 0.5.
    if (renderer) EffectKit::Tint(renderer->gameObject(), alpha, property);
  }
}
