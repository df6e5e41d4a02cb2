#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/physics/ShapeQueries.h"

namespace Engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries over the live colliders by layer mask, and the contact switches. Queries read the
// colliders' current transforms, so they see moves made since the last fixed step.
class Physics {
 public:
  static constexpr int32_t kAllLayers = -1;
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr int32_t kDefaultRaycastLayers = ~(int32_t(1) << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit; on equal distances the lower collider id (ids follow the order colliders
  // woke in, and a destroyed collider's id is taken again by the next one).
  static bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider a sphere of `radius` meets moving from `origin` along `direction` over
  // `maxDistance` (a finite length), nearest first. A hit's distance is how far the sphere moved
  // until it first touched (0 when it starts touching), found within a thousandth of the radius;
  // its point is the sphere's leading point then, its normal faces the move. The hit's collider
  // gives its layer and name.
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int32_t layerMask = kDefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the sphere, by distance from `center` to their shape's centre, then by id.
  // Shapes that only touch the sphere count.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The pair makes no contacts while ignored; a touching pair gets its exits at the next step.
  static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Whether queries report triggers when they do not say (default: yes).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether a contact needs a rigid body on one side (default: yes).
  static bool contactsNeedRigidbody();
  static void SetContactsNeedRigidbody(bool need);
};

}  // namespace Engine
