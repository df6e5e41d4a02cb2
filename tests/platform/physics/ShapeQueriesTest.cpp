/*
 * Tests the geometry functions directly on shape values, with no engine loop or game objects. Most
 * tests walk a table of named cases whose expected numbers are worked out by hand, and
 * SCOPED_TRACE puts the case name into a failure. One test instead draws random shape pairs and
 * uses point sampling as a second opinion on Overlaps. Clearance and MoveBetween are checked as
 * one-sided bounds, since an answer may err in one direction but not in the other.
 */
#include "platform/physics/ShapeQueries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace Engine {
namespace {

using ShapeQueries::Overlaps;
using ShapeQueries::Raycast;

// Compares each component by itself, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// On a miss only hits is read, so the other fields of kMiss carry no meaning.
struct Expected {
  bool hits;
  Vector3 point;
  Vector3 normal;  // zero where the hit is on an edge and any normal will do
  float distance;
};
Expected Hit(Vector3 point, Vector3 normal, float distance) { return {true, point, normal, distance}; }
constexpr Expected kMiss{false, {}, {}, 0};

struct RayCase {
  std::string name;
  Shape shape;
  Ray ray;
  float maxDistance;
  Expected expected;
};

// Sizes are full widths, so each face is 1 from the centre and the edges turned towards x and z
// are sqrt(2) away.
const BoxShape kTurnedBox{{0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)};
// Capsule height includes the caps: 3 / 2 - 0.5 puts the cap centres at 1 and the tips at 1.5. For
// the lying capsule 4 / 2 - 1 gives 1 again, with tips at 2.
const CapsuleShape kStandingCapsule{{0, 0, 0}, 0.5f, 3.0f, Vector3::up()};  // caps centred at y = -1 and 1
const CapsuleShape kLyingCapsule{{0, 0, 0}, 1.0f, 4.0f, Vector3::right()};  // caps centred at x = -1 and 1

TEST(ShapeQueriesTest, RaycastAgainstEachShape) {
  const float inf = Mathf::Infinity;
  // h is the height of a unit cap 0.5 away from its centre, sqrt(1 - 0.25). It serves the last
  // case, where the ray comes down at x = 1.5 on the cap centred at x = 1.
  const float r2 = std::sqrt(2.0f), h = std::sqrt(0.75f);
  const SphereShape ahead{{0, 0, 5}, 1};
  const Ray alongZ({0, 0, 0}, {0, 0, 1});
  const BoxShape cube{{0, 0, 0}, {2, 2, 2}, {}}, farCube{{5, 0, 0}, {2, 2, 2}, {}};
  // The table fixes the edge rules: a ray that only grazes a sphere hits, a surface exactly at the
  // maximum distance counts, and a ray that starts inside a shape misses it. For the turned box
  // face the origin is 5 * sqrt(2) from the centre and the face 1 from it, so the distance is
  // about 6.07, in real units although the direction is given as (1, 0, 1).
  const RayCase cases[] = {
      {"sphere head on", ahead, alongZ, inf, Hit({0, 0, 4}, {0, 0, -1}, 4)},
      {"sphere glancing", SphereShape{{0, 1, 5}, 1}, alongZ, inf, Hit({0, 0, 5}, {0, -1, 0}, 5)},
      {"sphere beside", SphereShape{{0, 1.01f, 5}, 1}, alongZ, inf, kMiss},
      {"sphere behind", SphereShape{{0, 0, -5}, 1}, alongZ, inf, kMiss},
      {"sphere beyond max", ahead, alongZ, 3.9f, kMiss},
      {"sphere at max", ahead, alongZ, 4.0f, Hit({0, 0, 4}, {0, 0, -1}, 4)},
      {"sphere from inside", SphereShape{{0, 0, 0}, 1}, alongZ, inf, kMiss},
      {"box face", BoxShape{{5, 0, 0}, {2, 4, 4}, {}}, Ray({0, 1, 1}, {1, 0, 0}), inf,
       Hit({4, 1, 1}, {-1, 0, 0}, 4)},
      {"box from above", cube, Ray({0.5f, 10, 0}, {0, -1, 0}), inf, Hit({0.5f, 1, 0}, {0, 1, 0}, 9)},
      {"box missed", farCube, Ray({0, 1.5f, 0}, {1, 0, 0}), inf, kMiss},
      {"box from inside", cube, Ray({0, 0, 0}, {1, 0, 0}), inf, kMiss},
      {"box beyond max", farCube, Ray({0, 0, 0}, {1, 0, 0}), 3.0f, kMiss},
      // Turned 45 degrees, the box shows an edge to a ray along x, at sqrt(2) from its centre.
      {"turned box edge", kTurnedBox, Ray({-5, 0, 0}, {1, 0, 0}), inf, Hit({-r2, 0, 0}, {}, 5 - r2)},
      {"turned box face", kTurnedBox, Ray({-5, 0, -5}, {1, 0, 1}), inf,
       Hit({-0.7071f, 0, -0.7071f}, {-0.7071f, 0, -0.7071f}, 5 * r2 - 1)},
      {"capsule side", kStandingCapsule, Ray({-5, 0.5f, 0}, {1, 0, 0}), inf,
       Hit({-0.5f, 0.5f, 0}, {-1, 0, 0}, 4.5f)},
      {"capsule top cap", kStandingCapsule, Ray({0, 10, 0}, {0, -1, 0}), inf,
       Hit({0, 1.5f, 0}, {0, 1, 0}, 8.5f)},
      {"capsule bottom cap", kStandingCapsule, Ray({0, -10, 0}, {0, 1, 0}), inf,
       Hit({0, -1.5f, 0}, {0, -1, 0}, 8.5f)},
      {"capsule above the tip", kStandingCapsule, Ray({-5, 1.6f, 0}, {1, 0, 0}), inf, kMiss},
      {"capsule from inside", kStandingCapsule, Ray({0, 1.2f, 0}, {1, 0, 0}), inf, kMiss},
      {"lying capsule end", kLyingCapsule, Ray({10, 0, 0}, {-1, 0, 0}), inf, Hit({2, 0, 0}, {1, 0, 0}, 8)},
      {"lying capsule beyond max", kLyingCapsule, Ray({10, 0, 0}, {-1, 0, 0}), 7.99f, kMiss},
      {"lying capsule cap from above", kLyingCapsule, Ray({1.5f, 5, 0}, {0, -1, 0}), inf,
       Hit({1.5f, h, 0}, {0.5f, h, 0}, 5 - h)},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    // ASSERT ends the whole test on a wrong answer, so the checks below do not read a hit that was
    // never found.
    ASSERT_EQ(Raycast(c.shape, c.ray, c.maxDistance, hit), c.expected.hits);
    if (!c.expected.hits) continue;
    ExpectNear(hit.point, c.expected.point);
    EXPECT_NEAR(hit.distance, c.expected.distance, 1e-4f);
    if (c.expected.normal != Vector3::zero()) ExpectNear(hit.normal, c.expected.normal);
    // Also holds for an edge hit, where the direction of the normal is left open but its length is
    // not.
    EXPECT_NEAR(hit.normal.magnitude(), 1.0f, 1e-4f);
    // The normal has to face back along the ray. A grazing hit gives exactly a right angle, so
    // zero is allowed, plus a little rounding.
    EXPECT_LE(Vector3::Dot(hit.normal, c.ray.direction), 1e-5f);
  }
}

TEST(ShapeQueriesTest, RayWithUnnormalisedDirectionMeasuresRealDistance) {
  // The fields are set one by one so that the direction keeps its length of 10. Measured in
  // multiples of that direction the sphere would be at 0.4, but the distance has to be 4.
  Ray ray;
  ray.origin = {0, 0, 0};
  ray.direction = {0, 0, 10};
  RaycastHit hit;
  ASSERT_TRUE(Raycast(SphereShape{{0, 0, 5}, 1}, ray, 10.0f, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
  // A zero direction points nowhere, so the answer is a miss and not a division by zero.
  ray.direction = Vector3::zero();
  EXPECT_FALSE(Raycast(SphereShape{{0, 0, 5}, 1}, ray, 10.0f, hit));
}

struct OverlapCase {
  std::string name;
  Shape a, b;
  bool overlaps;
};

TEST(ShapeQueriesTest, ShapePairs) {
  const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
  const BoxShape unitBox{{0, 0, 0}, {2, 2, 2}, {}};
  // Touching counts as overlapping. Most cases come in pairs just either side of the limit. A
  // sphere of radius 1 reaches the turned box's edge at 1.414 from x = 2.3 (2.3 - 1 = 1.3) but not
  // from 2.5. The capsule along the box has its underside at 1.15 - 0.2 = 0.95, below the top face
  // at 1, or at 1.1 when it lies at 1.3. The skew capsules have axes 1.2 apart and radii that add
  // up to 1.
  const OverlapCase cases[] = {
      {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.01f, 0, 0}, 1}, false},
      {"spheres touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
      {"sphere inside sphere", SphereShape{{0, 0, 0}, 3}, SphereShape{{1, 0, 0}, 0.5f}, true},
      {"sphere by box face", SphereShape{{1.9f, 0, 0}, 1}, unitBox, true},
      {"sphere off box corner", SphereShape{{1.8f, 1.8f, 0}, 1}, unitBox, false},  // 0.8 * sqrt 2 > 1
      {"sphere near box corner", SphereShape{{1.7f, 1.7f, 0}, 1}, unitBox, true},
      {"sphere inside box", SphereShape{{0, 0, 0}, 0.1f}, unitBox, true},
      {"sphere by turned box", SphereShape{{2.3f, 0, 0}, 1}, BoxShape{{0, 0, 0}, {2, 2, 2}, yaw45}, true},
      {"sphere past turned box", SphereShape{{2.5f, 0, 0}, 1}, BoxShape{{0, 0, 0}, {2, 2, 2}, yaw45}, false},
      {"sphere by capsule side", SphereShape{{1.4f, 0.9f, 0}, 1}, kStandingCapsule, true},
      {"sphere above capsule", SphereShape{{0, 2.6f, 0}, 1}, kStandingCapsule, false},
      {"sphere on capsule tip", SphereShape{{0, 2.4f, 0}, 1}, kStandingCapsule, true},
      {"boxes apart", unitBox, BoxShape{{2.1f, 0, 0}, {2, 2, 2}, {}}, false},
      {"boxes sharing a face", unitBox, BoxShape{{2, 0, 0}, {2, 2, 2}, {}}, true},
      // A box turned 45 degrees reaches sqrt 2 along x: at 2.3 its edge pokes into the unit box.
      {"turned box corner into box", unitBox, BoxShape{{2.3f, 0, 0}, {2, 2, 2}, yaw45}, true},
      {"turned box just short", unitBox, BoxShape{{2.5f, 0, 0}, {2, 2, 2}, yaw45}, false},
      // A ridge along z under a ridge along x, both sqrt 2 from their centres: at 3 apart only the
      // axis across both edges (y) separates them, at 2.7 they cross.
      {"crossed ridges apart", BoxShape{{0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 0, 45)},
       BoxShape{{0, 3, 0}, {2, 2, 2}, Quaternion::Euler(45, 0, 0)}, false},
      {"crossed ridges touching", BoxShape{{0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 0, 45)},
       BoxShape{{0, 2.7f, 0}, {2, 2, 2}, Quaternion::Euler(45, 0, 0)}, true},
      {"box and capsule crossing", unitBox, CapsuleShape{{0, 0, 0}, 0.2f, 10.0f, Vector3::right()}, true},
      {"capsule alongside box", unitBox, CapsuleShape{{0, 1.3f, 0}, 0.2f, 10.0f, Vector3::right()}, false},
      {"capsule grazing box", unitBox, CapsuleShape{{0, 1.15f, 0}, 0.2f, 10.0f, Vector3::right()}, true},
      {"capsule end near box", unitBox, CapsuleShape{{2.4f, 0, 0}, 0.5f, 3.0f, Vector3::right()}, true},
      {"capsule end short of box", unitBox, CapsuleShape{{2.6f, 0, 0}, 0.5f, 3.0f, Vector3::right()}, false},
      {"capsules crossing", kStandingCapsule, kLyingCapsule, true},
      {"parallel capsules apart", kStandingCapsule, CapsuleShape{{1.1f, 0, 0}, 0.5f, 3.0f, Vector3::up()},
       false},
      {"parallel capsules overlapping", kStandingCapsule,
       CapsuleShape{{0.99f, 0.3f, 0}, 0.5f, 3.0f, Vector3::up()}, true},
      {"capsules end to end", kStandingCapsule, CapsuleShape{{0, 3.1f, 0}, 0.5f, 3.0f, Vector3::up()}, false},
      {"skew capsules", CapsuleShape{{0, 0, 0}, 0.5f, 10.0f, Vector3::right()},
       CapsuleShape{{0, 1.2f, 0}, 0.5f, 10.0f, Vector3::forward()}, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps);  // the same whichever comes first
  }
}

// Tells whether a point is in a shape, boundary included, without calling Overlaps, so that it can
// check it. A box returns an inside point as its own closest point; a capsule is the set of points
// within its radius of the segment between the cap centres.
bool Contains(const Shape& shape, Vector3 p) {
  if (const auto* sphere = std::get_if<SphereShape>(&shape))
    return (p - sphere->center).magnitude() <= sphere->radius;
  if (const auto* box = std::get_if<BoxShape>(&shape)) return ShapeQueries::ClosestPointOnBox(*box, p) == p;
  // With the sphere and box ruled out the shape has to be a capsule; std::get throws for another
  // kind.
  const auto& capsule = std::get<CapsuleShape>(shape);
  return (ShapeQueries::ClosestPointOnSegment(capsule.pointA(), capsule.pointB(), p) - p).magnitude() <=
         capsule.radius;
}

// The fixed seed repeats the same engine sequence on each run, so a failing trial number can be
// run again. The two Range overloads are picked by argument type, and a call that mixes int and
// float does not compile.
struct TestRandom {
  std::mt19937 engine{7};
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
  // uniform_int_distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  int Range(int lo, int hiExcluded) { return std::uniform_int_distribution<int>(lo, hiExcluded - 1)(engine); }
};

Shape RandomShape(TestRandom& random) {
  // Centres stay within 1.5 of the origin on each axis, close enough for many pairs to overlap.
  const Vector3 center{random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f)};
  const Quaternion rotation = Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0.0f);
  switch (random.Range(0, 3)) {
    case 0: return SphereShape{center, random.Range(0.2f, 1.5f)};
    case 1:
      return BoxShape{
          center, {random.Range(0.2f, 3.0f), random.Range(0.2f, 3.0f), random.Range(0.2f, 3.0f)}, rotation};
    default:
      // The height may come out below twice the radius, so capsules that shrink to a ball are
      // drawn as well.
      return CapsuleShape{center, random.Range(0.2f, 1.0f), random.Range(0.5f, 5.0f),
                          rotation * Vector3::up()};
  }
}

// Whenever a sampled point lies inside both shapes, the pair test must not call them apart.
TEST(ShapeQueriesTest, NoPairWithACommonPointIsCalledApart) {
  TestRandom random;
  int sharedPairs = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Shape a = RandomShape(random), b = RandomShape(random);
    // A common point has to lie in a, so searching the bounds of a is enough.
    const Bounds bounds = BoundsOf(a);
    bool shared = false;
    constexpr int kSteps = 10;
    // Eleven points per axis, up to 1331 in all; the shared flag ends all three loops at the first
    // common point.
    for (int i = 0; i <= kSteps && !shared; ++i)
      for (int j = 0; j <= kSteps && !shared; ++j)
        for (int k = 0; k <= kSteps && !shared; ++k) {
          // Index 0 gives the minimum corner, 5 the middle and 10 the maximum corner.
          const Vector3 p = bounds.min() + Vector3::Scale(bounds.size, Vector3(i, j, k) / kSteps);
          shared = Contains(a, p) && Contains(b, p);
        }
    // Finding no point proves nothing, as a thin overlap can slip between the samples, so such a
    // pair is skipped and not expected to be apart.
    if (!shared) continue;
    ++sharedPairs;
    EXPECT_TRUE(Overlaps(a, b)) << "trial " << trial;
  }
  EXPECT_GT(sharedPairs, 100);  // the sample really exercised overlapping pairs
}

// A pair keeps its answer while its shapes move less than its clearance: the clearance may fall
// short of the true gap (by the rounding margin), never exceed it, and a move may be overstated,
// never understated; what is not worked out (a box, a changed kind, NaN) promises nothing.
TEST(ShapeQueriesTest, ClearancesAndMovesNeverPromiseMoreThanTheGeometry) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct ClearanceCase {
    std::string name;
    Shape a, b;
    double gap;  // the true distance from meeting or parting; 0 for nothing promised
    double least;  // the least clearance good enough: the margin grows with the coordinates
  };
  // For round shapes the gap is the difference between the centre distance and the sum of the
  // radii. Apart, 5 - (1 + 2) = 2; overlapping, (3 + 1) - 1 = 3, the move needed to part them. The
  // sphere inside the capsule sits on a cap centre, so its distance is 0 and the gap 0.5 + 0.1 =
  // 0.6. Far from the origin least is 0, because the margin there may use up the whole gap.
  const ClearanceCase clearances[] = {
      {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{5, 0, 0}, 2}, 2, 1.98},
      {"spheres overlapping", SphereShape{{0, 0, 0}, 3}, SphereShape{{1, 0, 0}, 1}, 3, 2.98},
      {"spheres just touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, 0, 0},
      {"sphere beside a capsule", SphereShape{{3, 0, 0}, 1}, kStandingCapsule, 1.5, 1.48},
      {"capsule around a sphere", kStandingCapsule, SphereShape{{0, 1, 0}, 0.1f}, 0.6, 0.58},
      {"far from the origin", SphereShape{{90000, 0, 0}, 1}, SphereShape{{90004, 0, 0}, 1}, 2, 0},
      {"box", kTurnedBox, SphereShape{{9, 0, 0}, 1}, 0, 0},
      {"two capsules", kStandingCapsule, kLyingCapsule, 0, 0},
      {"NaN centre", SphereShape{{nan, 0, 0}, 1}, SphereShape{{5, 0, 0}, 1}, 0, 0},
  };
  for (const ClearanceCase& test : clearances) {
    SCOPED_TRACE(test.name);
    const double clearance = ShapeQueries::Clearance(test.a, test.b);
    // With gap and least both 0, this check and the next force exactly 0. A NaN result would fail
    // too, since it compares false.
    EXPECT_LE(clearance, test.gap);
    EXPECT_GE(clearance, test.least);
    EXPECT_EQ(clearance, ShapeQueries::Clearance(test.b, test.a));
  }

  struct MoveCase {
    std::string name;
    Shape was, now;
    double moved;  // how far the furthest point moved; kFarMove for no bound
  };
  // The slide is the length of (0.3, 0, 0.4), which is 0.5. When the capsule tips over, a cap
  // centre goes from (0, 1, 0) to (1, 0, 0), sqrt(2) away; when it stretches from 3 to 4, each tip
  // moves by half the difference.
  const MoveCase moves[] = {
      {"sphere slides", SphereShape{{0, 0, 0}, 1}, SphereShape{{0.3f, 0, 0.4f}, 1}, 0.5},
      {"sphere grows", SphereShape{{0, 0, 0}, 1}, SphereShape{{0, 0, 0}, 1.25f}, 0.25},
      {"capsule tips over", kStandingCapsule, CapsuleShape{{0, 0, 0}, 0.5f, 3.0f, Vector3::right()}, std::sqrt(2.0)},
      {"capsule stretches", kStandingCapsule, CapsuleShape{{0, 0, 0}, 0.5f, 4.0f, Vector3::up()}, 0.5},
      {"box", kTurnedBox, BoxShape{{0.1f, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)}, ShapeQueries::kFarMove},
      {"kind changes", SphereShape{{0, 0, 0}, 0.5f}, kStandingCapsule, ShapeQueries::kFarMove},
      {"NaN", SphereShape{{0, 0, 0}, 1}, SphereShape{{nan, 0, 0}, 1}, ShapeQueries::kFarMove},
  };
  for (const MoveCase& test : moves) {
    SCOPED_TRACE(test.name);
    const double moved = ShapeQueries::MoveBetween(test.was, test.now);
    EXPECT_GE(moved, test.moved);
    // A bounded move may be overstated by at most 0.01. For kFarMove the two checks together
    // demand exactly that value.
    EXPECT_LE(moved, test.moved < ShapeQueries::kFarMove ? test.moved + 0.01 : test.moved);
  }
}

TEST(ShapeQueriesTest, OverlapSphereAgainstEachShape) {
  // The aiming rule: an obstacle within 0.5 of a point matters, one 0.6 away does not.
  const Vector3 aim{0, 0, 0};
  // Each shape reaches 1 towards the aim point, so its surface is 0.4 away here and 0.6 away in
  // the far list.
  const Shape near[] = {SphereShape{{1.4f, 0, 0}, 1}, BoxShape{{1.4f, 0, 0}, {2, 2, 2}, {}},
                        CapsuleShape{{0, 0, 1.4f}, 1.0f, 4.0f, Vector3::right()}};
  const Shape far[] = {SphereShape{{1.6f, 0, 0}, 1}, BoxShape{{1.6f, 0, 0}, {2, 2, 2}, {}},
                       CapsuleShape{{0, 0, 1.6f}, 1.0f, 4.0f, Vector3::right()}};
  for (const Shape& shape : near) EXPECT_TRUE(ShapeQueries::OverlapSphere({aim, 0.5f}, shape));
  for (const Shape& shape : far) EXPECT_FALSE(ShapeQueries::OverlapSphere({aim, 0.5f}, shape));
}

TEST(ShapeQueriesTest, BoundsOfEachShape) {
  const Bounds sphere = BoundsOf(Shape(SphereShape{{1, 2, 3}, 0.5f}));
  ExpectNear(sphere.center, {1, 2, 3});
  ExpectNear(sphere.size, {1, 1, 1});
  const Bounds turned = BoundsOf(Shape(BoxShape{{0, 0, 0}, {2, 4, 2}, Quaternion::Euler(0, 45, 0)}));
  // Turning about y widens x and z from 1 to sqrt(2) and leaves the half height at 2.
  ExpectNear(turned.extents(), {std::sqrt(2.0f), 2, std::sqrt(2.0f)});
  const Bounds lying = BoundsOf(Shape(kLyingCapsule));
  ExpectNear(lying.min(), {-2, -1, -1});
  ExpectNear(lying.max(), {2, 1, 1});
  const Bounds ball =
      BoundsOf(Shape(CapsuleShape{{0, 0, 0}, 1.0f, 1.0f, Vector3::up()}));  // too short: a ball
  // A height of 1 is less than the two radii, so the bounds are those of a ball 2 across, not 1
  // high.
  ExpectNear(ball.size, {2, 2, 2});
}

}  // namespace
}  // namespace Engine
