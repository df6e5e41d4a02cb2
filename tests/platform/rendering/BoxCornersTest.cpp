/*
 * Checks that BoxCorners and TransformBounds give, byte for byte, what multiplying the corners of
 * a box by its matrix one at a time gives. One loop walks a table of boxes and matrices, compares
 * both the four-component and the 3x4 result per corner, then grows a box from the same products
 * and compares that. The comparison is memcmp rather than ==, so a zero of the wrong sign fails as
 * well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/Matrix4x4.h"
#include "platform/rendering/BoxCorners.h"
#include "platform/rendering/MeshRenderer.h"

namespace RenderingTest {
namespace {

using Engine::Bounds;
using Engine::BoxCorners;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

// Visibility decides how units turn, so a corner must come out as the full product gives it, to
// the last bit: a box a rounding away from a view's edge is seen or not seen the same either way.
TEST(BoxCornersTest, CornersAndWorldBoxesAreThePlainArithmeticBitForBit) {
  // A projection times a view makes w differ from corner to corner; the cases built with TRS leave
  // it at 1.
  const Matrix4x4 view = Matrix4x4::Perspective(40, 16.0f / 9, 0.3f, 200) *
                         Matrix4x4::View({12.5f, 18, -21.75f}, Quaternion::Euler(52, 17.3f, 0));
  const struct {
    std::string name;
    Bounds box;
    Matrix4x4 matrix;
  } cases[] = {
      {"unit box, identity", Bounds({0, 0, 0}, {1, 1, 1}), Matrix4x4::identity()},
      {"model part, turned and scaled",
       Bounds({0.1f, 0.93f, -0.02f}, {0.47f, 1.86f, 0.33f}),
       Matrix4x4::TRS({-31.2f, 0.5f, 47.9f}, Quaternion::Euler(3, 211.7f, -8), {1.3f, 1.3f, 1.3f})},
      {"flat box, mirrored", Bounds({2, 0, -3}, {4, 0, 6}),
       Matrix4x4::TRS({7, 0, 7}, Quaternion::Euler(0, 45, 0), {-1, 1, 2.5f})},
      {"box on the origin's planes, signed zeros", Bounds({0, 0, 0}, {0, 2, 0}),
       Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {-1, 1, -1})},
      {"box in the view", Bounds({20, 1, 10}, {1.2f, 2.4f, 1.2f}), view},
      {"box far behind the view", Bounds({-300, -4, -900}, {30, 8, 30}), view},
  };
  for (const auto& c : cases) {
    const BoxCorners corners(c.box, c.matrix);
    const Vector3 lo = c.box.min(), hi = c.box.max();
    for (int corner = 0; corner < 8; ++corner) {
      // The corner number is a bit mask: bit 0 picks x, bit 1 y, bit 2 z, a set bit taking the
      // high side. Corner 5, binary 101, is hi.x, lo.y, hi.z, and BoxCorners has to number its
      // corners the same way.
      const Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
      const Vector4 full = c.matrix * Vector4(p, 1);
      const Vector4 clip = corners.Clip(corner);
      const Vector3 point = corners.Point(corner);
      const Vector3 fullPoint = c.matrix.MultiplyPoint3x4(p);
      EXPECT_EQ(std::memcmp(&full, &clip, sizeof full), 0) << c.name << ", corner " << corner;
      EXPECT_EQ(std::memcmp(&fullPoint, &point, sizeof point), 0) << c.name << ", corner " << corner;
    }
    // Starts as a box of no size at corner 0, which is why the loop goes on from 1.
    Bounds plain(c.matrix.MultiplyPoint3x4(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner)
      plain.Encapsulate(c.matrix.MultiplyPoint3x4(
          {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    const Bounds world = Engine::TransformBounds(c.box, c.matrix);
    EXPECT_EQ(std::memcmp(&plain, &world, sizeof world), 0) << c.name;
  }
}

}  // namespace
}  // namespace RenderingTest
