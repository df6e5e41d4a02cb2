/*
 * Checks the maths types by known values and round trips: rounding, the bounce curve, rotations,
 * matrices, colours and random numbers. Floating-point results are mostly compared within a
 * tolerance, while seeded random draws must repeat exactly. The random generator is shared static
 * state, so its test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "platform/base/Color.h"
#include "platform/base/Easing.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Random.h"

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(Mathf, RoundsHalfToEven) {
  const struct { float in; int out; } cases[] = {{10.5f, 10}, {11.5f, 12}, {-10.5f, -10}, {-11.5f, -12}, {2.4f, 2}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

// The bounce touches 1 where its arcs meet, falls back to each arc's top between them, and the
// arcs join without a jump.
TEST(BounceCurve, ArcsMeetAtOneAndTopOutInTurn) {
  // Between the touches at 1 the curve dips by 0.25, then 0.0625, then 0.015625, each a quarter of
  // the one before.
  const struct {
    float v, value;
  } points[] = {{0, 0},           {0.25f, 0.47265625f}, {0.363636f, 1},       {0.545454f, 0.75f},
                {0.727272f, 1},   {0.818181f, 0.9375f}, {0.90909f, 1},        {0.9545454f, 0.984375f},
                {1, 1}};
  for (const auto& p : points) EXPECT_NEAR(Engine::BounceCurve(p.v), p.value, 1e-4f) << p.v;
  for (const float joint : {0.363636f, 0.727272f, 0.90909f})
    EXPECT_NEAR(Engine::BounceCurve(joint - 1e-5f), Engine::BounceCurve(joint), 1e-3f) << joint;
}

TEST(Quaternion, YawTurnsForwardToRight) {
  // A yaw of 90 degrees and a look along right must agree, which fixes the turning direction.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(30, 45, 10).eulerAngles(), {30, 45, 10}, 1e-2f);
}

TEST(Matrix4x4, InverseUndoesTransform) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  // The point is scaled, rotated and moved, then brought back, so a wrong order in the inverse
  // shows up.
  ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6});
}

TEST(Color, ParsesHexForms) {
  EXPECT_EQ(Color::FromHex("FF0000"), Color::red());
  // The last two digits are alpha: 0x80 is 128, so 128 / 255.
  EXPECT_EQ(Color::FromHex("#00FF0080")->a, 128 / 255.0f);
  EXPECT_FALSE(Color::FromHex("GG0000").has_value());
  EXPECT_EQ(Color::FromBytes(0x12, 0xAB, 0xEF).ToHex(), "12ABEF");
}

TEST(Random, IntRangeExcludesMaximumAndSeedRepeats) {
  Random::InitState(7);
  bool sawMin = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // Remembers whether 0 was ever drawn, since the bounds checks alone would pass if the minimum
    // never came up.
    sawMin |= v == 0;
  }
  EXPECT_TRUE(sawMin);
  Random::InitState(42);
  const float first = Random::Range(0.0f, 1.0f);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), first);
  // An empty integer range gives its minimum.
  EXPECT_EQ(Random::Range(5, 5), 5);
}
