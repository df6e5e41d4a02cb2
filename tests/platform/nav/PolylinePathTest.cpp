/*
 * Measures, samples and shortens a chain of points by the distance travelled along it. Most cases
 * use one L-shaped path whose corner lies at distance 3 and whose end lies at 7, so the expected
 * values can be worked out by hand. Distances outside the path are clamped to its ends, and the
 * truncating calls change the path in place.
 */
#include "platform/nav/PolylinePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// An L: 3 along x, then 4 along z; 7 long.
PolylinePath LPath() { return PolylinePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}); }

// Compares height as well, and allows for small float errors from interpolation.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(PolylinePathTest, LengthOfEmptySingleAndChains) {
  // With fewer than two points there is no segment, so the length is 0.
  EXPECT_FLOAT_EQ(PolylinePath().length(), 0.0f);
  EXPECT_FLOAT_EQ(PolylinePath({{1, 2, 3}}).length(), 0.0f);
  EXPECT_FLOAT_EQ(LPath().length(), 7.0f);
}

TEST(PolylinePathTest, PointAtDistance) {
  const struct {
    float distance;
    Vector3 expected;
  } cases[] = {
      {-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3.0f, {3, 0, 0}},
      {5.0f, {3, 0, 2}},  {7.0f, {3, 0, 4}}, {100.0f, {3, 0, 4}},
  };
  // Distance 5 uses up the 3 along x and goes 2 up the second leg, giving (3, 0, 2).
  const PolylinePath path = LPath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    ExpectNear(path.GetPointAtDistance(c.distance), c.expected);
  }
}

TEST(PolylinePathTest, DistanceOfNearestPoint) {
  const struct {
    Vector3 position;
    float expected;
  } cases[] = {
      {{-5, 0, 0}, 0.0f},       // before the start
      {{1, 0, -2}, 1.0f},       // beside the first segment
      {{4, 0, -1}, 3.0f},       // off the outer corner
      {{3.5f, 0, 2}, 5.0f},     // beside the second segment
      {{3, 7, 9}, 7.0f},        // past the end
      {{2.5f, 0, 0.5f}, 2.5f},  // equally near both segments: the earlier one wins
  };
  // For (2.5, 0, 0.5) both legs are 0.5 away, at distances 2.5 and 3.5 along the path; the smaller
  // one is expected.
  const PolylinePath path = LPath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_NEAR(path.GetDistanceAlongPath(c.position), c.expected, 1e-5f);
  }
  ExpectNear(path.GetNearestPoint({3.5f, 0, 2}), {3, 0, 2});
  EXPECT_FLOAT_EQ(PolylinePath({{1, 1, 1}}).GetDistanceAlongPath({9, 9, 9}), 0.0f);
}

TEST(PolylinePathTest, TruncateToLength) {
  const struct {
    float keep;
    size_t points;
    Vector3 end;
    float length;
  } cases[] = {
      {10.0f, 3, {3, 0, 4}, 7.0f}, {7.0f, 3, {3, 0, 4}, 7.0f}, {5.0f, 3, {3, 0, 2}, 5.0f},
      {3.0f, 2, {3, 0, 0}, 3.0f},  {1.0f, 2, {1, 0, 0}, 1.0f}, {0.0f, 1, {0, 0, 0}, 0.0f},
      {-2.0f, 1, {0, 0, 0}, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keep);
    // A fresh path for each case, because truncating alters it.
    PolylinePath path = LPath();
    path.TruncateToLength(c.keep);
    // A cut exactly at the corner, keep = 3, leaves two points and no doubled one; a cut at 5
    // moves the last point to (3, 0, 2). Zero or less still keeps the start.
    EXPECT_EQ(path.pointCount(), c.points);
    ExpectNear(path.endPoint(), c.end);
    EXPECT_NEAR(path.length(), c.length, 1e-5f);
  }
}

TEST(PolylinePathTest, TruncateFromEnd) {
  PolylinePath path = LPath();
  path.TruncateFromEnd(2.0f);
  ExpectNear(path.endPoint(), {3, 0, 2});
  EXPECT_NEAR(path.length(), 5.0f, 1e-5f);
  path.TruncateFromEnd(-1.0f);  // a negative cut keeps everything
  EXPECT_NEAR(path.length(), 5.0f, 1e-5f);
  // Cutting more than the remaining 5 keeps the start point instead of emptying the path.
  path.TruncateFromEnd(50.0f);
  EXPECT_EQ(path.pointCount(), 1u);
  ExpectNear(path.endPoint(), {0, 0, 0});

  PolylinePath unknown = LPath();  // a NaN length (a broken speed value) must not run off the points
  // Comparisons with NaN are false, so a plain range check can let it through. Both calls must
  // treat it as the start of the path.
  ExpectNear(unknown.GetPointAtDistance(std::nanf("")), {0, 0, 0});
  unknown.TruncateToLength(std::nanf(""));
  EXPECT_EQ(unknown.pointCount(), 1u);

  PolylinePath empty;
  empty.TruncateFromEnd(1.0f);
  EXPECT_TRUE(empty.empty());
  // With no points to return, the zero vector stands in.
  ExpectNear(empty.GetPointAtDistance(1.0f), Vector3::zero());
}

}  // namespace
}  // namespace Engine
