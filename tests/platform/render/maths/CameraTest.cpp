/*
 * Checks how a RenderCamera maps points between world, viewport and screen space, mostly against
 * values worked out by hand on a 200 x 100 pixel screen. Screen y runs upwards from the bottom
 * left, and z carries the depth along the view, which is what lets a screen point be turned back
 * into a world point. Rays, shake and layer masks are checked on the same cameras.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderCamera.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 200 x 100 screen with a 90-degree vertical view: at depth d the view is 4d wide and 2d high.
RenderCamera Perspective(Rect rect = {0, 0, 1, 1}) {
  RenderCamera camera;
  camera.fieldOfView = 90;
  camera.screenSize = {200, 100};
  camera.rect = rect;
  return camera;
}

// The size is half the height of the view, so 5 on this 2:1 screen shows 10 units by 20.
RenderCamera Orthographic(float size) {
  RenderCamera camera = Perspective();
  camera.orthographic = true;
  camera.orthographicSize = size;
  return camera;
}

}  // namespace

// Each row is run both ways, so the conversions must undo each other as well as match the table.
// For the turned camera, (11, 2, -7) lies 10 ahead and 10 to the right; the view reaches 20 to the
// right at that depth, so x is 100 + 100 * 10 / 20 = 150.
TEST(RenderCamera, WorldToScreenMatchesHandWorkedPoints) {
  const RenderCamera full = Perspective();
  const RenderCamera quarter = Perspective({0.5f, 0.5f, 0.5f, 0.5f});  // pixels (100, 50) to (200, 100)
  const RenderCamera ortho = Orthographic(5);                          // 20 wide, 10 high
  RenderCamera turned = Perspective();
  turned.position = {1, 2, 3};
  turned.rotation = Quaternion::Euler(0, 90, 0);  // looks along +X, its right is -Z
  const struct {
    const char* what;
    const RenderCamera& camera;
    Vector3 world, screen;
  } cases[] = {
      {"centre", full, {0, 0, 10}, {100, 50, 10}},
      {"top right corner", full, {20, 10, 10}, {200, 100, 10}},
      {"left quarter height", full, {-20, -5, 10}, {0, 25, 10}},
      {"offset viewport centre", quarter, {0, 0, 10}, {150, 75, 10}},
      {"offset viewport corner", quarter, {-20, -10, 10}, {100, 50, 10}},
      {"ortho ignores depth", ortho, {5, 2.5f, 3}, {150, 75, 3}},
      {"ortho far", ortho, {5, 2.5f, 300}, {150, 75, 300}},
      {"turned camera", turned, {11, 2, -7}, {150, 50, 10}},
  };
  for (const auto& c : cases) {
    // ExpectNear reports its own lines, the same for every row; the trace tells which row failed.
    SCOPED_TRACE(c.what);
    ExpectNear(c.camera.WorldToScreenPoint(c.world), c.screen);
    ExpectNear(c.camera.ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST(RenderCamera, ViewportPointsRunAcrossTheCameraRect) {
  const RenderCamera quarter = Perspective({0.5f, 0.5f, 0.5f, 0.5f});
  ExpectNear(quarter.WorldToViewportPoint({20, 10, 10}), {1, 1, 10});
  ExpectNear(quarter.ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, 4});
  // Viewport coordinates are fractions of the camera's rectangle, not of the screen: x = 125 is 25
  // pixels into a rectangle 100 wide that starts at 100, hence 0.25.
  ExpectNear(quarter.ScreenToViewportPoint({125, 62.5f, 1}), {0.25f, 0.25f, 1});
  ExpectNear(quarter.ViewportToScreenPoint({0.25f, 0.25f, 1}), {125, 62.5f, 1});
  EXPECT_EQ(quarter.pixelRect(), Rect(100, 50, 100, 50));
  EXPECT_FLOAT_EQ(quarter.aspect(), 2.0f);
}

TEST(RenderCamera, ProjectionMatrixAgreesWithTheConversions) {
  // Half the width at full height gives a square view, so the two results part in x if just one of
  // them takes its aspect from the whole screen.
  RenderCamera camera = Perspective({0.25f, 0, 0.5f, 1});
  camera.position = {3, 8, -6};
  camera.rotation = Quaternion::Euler(55, 20, 0);
  const Vector3 world{4, 1, 2};
  const Vector3 ndc = camera.viewProjectionMatrix().MultiplyPoint(world);
  const Vector3 viewport = camera.WorldToViewportPoint(world);
  EXPECT_NEAR(viewport.x, ndc.x * 0.5f + 0.5f, 1e-4f);
  EXPECT_NEAR(viewport.y, ndc.y * 0.5f + 0.5f, 1e-4f);
  EXPECT_GT(viewport.z, 0);
}

// A shifted lens moves the picture, not the camera: what lies straight ahead shows off the middle, the
// conversions and the projection agree, and a screen point goes to the world and back.
TEST(RenderCamera, ALensShiftMovesThePictureAtEveryDepth) {
  for (RenderCamera camera : {Perspective(), Orthographic(5)}) {
    // The shift counts in half views: -0.2 moves the centre from 0.5 to 0.5 - 0.1 = 0.4, and 0.3
    // moves it to 0.65.
    camera.lensShift = {-0.2f, 0.3f};
    for (const float depth : {2.0f, 10.0f}) {
      const Vector3 ahead = camera.WorldToViewportPoint({0, 0, depth});
      EXPECT_NEAR(ahead.x, 0.4f, 1e-5f);
      EXPECT_NEAR(ahead.y, 0.65f, 1e-5f);
      const Vector3 world{1.5f, -0.5f, depth};
      const Vector3 viewport = camera.WorldToViewportPoint(world);
      const Vector3 ndc = camera.viewProjectionMatrix().MultiplyPoint(world);
      EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
      EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
      ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    }
  }
}

TEST(RenderCamera, RaysStartOnTheNearPlane) {
  RenderCamera camera = Perspective();
  camera.position = {0, 10, 0};
  camera.rotation = Quaternion::Euler(90, 0, 0);  // straight down
  const Ray centre = camera.ScreenPointToRay({100, 50, 0});
  ExpectNear(centre.origin, {0, 10 - camera.nearClipPlane, 0});
  ExpectNear(centre.direction, Vector3::down());
  // Through the right edge at 45 degrees sideways scaled by the aspect: (2, -1, 0) normalised.
  const Ray edge = camera.ScreenPointToRay({200, 50, 0});
  ExpectNear(edge.direction, Vector3(2, -1, 0).normalized());

  const RenderCamera ortho = Orthographic(5);
  const Ray parallel = ortho.ScreenPointToRay({200, 100, 0});
  // Orthographic rays differ in origin, not direction: the top right corner starts half a view
  // out, at (10, 5).
  ExpectNear(parallel.origin, {10, 5, ortho.nearClipPlane});
  ExpectNear(parallel.direction, Vector3::forward());
}

TEST(RenderCamera, ShakeMovesWhatTheCameraSees) {
  RenderCamera camera = Perspective();
  const Vector3 before = camera.WorldToScreenPoint({0, 0, 10});
  camera.shakeOffset = {1, 0, 0};
  const Vector3 after = camera.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(after.x, before.x - 5, 1e-3f);  // 1 unit at depth 10 is 5 of the 200 pixels
}

TEST(RenderCamera, CullingMaskSelectsLayers) {
  RenderCamera camera;
  EXPECT_TRUE(camera.Sees(0));
  EXPECT_TRUE(camera.Sees(31));
  camera.cullingMask = 1u << 26;
  EXPECT_TRUE(camera.Sees(26));
  EXPECT_FALSE(camera.Sees(0));
  EXPECT_FALSE(camera.Sees(25));
  camera.cullingMask = ~(1u << 26);
  EXPECT_FALSE(camera.Sees(26));
  EXPECT_TRUE(camera.Sees(31));
  // Layers run from 0 to 31, and shifting a 32-bit value by -1 or 32 is undefined in C++. This
  // mask has bits 0 and 31 set, so a shift count that wrapped round would wrongly answer true.
  EXPECT_FALSE(camera.Sees(-1));
  EXPECT_FALSE(camera.Sees(32));
}

// An empty viewport has no aspect ratio and a point in the camera's plane has depth 0, so both
// would divide by zero unguarded. Which finite values come out is left open.
TEST(RenderCamera, DegenerateViewportsStayFinite) {
  RenderCamera camera = Perspective({0.5f, 0.5f, 0, 0});
  camera.screenSize = {0, 0};
  const Vector3 screen = camera.WorldToScreenPoint({1, 1, 0});  // in the camera's own plane
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
  const Vector3 world = camera.ScreenToWorldPoint({3, 3, 5});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}
