/*
 * Answers geometric questions about spheres, boxes and capsules: closest points, ray hits,
 * overlaps, and how far a shape moved or a pair is from a different overlap answer. The versions
 * taking a Shape use std::visit to reach the typed ones, which work on squared distances or on
 * projections. Touching counts as overlapping, and a ray that starts inside a shape reports no
 * hit. Accept alone writes the hit, so a miss leaves the caller's value as it was. MoveBetween
 * rounds up and Clearance rounds down, so that moves added up can be held against a clearance.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Engine::ShapeQueries {
namespace {

// Compared with plain lengths in some places and squared ones in others:
// SegmentSegmentDistanceSquared thus treats a segment shorter than about 0.001 as a point, while
// ClosestPointOnSegment squares the epsilon first.
constexpr float kParallelEpsilon = 1e-6f;

// Each pair test is written once, with its shapes in this order.
template <class S>
constexpr int kShapeRank = std::is_same_v<S, SphereShape> ? 0 : (std::is_same_v<S, BoxShape> ? 1 : 2);

Vector3 ToLocal(const BoxShape& box, Vector3 worldPoint) {
  return Quaternion::Inverse(box.rotation) * (worldPoint - box.center);
}

Vector3 ClampToExtents(Vector3 p, Vector3 e) {
  return {Mathf::Clamp(p.x, -e.x, e.x), Mathf::Clamp(p.y, -e.y, e.y), Mathf::Clamp(p.z, -e.z, e.z)};
}

bool UsableRay(const Ray& ray, float maxDistance) {
  // Expects a ray that went through Normalised, whose squared length is near 1 if it has a
  // direction at all. NaN fails both comparisons and is refused too.
  return ray.direction.sqrMagnitude() > 0.5f && maxDistance >= 0.0f;
}

// The fields of a ray are public, so its direction may have been set without normalising.
Ray Normalised(const Ray& ray) { return Ray(ray.origin, ray.direction); }

// The floats a distance is worked out of, added up: their rounding grows with them.
float Magnitudes(Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); }

// Entry distance of a ray from outside into a sphere; negative when it misses.
float EnterSphere(Vector3 center, float radius, Vector3 origin, Vector3 direction) {
  // Solves for the distance with the squared term's factor taken as 1, so the direction must have
  // unit length. With the centre 10 ahead and radius 2, b is -10, c is 96 and the discriminant 4,
  // giving 10 - 2 = 8.
  const Vector3 m = origin - center;
  const float b = Vector3::Dot(m, direction);
  const float c = Vector3::Dot(m, m) - radius * radius;
  const float discriminant = b * b - c;
  // A positive b means the ray heads away from the centre, which from outside can never hit.
  if (b > 0.0f || discriminant < 0.0f) return -1.0f;
  return std::max(0.0f, -b - std::sqrt(discriminant));
}

bool Accept(float t, float maxDistance, Vector3 point, Vector3 normal, RaycastHit& hit) {
  // Callers pass a miss on as a negative t, with a point and normal that mean nothing; they are
  // dropped here. A hit exactly at maxDistance counts.
  if (t < 0.0f || t > maxDistance) return false;
  hit.point = point;
  hit.normal = normal;
  hit.distance = t;
  return true;
}

// Distance from a segment to a box in the box's own frame. The distance along a segment to a
// convex shape is a convex function of the segment parameter, so a golden-section search finds
// its minimum.
float SegmentBoxDistanceSquared(const BoxShape& box, Vector3 a, Vector3 b) {
  const Vector3 la = ToLocal(box, a), lb = ToLocal(box, b), e = box.extents();
  const auto distanceAt = [&](float t) {
    const Vector3 p = Vector3::LerpUnclamped(la, lb, t);
    return (p - ClampToExtents(p, e)).sqrMagnitude();
  };
  constexpr float kGolden = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  // The probes start at about 0.382 and 0.618. With this ratio, one probe of the narrowed range
  // falls where an old one was, so each round measures a single new distance.
  float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  float f1 = distanceAt(x1), f2 = distanceAt(x2);
  // A probe at distance zero is inside the box and cannot be bettered, so the search ends.
  // Otherwise 48 rounds shrink the range to about 1e-10, finer than the floats need.
  for (int i = 0; i < 48 && f1 > 0.0f && f2 > 0.0f; ++i) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = distanceAt(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = distanceAt(x2);
    }
  }
  // The search only closes in on the ends of the segment without probing them, so they are
  // measured here for a minimum that lies at one.
  return std::min({f1, f2, distanceAt(0.0f), distanceAt(1.0f)});
}

}  // namespace

Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 point) {
  // A point inside the box is not moved by the clamp and comes back as itself, apart from
  // rounding. The sphere test relies on this: a centre inside gives distance near zero.
  return box.center + box.rotation * ClampToExtents(ToLocal(box, point), box.extents());
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point) {
  const Vector3 ab = b - a;
  const float lengthSqr = ab.sqrMagnitude();
  if (lengthSqr <= kParallelEpsilon * kParallelEpsilon) return a;
  return a + ab * Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSqr);
}

float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  // Finds s on the first segment and t on the second, both within 0 to 1, where the two are
  // closest. Segments shrunk to points are handled apart, since a or e would be a zero divisor.
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallelEpsilon && e <= kParallelEpsilon) return r.sqrMagnitude();
  if (a <= kParallelEpsilon) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kParallelEpsilon) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2), denominator = a * e - b * b;
      // The denominator is a * e times the squared sine of the angle between the segments, so
      // scaling the epsilon makes this a test of angle, whatever the lengths. For near-parallel
      // ones s starts at 0 and the clamping below corrects it.
      s = denominator > kParallelEpsilon * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s must be worked out again for it.
      // Take x from 0 to 10 against x from 4 to 6 at height 3: s = 0 gives t = -2, clamped to 0,
      // then s = 40 / 100 = 0.4 and the squared distance is 9.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

bool Raycast(const SphereShape& sphere, const Ray& anyRay, float maxDistance, RaycastHit& hit) {
  const Ray ray = Normalised(anyRay);
  if (!UsableRay(ray, maxDistance)) return false;
  // Also secures what EnterSphere needs, an origin outside the sphere.
  if ((ray.origin - sphere.center).sqrMagnitude() <= sphere.radius * sphere.radius) return false;
  const float t = EnterSphere(sphere.center, sphere.radius, ray.origin, ray.direction);
  const Vector3 point = ray.GetPoint(t);
  return Accept(t, maxDistance, point, (point - sphere.center).normalized(), hit);
}

bool Raycast(const BoxShape& box, const Ray& anyRay, float maxDistance, RaycastHit& hit) {
  const Ray ray = Normalised(anyRay);
  if (!UsableRay(ray, maxDistance)) return false;
  const Quaternion toLocal = Quaternion::Inverse(box.rotation);
  // In the box's frame its faces line up with the axes. Rotation keeps lengths, so distances found
  // here hold for the world ray as well.
  const Vector3 origin = toLocal * (ray.origin - box.center), direction = toLocal * ray.direction;
  const Vector3 e = box.extents();
  float enter = -Mathf::Infinity, exit = Mathf::Infinity;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by nearly zero. It misses if it runs
    // outside them; otherwise they set no limit.
    if (std::fabs(direction[i]) < kParallelEpsilon) {
      if (origin[i] < -e[i] || origin[i] > e[i]) return false;
      continue;
    }
    float t0 = (-e[i] - origin[i]) / direction[i], t1 = (e[i] - origin[i]) / direction[i];
    if (t0 > t1) std::swap(t0, t1);
    // The ray is inside once it has passed the near face on every axis, so the latest entry is the
    // hit and its axis gives the normal. From x = -5 along +x with extent 1, t0 is 4 and t1 is 6.
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  if (enterAxis < 0 || enter < 0.0f) return false;  // inside the box, or entirely behind the ray
  Vector3 localNormal;
  // The face that was hit looks against the ray.
  localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
  return Accept(enter, maxDistance, ray.GetPoint(enter), box.rotation * localNormal, hit);
}

bool Raycast(const CapsuleShape& capsule, const Ray& anyRay, float maxDistance, RaycastHit& hit) {
  const Ray ray = Normalised(anyRay);
  if (!UsableRay(ray, maxDistance)) return false;
  const Vector3 a = capsule.pointA(), b = capsule.pointB();
  const float r = capsule.radius;
  if ((ray.origin - ClosestPointOnSegment(a, b, ray.origin)).sqrMagnitude() <= r * r) return false;

  float best = Mathf::Infinity;
  Vector3 bestNormal;
  const auto consider = [&](float t, Vector3 normal) {
    if (t >= 0.0f && t < best) {
      best = t;
      bestNormal = normal;
    }
  };
  const float segmentLength = (b - a).magnitude();
  if (segmentLength > kParallelEpsilon) {
    // Without their parts along the axis u, the ray and the cylinder become a line and a circle,
    // which leaves a quadratic in t.
    const Vector3 u = (b - a) / segmentLength, m = ray.origin - a;
    const Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
    const Vector3 mPerp = m - u * Vector3::Dot(m, u);
    const float qa = dPerp.sqrMagnitude(), qb = Vector3::Dot(mPerp, dPerp), qc = mPerp.sqrMagnitude() - r * r;
    const float discriminant = qb * qb - qa * qc;
    // With qa near zero the ray runs along the axis, and just the end spheres can stop it.
    if (qa > kParallelEpsilon && discriminant >= 0.0f) {
      // The nearer root suffices. If the origin is within the endless cylinder but beyond an end,
      // this root is negative, consider refuses it and the caps decide.
      const float t = (-qb - std::sqrt(discriminant)) / qa;
      const float along = Vector3::Dot(m + ray.direction * t, u);
      if (along >= 0.0f && along <= segmentLength) consider(t, (mPerp + dPerp * t).normalized());
    }
  }
  // The caps are tested as whole spheres. Their halves within the cylinder do no harm, as the ray
  // meets the cylinder's side first and the smallest t wins.
  for (const Vector3 cap : {a, b}) {
    const float t = EnterSphere(cap, r, ray.origin, ray.direction);
    if (t >= 0.0f) consider(t, (ray.GetPoint(t) - cap).normalized());
  }
  if (best == Mathf::Infinity) return false;
  return Accept(best, maxDistance, ray.GetPoint(best), bestNormal, hit);
}

bool Raycast(const Shape& shape, const Ray& ray, float maxDistance, RaycastHit& hit) {
  return std::visit([&](const auto& s) { return Raycast(s, ray, maxDistance, hit); }, shape);
}

bool Overlaps(const SphereShape& a, const BoxShape& b) {
  return (ClosestPointOnBox(b, a.center) - a.center).sqrMagnitude() <= a.radius * a.radius;
}

bool Overlaps(const SphereShape& a, const CapsuleShape& b) {
  const float reach = a.radius + b.radius;
  return (ClosestPointOnSegment(b.pointA(), b.pointB(), a.center) - a.center).sqrMagnitude() <= reach * reach;
}

bool Overlaps(const BoxShape& a, const BoxShape& b) {
  // Separating axes: the 3 face normals of each box and the 9 cross products of their edges.
  const Vector3 ea = a.extents(), eb = b.extents();
  const Vector3 axesA[] = {a.axis(0), a.axis(1), a.axis(2)}, axesB[] = {b.axis(0), b.axis(1), b.axis(2)};
  float rotation[3][3], absRotation[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Axis j of b as seen in a's frame; t below is the offset between the centres in that same
      // frame.
      rotation[i][j] = Vector3::Dot(axesA[i], axesB[j]);
      // The epsilon keeps near-parallel edge pairs from producing a null axis that "separates".
      absRotation[i][j] = std::fabs(rotation[i][j]) + kParallelEpsilon;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, axesA[0]), Vector3::Dot(d, axesA[1]), Vector3::Dot(d, axesA[2])};
  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * absRotation[i][0] + eb.y * absRotation[i][1] + eb.z * absRotation[i][2];
    // Separated when the centres lie further apart along the axis than both half widths together:
    // aligned boxes of extent 1 with centres 3 apart give 3 > 1 + 1.
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * absRotation[0][j] + ea.y * absRotation[1][j] + ea.z * absRotation[2][j];
    const float distance = t[0] * rotation[0][j] + t[1] * rotation[1][j] + t[2] * rotation[2][j];
    if (std::fabs(distance) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The cross product is not normalised, but both half widths and the distance carry the same
      // factor, so the comparison holds.
      const float ra = ea[i1] * absRotation[i2][j] + ea[i2] * absRotation[i1][j];
      const float rb = eb[j1] * absRotation[i][j2] + eb[j2] * absRotation[i][j1];
      const float distance = t[i2] * rotation[i1][j] - t[i1] * rotation[i2][j];
      if (std::fabs(distance) > ra + rb) return false;
    }
  }
  return true;
}

bool Overlaps(const BoxShape& a, const CapsuleShape& b) {
  return SegmentBoxDistanceSquared(a, b.pointA(), b.pointB()) <= b.radius * b.radius;
}

bool Overlaps(const CapsuleShape& a, const CapsuleShape& b) {
  const float reach = a.radius + b.radius;
  return SegmentSegmentDistanceSquared(a.pointA(), a.pointB(), b.pointA(), b.pointB()) <= reach * reach;
}

double MoveBetween(const Shape& was, const Shape& now) {
  // Stays this large for a box and for a shape that changed its kind, as neither gets a bound
  // worked out.
  float move = kFarMove;
  Vector3 center;
  if (const auto* sphere = std::get_if<SphereShape>(&now)) {
    if (const auto* before = std::get_if<SphereShape>(&was))
      move = (sphere->center - before->center).magnitude() + std::fabs(sphere->radius - before->radius);
    center = sphere->center;
  } else if (const auto* capsule = std::get_if<CapsuleShape>(&now)) {
    if (const auto* before = std::get_if<CapsuleShape>(&was)) {
      const float half = capsule->halfSegmentLength(), halfBefore = before->halfSegmentLength();
      // An end of the segment moves with the centre, the half length and the turn of the axis.
      move = (capsule->center - before->center).magnitude() + std::fabs(capsule->radius - before->radius) +
             std::fabs(half - halfBefore) +
             std::max(half, halfBefore) * (capsule->axis.normalized() - before->axis.normalized()).magnitude();
    }
    center = capsule->center;
  }
  // With room for the rounding of the floats it was worked out of; NaN is no bound at all.
  const double padded = double(move) + 1e-4 + 1e-5 * double(Magnitudes(center));
  // The comparison is false for NaN, which therefore also returns kFarMove.
  return padded < kFarMove ? padded : kFarMove;
}

double Clearance(const Shape& a, const Shape& b) {
  const auto* sphere = std::get_if<SphereShape>(&a);
  const Shape* rest = &b;
  if (!sphere) {
    sphere = std::get_if<SphereShape>(&b);
    rest = &a;
  }
  // Zero promises nothing, so the pair has to be tested again after any move. Pairs without a
  // sphere, and a sphere with a box, get this answer.
  if (!sphere) return 0;
  float distance, reach, scale;
  if (const auto* other = std::get_if<SphereShape>(rest)) {
    distance = (sphere->center - other->center).magnitude();
    reach = sphere->radius + other->radius;
    scale = Magnitudes(sphere->center) + Magnitudes(other->center);
  } else if (const auto* capsule = std::get_if<CapsuleShape>(rest)) {
    const Vector3 pointA = capsule->pointA(), pointB = capsule->pointB();
    distance = (ClosestPointOnSegment(pointA, pointB, sphere->center) - sphere->center).magnitude();
    reach = sphere->radius + capsule->radius;
    scale = Magnitudes(sphere->center) + Magnitudes(pointA) + Magnitudes(pointB);
  } else {
    return 0;
  }
  const double margin = 0.01 + 1e-5 * double(scale + std::fabs(reach));
  // The absolute value serves both answers, the gap of a separate pair and the depth of an
  // overlapping one. With radii of 1, centres 5 apart leave 3 and centres 0.5 apart leave 1.5,
  // each less the margin.
  const double clearance = std::fabs(double(distance) - double(reach)) - margin;
  return clearance > 0 ? clearance : 0;  // NaN too
}

bool Overlaps(const Shape& a, const Shape& b) {
  return std::visit(
      [](const auto& first, const auto& second) -> bool {
        using First = std::decay_t<decltype(first)>;
        using Second = std::decay_t<decltype(second)>;
        // Chosen at compile time for each pairing. A box with a sphere has ranks 1 and 0, so the
        // two are swapped to reach the sphere and box test; overlap is the same either way round.
        if constexpr (kShapeRank<First> <= kShapeRank<Second>)
          return Overlaps(first, second);
        else
          return Overlaps(second, first);
      },
      a, b);
}

}  // namespace Engine::ShapeQueries
