/*
 * Keeps one obstacle on the scene's path grid in step with a game object. Enabling adds the
 * footprint, disabling or destroying removes it, and LateUpdate swaps it when the computed
 * footprint differs from the registered one. A non-zero obstacleId_ marks the obstacle as
 * registered, which lets Register and Unregister be called repeatedly without adding or removing
 * twice.
 */
#include "platform/nav/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathGridComponent.h"
#include "platform/physics/Collider.h"

namespace Engine {

namespace {

bool SameFootprint(const GridFootprint& a, const GridFootprint& b) {
  return a.kind == b.kind && a.center == b.center && a.size == b.size && a.yawDegrees == b.yawDegrees &&
         a.radius == b.radius;
}

}  // namespace

GridFootprint NavObstacle::Footprint() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const Vector3 worldCenter = t->TransformPoint(center);
  if (shape == Shape::Circle && radius > 0.0f) {
    // A circle cannot stretch, so the larger ground scale applies: radius 2 at scale (1, 1, 3)
    // gives 6.
    return GridFootprint::Circle(worldCenter, radius * std::max(std::fabs(scale.x), std::fabs(scale.z)));
  }
  if (shape == Shape::Box && size.x > 0.0f && size.y > 0.0f) {
    return GridFootprint::Box(worldCenter, Vector2(std::fabs(size.x * scale.x), std::fabs(size.y * scale.z)),
                              t->eulerAngles().y);
  }
  const Collider* collider = GetComponent<Collider>();
  // Even a zero-sized box blocks the cell its centre lies inside.
  if (!collider) return GridFootprint::Box(worldCenter, Vector2::zero());
  const Bounds bounds = collider->bounds();
  if (shape == Shape::Circle) {
    return GridFootprint::Circle(bounds.center, std::max(bounds.extents().x, bounds.extents().z));
  }
  // Bounds carry no turn, so the yaw stays 0.
  return GridFootprint::Box(bounds.center, Vector2(bounds.size.x, bounds.size.z));
}

void NavObstacle::OnEnable() { Register(); }

void NavObstacle::OnDisable() { Unregister(); }

void NavObstacle::OnDestroy() { Unregister(); }

void NavObstacle::LateUpdate() {
  if (!registered()) return;
  const GridFootprint now = Footprint();
  if (SameFootprint(now, registeredFootprint_)) return;
  Unregister();
  Register();
}

void NavObstacle::Register() {
  if (registered()) return;
  manager_ = PathGridComponent::FindInScene();
  if (!manager_) return;
  registeredFootprint_ = Footprint();
  obstacleId_ = manager_->grid().AddObstacle(registeredFootprint_);
}

void NavObstacle::Unregister() {
  if (!registered()) return;
  // The grid may already be gone; the id is cleared either way, so a later Register can start
  // afresh.
  if (PathGridComponent* manager = manager_.get()) manager->grid().RemoveObstacle(obstacleId_);
  obstacleId_ = 0;
}

void NavObstacle::Reflect(Reflector& reflector) {
  reflector.Field("shape", shape);
  reflector.Field("center", center);
  reflector.Field("size", size);
  reflector.Field("radius", radius);
}

}  // namespace Engine
