/*
 * Answers ray, sphere-sweep and overlap queries by testing the shape of every live collider in
 * turn, and passes the contact switches on to the PhysicsWorld singleton, which holds all the
 * state. Each query settles the trigger rule once, drops colliders through Queryable, then runs
 * the exact shape test. The world visits colliders in ascending id order, and the strict
 * comparisons and stable sorts below rely on that to put the lower id first on ties.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

namespace {

bool HitsTriggers(QueryTriggerInteraction triggers) {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::instance().queriesHitTriggers);
}

bool Queryable(const Collider& collider, int32_t layerMask, bool hitTriggers) {
  const int layer = collider.gameObject()->layer();
  // The range test comes first because a shift by a negative count or by 32 and more is undefined.
  // The unsigned cast turns kAllLayers (-1) into 32 set bits; kDefaultRaycastLayers has bit 2
  // clear, so layer 2 yields 0 and is dropped.
  const bool inMask = layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
  return inMask && (hitTriggers || !collider.isTrigger);
}

Vector3 CenterOf(const Shape& shape) {
  return std::visit([](const auto& s) { return s.center; }, shape);
}

bool Touches(const Shape& shape, Vector3 center, float radius) {
  return ShapeQueries::OverlapSphere(SphereShape{center, radius}, shape);
}

// How far the sphere moves before it first touches `shape`: marched in steps of a quarter radius
// (no shape thinner than that is stepped over), then halved down to the touching point.
std::optional<float> SweepDistance(const Shape& shape, Vector3 origin, float radius, Vector3 direction,
                                   float maxDistance) {
  if (Touches(shape, origin, radius)) return 0.0f;
  // The floor keeps a tiny radius from marching in steps of almost nothing.
  const float stride = std::max(radius * 0.25f, 1e-3f);
  float clear = 0.0f;
  // The last step is cut to maxDistance so that the end of the sweep is tested too: radius 0.5 and
  // maxDistance 0.3 test 0.125, 0.25 and 0.3.
  for (float at = std::min(stride, maxDistance);; at = std::min(at + stride, maxDistance)) {
    if (Touches(shape, origin + direction * at, radius)) {
      float touching = at;
      // The sphere is free at `clear` and touches at `touching`, and each halving keeps it so.
      // With radius 0.5 a gap of 0.125 takes eight halvings to fall below 0.0005. Returning the
      // touching end means the reported position does touch.
      while (touching - clear > radius * 1e-3f) {
        const float middle = 0.5f * (clear + touching);
        (Touches(shape, origin + direction * middle, radius) ? touching : clear) = middle;
      }
      return touching;
    }
    clear = at;
    if (at >= maxDistance) return std::nullopt;
  }
}

}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
  const bool hitTriggers = HitsTriggers(triggers);
  bool found = false;
  PhysicsWorld::instance().ForEachLiveCollider([&](Collider& collider, const Shape& shape) {
    if (!Queryable(collider, layerMask, hitTriggers)) return;
    RaycastHit candidate;
    if (!ShapeQueries::Raycast(shape, ray, maxDistance, candidate)) return;
    // `found` is asked first, as the caller's hit may hold any distance before the first match.
    // With >= an equally distant later collider loses to the lower id. `hit` is written only past
    // this line, so a miss leaves it as it was.
    if (found && candidate.distance >= hit.distance) return;
    candidate.collider = &collider;
    hit = candidate;
    found = true;
  });
  return found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  const bool hitTriggers = HitsTriggers(triggers);
  std::vector<RaycastHit> hits;
  PhysicsWorld::instance().ForEachLiveCollider([&](Collider& collider, const Shape& shape) {
    if (!Queryable(collider, layerMask, hitTriggers)) return;
    RaycastHit candidate;
    if (!ShapeQueries::Raycast(shape, ray, maxDistance, candidate)) return;
    candidate.collider = &collider;
    hits.push_back(candidate);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  // The negated comparisons also turn away NaN, which fails every comparison. An infinite length
  // is refused because the march in SweepDistance ends on a miss only by reaching maxDistance.
  if (!(radius > 0.0f) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance) || direction.sqrMagnitude() <= 0.0f) {
    return hits;
  }
  // With unit length, the distances marched along it are world units whatever the length of
  // `direction`.
  const Vector3 along = direction.normalized();
  const bool hitTriggers = HitsTriggers(triggers);
  PhysicsWorld::instance().ForEachLiveCollider([&](Collider& collider, const Shape& shape) {
    if (!Queryable(collider, layerMask, hitTriggers)) return;
    const std::optional<float> distance = SweepDistance(shape, origin, radius, along, maxDistance);
    if (!distance) return;
    RaycastHit hit;
    hit.distance = *distance;
    // The front of the sphere, not a point computed on the collider: after a move of 2 with radius
    // 0.5 it lies 2.5 from the origin.
    hit.point = origin + along * (*distance + radius);
    hit.normal = along * -1.0f;
    hit.collider = &collider;
    hits.push_back(hit);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  const bool hitTriggers = HitsTriggers(triggers);
  const SphereShape query{center, radius};
  std::vector<std::pair<float, Collider*>> found;
  PhysicsWorld::instance().ForEachLiveCollider([&](Collider& collider, const Shape& shape) {
    if (!Queryable(collider, layerMask, hitTriggers) || !ShapeQueries::OverlapSphere(query, shape)) return;
    // Squared distances sort in the same order as distances and need no square root.
    found.emplace_back((CenterOf(shape) - center).sqrMagnitude(), &collider);
  });
  // Only the distance is compared: the pair's own operator< would settle ties by pointer, not by
  // id.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (const auto& [distance, collider] : found) colliders.push_back(collider);
  return colliders;
}

void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
  // Does nothing for a null side or for a collider paired with itself. Pairs are kept by instance
  // id, so a collider not yet registered can be named.
  PhysicsWorld::instance().SetIgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  return PhysicsWorld::instance().IsIgnoring(a, b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The matrix stores which layers do collide, hence the negation here and in the getter.
  PhysicsWorld::instance().layerMatrix().SetCollides(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  // A layer number outside 0..31 reads as ignored, since Collides is false for it.
  return !PhysicsWorld::instance().layerMatrix().Collides(layerA, layerB);
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::instance().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::instance().queriesHitTriggers = hit; }

bool Physics::contactsNeedRigidbody() { return PhysicsWorld::instance().contactsNeedRigidbody; }

// Takes effect at the next FindContacts, which builds its candidate pairs anew when this switch
// differs from the value it last used.
void Physics::SetContactsNeedRigidbody(bool need) { PhysicsWorld::instance().contactsNeedRigidbody = need; }

}  // namespace Engine
