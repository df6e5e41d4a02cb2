/*
 * Checks how a frame of meshes, lines, particles and quads becomes draw lists for one camera. The
 * queue tests fill the fixture's frame, call Build and read the results, which name items by their
 * index in the frame; batches are ranges into those index lists. Frame items point at their
 * meshes, materials and line points, so these must outlive Build. Further tests call the static
 * helpers directly: the boxes a ground leaves uncovered, the order and hiding of cameras, and the
 * triangles made for lines and particles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/render/DynamicGeometry.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SheetOcclusion.h"

using namespace Engine;

namespace {

// A camera at the origin looking along +Z, and a frame to fill.
struct QueueFixture : ::testing::Test {
  RenderCamera camera;
  RenderFrame frame;
  RenderQueue queue;
  // Plain pointers are enough here because the shared meshes stay alive in their factory; the
  // materials below are owned by the fixture, since items store just their address.
  const Mesh* box = ProceduralMesh::Shared(PrimitiveType::Box).get();
  const Mesh* sphere = ProceduralMesh::Shared(PrimitiveType::Sphere).get();
  std::shared_ptr<Material> blue = Material::Create("Blue");
  std::shared_ptr<Material> red = Material::Create("Red");
  std::shared_ptr<Material> glass = Material::Create("Glass", ShaderKind::Unlit, BlendMode::AlphaBlend);

  // Returns the item's index in frame.meshes, the number by which the queue's orders refer to it.
  // It holds until the frame is cleared.
  uint32_t Add(const Mesh* mesh, const Material& material, Vector3 position, int layer = 0) {
    frame.meshes.push_back({mesh, &material, Matrix4x4::TRS(position, {}, Vector3::one()), layer});
    return static_cast<uint32_t>(frame.meshes.size() - 1);
  }
};

}  // namespace

TEST_F(QueueFixture, OpaqueItemsBatchByMaterialAndMesh) {
  Add(box, *blue, {0, 0, 5});
  Add(box, *red, {1, 0, 5});
  Add(box, *blue, {2, 0, 5});
  Add(sphere, *blue, {3, 0, 5});
  Add(box, *red, {4, 0, 5});
  queue.Build(frame, camera);
  // The five items make three pairs of material and mesh: blue boxes 0 and 2, red boxes 1 and 4,
  // and the blue sphere 3.
  ASSERT_EQ(queue.opaqueBatches.size(), 3u);
  for (const RenderQueue::Range& batch : queue.opaqueBatches) {
    // Two steps lead to an item: the batch gives positions in opaqueMeshOrder, and that list gives
    // indices into frame.meshes.
    const MeshItem& first = frame.meshes[queue.opaqueMeshOrder[batch.first]];
    for (uint32_t k = batch.first; k < batch.first + batch.count; ++k) {
      EXPECT_EQ(frame.meshes[queue.opaqueMeshOrder[k]].material, first.material);
      EXPECT_EQ(frame.meshes[queue.opaqueMeshOrder[k]].mesh, first.mesh);
    }
  }
  EXPECT_EQ(queue.opaqueMeshOrder.size(), 5u);
}

// Within the opaque queue, batches come nearest first, and so do the instances of each; a later
// queue still comes after, however near.
TEST_F(QueueFixture, OpaqueBatchesAndTheirInstancesDrawFrontToBack) {
  const auto late = Material::Create("Late");
  late->SetRenderQueue(Material::kOpaqueQueue + 450);
  const uint32_t farBlue = Add(box, *blue, {0, 0, 30});
  const uint32_t nearRed = Add(box, *red, {0, 0, 4});
  const uint32_t nearBlue = Add(box, *blue, {0, 0, 8});
  const uint32_t farRed = Add(box, *red, {0, 0, 40});
  const uint32_t lateNear = Add(box, *late, {0, 0, 2});
  queue.Build(frame, camera);
  std::vector<uint32_t> drawn;
  for (const RenderQueue::Range& batch : queue.opaqueBatches)
    for (uint32_t k = batch.first; k < batch.first + batch.count; ++k) drawn.push_back(queue.opaqueMeshOrder[k]);
  EXPECT_EQ(queue.opaqueBatches.size(), 3u);
  // A batch is placed by its nearest instance: red by 4, blue by 8. So the red box at 40 draws
  // before the blue one at 8, as batching wins over strict depth order. The late box is nearest of
  // all at 2, but its queue number puts it last.
  EXPECT_EQ(drawn, (std::vector<uint32_t>{nearRed, farRed, nearBlue, farBlue, lateNear}));
}

// A camera above a ground looking down at it, as the match cameras look at their maps.
TEST_F(QueueFixture, AGroundThatFillsTheViewIsFoundFacingTheCameraAndBeforeTheFarPlane) {
  // From a height of 20 and pitched 55 degrees down, the middle of the view meets the ground 20 /
  // tan 55, about 14 units ahead, near z = 4.
  camera.position = {0, 20, -10};
  camera.rotation = Quaternion::Euler(55, 0, 0);
  camera.farClipPlane = 200;
  const Mesh* plane = ProceduralMesh::Shared(PrimitiveType::Plane).get();
  const auto twoSided = Material::Create("TwoSided");
  twoSided->SetCullMode(CullMode::Off);
  struct Case {
    const char* what;
    Vector3 position;
    Vector3 scale;
    Quaternion rotation;
    const Material* material;
    bool fills;
  };
  // The plane is 10 units wide, so a scale of 20 covers z from -80 to 120, while a scale of 2
  // covers only 10 to 30 and misses the middle of the view near z = 4. Turned over, a one-sided
  // sheet shows its culled back and hides nothing. The last ground lies 420 units below the
  // camera, with the far plane at 200.
  const Case cases[] = {
      {"a wide ground", {0, 0, 20}, {20, 1, 20}, {}, blue.get(), true},
      {"a ground that ends in the view", {0, 0, 20}, {2, 1, 2}, {}, blue.get(), false},
      {"a ground turned upside down", {0, 0, 20}, {20, 1, 20}, Quaternion::Euler(180, 0, 0), blue.get(), false},
      {"a two-sided ground upside down", {0, 0, 20}, {20, 1, 20}, Quaternion::Euler(180, 0, 0), twoSided.get(), true},
      {"a ground above the camera", {0, 40, 20}, {20, 1, 20}, {}, twoSided.get(), false},
      {"a ground past the far plane", {0, -400, 20}, {400, 1, 400}, {}, blue.get(), false},
  };
  for (const Case& c : cases) {
    const MeshItem sheet{plane, c.material, Matrix4x4::TRS(c.position, c.rotation, c.scale)};
    EXPECT_EQ(RenderQueue::FillsView(sheet, camera), c.fills) << c.what;
  }
  const MeshItem bigBox{box, blue.get(), Matrix4x4::TRS({0, 0, 20}, {}, {400, 1, 400})};
  EXPECT_FALSE(RenderQueue::FillsView(bigBox, camera)) << "only a flat sheet is known to fill its outline";

  frame.meshes.push_back({plane, blue.get(), Matrix4x4::TRS({0, 0, 20}, {}, {20, 1, 20})});
  queue.Build(frame, camera);
  // Not whole and no boxes means that nothing shows; whole means that nothing is hidden, and the
  // boxes then play no part.
  EXPECT_FALSE(queue.skyParts.whole);
  EXPECT_EQ(queue.skyParts.count, 0) << "no sky shows past a ground that fills the view";
  twoSided->SetBlendMode(BlendMode::AlphaBlend);
  frame.meshes[0].material = twoSided.get();
  queue.Build(frame, camera);
  EXPECT_TRUE(queue.skyParts.whole) << "a see-through ground hides nothing";
}

// The match's grounds reach behind the camera, and may end before the far plane or past it: the
// sky shows only in the band above where the ground ends on screen, and items behind the ground
// only there too.
TEST_F(QueueFixture, TheSkyAndWhatIsBehindAGroundReachingBehindTheCameraShowOnlyPastItsFarEdge) {
  camera.position = {0, 20, -10};
  camera.rotation = Quaternion::Euler(55, 0, 0);
  camera.farClipPlane = 200;
  const Mesh* plane = ProceduralMesh::Shared(PrimitiveType::Plane).get();
  struct Case {
    const char* what;
    float farEdge;  // of the ground, along z; it starts far behind the camera
    float farClip;
  };
  const Case cases[] = {
      {"the ground ends in the view", 20, 200},
      {"the ground reaches past the far plane", 400, 40},
  };
  for (const Case& c : cases) {
    camera.farClipPlane = c.farClip;
    // The fixture's frame lives through the loop, so without this the second case would still hold
    // the first one's ground.
    frame.meshes.clear();
    const float nearEdge = -60;
    // The ground is placed by its middle and scaled by its length over the plane's 10 units: from
    // -60 to 20 that is a centre of -20 and a scale of 8, from -60 to 400 a centre of 170 and a
    // scale of 46.
    frame.meshes.push_back({plane, blue.get(),
                            Matrix4x4::TRS({0, 0, (nearEdge + c.farEdge) / 2}, {}, {40, 1, (c.farEdge - nearEdge) / 10})});
    const uint32_t behind = Add(box, *red, {0, -5, 10});
    queue.Build(frame, camera);
    ASSERT_FALSE(queue.skyParts.whole) << c.what;
    ASSERT_EQ(queue.skyParts.count, 1) << c.what;
    const Rect& band = queue.skyParts.boxes[0];
    // View coordinates run from 0 to 1 with y upwards. The middle of the view meets the ground
    // near z = 4, inside both limits, so the band starts in the upper half and 0.2 is a loose
    // bound.
    EXPECT_GT(band.yMin(), 0.2f) << c.what;
    EXPECT_NEAR(band.yMax(), 1, 1e-4) << c.what;
    EXPECT_NEAR(band.xMin(), 0, 1e-4) << c.what;
    EXPECT_NEAR(band.xMax(), 1, 1e-4) << c.what;
    // opaqueClips runs parallel to opaqueBatches: entry b is the part of the view in which batch b
    // may show.
    for (size_t b = 0; b < queue.opaqueBatches.size(); ++b)
      if (queue.opaqueMeshOrder[queue.opaqueBatches[b].first] == behind) {
        EXPECT_EQ(queue.opaqueClips[b], queue.skyParts) << c.what << ": the sunk box shows where the sky does";
      }
  }
}

TEST(SheetOcclusionTest, TheOverlapOfTwoSetsOfBoxes) {
  using Parts = SheetOcclusion::ViewParts;
  // Boxes are x, y, width and height in view coordinates. Clearing the flag matters: a default
  // ViewParts stands for the whole view, so parts({}) would otherwise mean everything instead of
  // nothing.
  const auto parts = [](std::vector<Rect> boxes) {
    Parts p;
    p.whole = false;
    for (const Rect& box : boxes) p.boxes[p.count++] = box;
    return p;
  };
  const Parts whole, none = parts({});
  const Parts top = parts({{0, 0.6f, 1, 0.4f}}), left = parts({{0, 0, 0.3f, 1}});
  const Parts bands = parts({{0, 0, 1, 0.2f}, {0, 0.8f, 1, 0.2f}}), columns = parts({{0, 0, 0.1f, 1}, {0.9f, 0, 0.1f, 1}});
  struct Case {
    const char* what;
    Parts a, b, expected;
  };
  // The band covers y from 0.6 to 1 and the column x from 0 to 0.3, so they share a box at 0, 0.6
  // that is 0.3 wide and 0.4 high.
  const Case cases[] = {
      {"the whole view and a band", whole, top, top},
      {"a band and the whole view", top, whole, top},
      {"nothing and a band", none, top, none},
      {"a band and a column", top, left, parts({{0, 0.6f, 0.3f, 0.4f}})},
      {"boxes that do not meet", parts({{0, 0, 0.2f, 0.2f}}), parts({{0.5f, 0.5f, 0.2f, 0.2f}}), none},
      {"two bands and two columns: the four corners", bands, columns,
       parts({{0, 0, 0.1f, 0.2f}, {0.9f, 0, 0.1f, 0.2f}, {0, 0.8f, 0.1f, 0.2f}, {0.9f, 0.8f, 0.1f, 0.2f}})},
  };
  for (const Case& c : cases) {
    const Parts got = SheetOcclusion::Overlap(c.a, c.b);
    ASSERT_EQ(got.whole, c.expected.whole) << c.what;
    ASSERT_EQ(got.count, c.expected.count) << c.what;
    // Boxes are compared by position, so the order counts too: each box of the first set is met
    // with every box of the second before the next one, which puts both lower corners ahead of the
    // upper ones.
    for (int i = 0; i < got.count; ++i) {
      EXPECT_NEAR(got.boxes[i].x, c.expected.boxes[i].x, 1e-5) << c.what;
      EXPECT_NEAR(got.boxes[i].y, c.expected.boxes[i].y, 1e-5) << c.what;
      EXPECT_NEAR(got.boxes[i].width, c.expected.boxes[i].width, 1e-5) << c.what;
      EXPECT_NEAR(got.boxes[i].height, c.expected.boxes[i].height, 1e-5) << c.what;
    }
  }
}

// The match's maps lay their ground over a wider one, and sink units into it as they die.
TEST_F(QueueFixture, ItemsWhollyBehindAGroundThatFillsTheViewAreLeftOut) {
  camera.position = {0, 20, -10};
  camera.rotation = Quaternion::Euler(55, 0, 0);
  camera.farClipPlane = 200;
  const Mesh* plane = ProceduralMesh::Shared(PrimitiveType::Plane).get();
  auto addSheet = [&](Vector3 position, Vector3 scale, const Material& material) {
    frame.meshes.push_back({plane, &material, Matrix4x4::TRS(position, {}, scale)});
    return static_cast<uint32_t>(frame.meshes.size() - 1);
  };
  const uint32_t ground = addSheet({0, 0, 20}, {20, 1, 20}, *blue);
  const uint32_t wider = addSheet({0, -0.05f, 20}, {40, 1, 40}, *red);
  // Lies at the same height as the ground, not below it, so it has to stay.
  const uint32_t decal = addSheet({0, 0, 18}, {1, 1, 1}, *blue);
  // Boxes are one unit high: this one spans 0 to 1 and the next -0.5 to 0.5, so both reach above
  // the ground. The sunk one ends at -0.1 and the glass one at -1.5.
  const uint32_t standing = Add(box, *red, {0, 0.5f, 15});
  const uint32_t halfSunk = Add(box, *red, {2, 0, 15});
  Add(box, *red, {-2, -0.6f, 15});  // sunk below the ground
  Add(box, *glass, {4, -2, 15});    // see-through, and below the ground too
  queue.Build(frame, camera);
  std::vector<uint32_t> drawn = queue.opaqueMeshOrder;
  // Draw order is not the question here, so the indices are sorted to compare the set alone.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<uint32_t>{ground, decal, standing, halfSunk}));
  EXPECT_TRUE(queue.transparent.empty());
  // The wider ground, the sunk box and the glass box; transparent items left out count as well.
  EXPECT_EQ(queue.culled, 3u);

  // The ground ends across the view, short of its top: the wider one shows above that line only.
  frame.meshes[ground].model = Matrix4x4::TRS({0, 0, 5}, {}, {20, 1, 3});
  // The ground now covers z from -10 to 20. Building again on the same queue must replace the
  // earlier results, as the counts at the end of this test show.
  queue.Build(frame, camera);
  bool widerSeen = false;
  for (size_t b = 0; b < queue.opaqueBatches.size(); ++b) {
    const RenderQueue::Range& batch = queue.opaqueBatches[b];
    const SheetOcclusion::ViewParts& clip = queue.opaqueClips[b];
    // A clip holds for its whole batch, so the wider ground must be alone in its own; the others
    // have to stay unclipped.
    if (queue.opaqueMeshOrder[batch.first] != wider) {
      EXPECT_TRUE(clip.whole);
      continue;
    }
    widerSeen = true;
    EXPECT_EQ(batch.count, 1u);
    ASSERT_EQ(clip.count, 1) << "the ground's far edge crosses the view";
    const Rect& band = clip.boxes[0];
    EXPECT_GT(band.yMin(), 0.2f);
    EXPECT_NEAR(band.yMax(), 1, 1e-4);
    EXPECT_NEAR(band.xMin(), 0, 1e-4);
    EXPECT_NEAR(band.xMax(), 1, 1e-4);
  }
  // Without this the loop would also pass if the wider ground had been left out altogether.
  EXPECT_TRUE(widerSeen);

  // Both grounds small in the middle of the view: neither hides anything.
  frame.meshes[ground].model = Matrix4x4::TRS({0, 0, 20}, {}, {0.2f, 1, 0.2f});
  frame.meshes[wider].model = Matrix4x4::TRS({0, -0.05f, 20}, {}, {0.4f, 1, 0.4f});
  queue.Build(frame, camera);
  // All seven items are back: both grounds, the decal and three red boxes here, and the glass box
  // among the transparent ones.
  EXPECT_EQ(queue.opaqueMeshOrder.size(), 6u);
  EXPECT_EQ(queue.transparent.size(), 1u);
  for (const SheetOcclusion::ViewParts& clip : queue.opaqueClips) EXPECT_TRUE(clip.whole);
}

TEST(SheetOcclusionTest, WhatAnOutlineLeavesOfTheViewIsBoxed) {
  struct Case {
    const char* what;
    // Corners in view coordinates, which may lie outside 0 to 1; the cases wind both ways round,
    // and the result must not depend on it.
    std::array<Vector2, 4> outline;
    std::vector<Rect> expected;  // none: covered; the whole view: {0, 0, 1, 1}
  };
  const std::vector<Rect> whole = {{0, 0, 1, 1}};
  // The slanted edge rises from 0.2 at x = -1 to 0.8 at x = 2, so it crosses the view from 0.4 to
  // 0.6. The box starts at the lower value and takes in some covered area too, since a box that is
  // too large merely draws more, while one too small would leave a gap. What surrounds the inner
  // patch is no single band, and the answer is the whole view.
  const Case cases[] = {
      {"over it all", {{Vector2{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}}, {}},
      {"over it all, wound the other way", {{Vector2{-1, -1}, {-1, 2}, {2, 2}, {2, -1}}}, {}},
      {"its lower part", {{Vector2{-1, -1}, {2, -1}, {2, 0.6f}, {-1, 0.6f}}}, {{0, 0.6f, 1, 0.4f}}},
      {"its left half", {{Vector2{-1, -1}, {0.5f, -1}, {0.5f, 2}, {-1, 2}}}, {{0.5f, 0, 0.5f, 1}}},
      {"a slanted edge", {{Vector2{-1, -1}, {2, -1}, {2, 0.8f}, {-1, 0.2f}}}, {{0, 0.4f, 1, 0.6f}}},
      {"a band across the middle", {{Vector2{-1, 0.3f}, {2, 0.3f}, {2, 0.7f}, {-1, 0.7f}}},
       {{0, 0, 1, 0.3f}, {0, 0.7f, 1, 0.3f}}},
      {"a patch inside", {{Vector2{0.4f, 0.4f}, {0.6f, 0.4f}, {0.6f, 0.6f}, {0.4f, 0.6f}}}, whole},
  };
  for (const Case& c : cases) {
    const SheetOcclusion::ViewParts parts = SheetOcclusion::Uncovered(c.outline);
    std::vector<Rect> boxes(parts.boxes.begin(), parts.boxes.begin() + parts.count);
    // The whole view is told by the flag, so it is turned into the unit rectangle of the table
    // before the lists are compared.
    if (parts.whole) boxes = whole;
    ASSERT_EQ(boxes.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_NEAR(boxes[i].x, c.expected[i].x, 1e-5) << c.what;
      EXPECT_NEAR(boxes[i].y, c.expected[i].y, 1e-5) << c.what;
      EXPECT_NEAR(boxes[i].width, c.expected[i].width, 1e-5) << c.what;
      EXPECT_NEAR(boxes[i].height, c.expected[i].height, 1e-5) << c.what;
    }
  }
}

// A mesh with a coarse stand-in draws it where it is only a few pixels across, as a marker on an
// overview map or a unit far down the lane; near, or without one, it draws itself.
TEST_F(QueueFixture, SmallOnScreenMeshesDrawTheirCoarseStandIn) {
  const Mesh* round = ProceduralMesh::Shared(PrimitiveType::Sphere).get();
  ASSERT_NE(round->lowDetail(), nullptr);
  EXPECT_LT(round->lowDetail()->triangleCount(), round->triangleCount() / 3);
  const uint32_t near = Add(round, *blue, {0, 0, 5});
  const uint32_t far = Add(round, *blue, {0, 0, 200});
  const uint32_t farBox = Add(box, *blue, {1, 0, 200});
  queue.Build(frame, camera);
  EXPECT_EQ(queue.drawnMesh(near), round);
  EXPECT_EQ(queue.drawnMesh(far), round->lowDetail());
  EXPECT_EQ(queue.drawnMesh(farBox), box);
  EXPECT_EQ(queue.opaqueBatches.size(), 3u) << "the stand-in draws in a batch of its own";

  camera.orthographic = true;
  camera.orthographicSize = 100;  // an overview: the sphere is a dot
  queue.Build(frame, camera);
  // Without perspective, distance no longer sets the size on screen; the sphere at 5 units is
  // small because the view spans so much.
  EXPECT_EQ(queue.drawnMesh(near), round->lowDetail());
}

TEST_F(QueueFixture, CullingMaskAndViewLeaveItemsOut) {
  camera.cullingMask = ~(1u << 26);
  Add(box, *blue, {0, 0, 5}, 26);                          // GUI layer: not this camera's
  Add(box, *blue, {0, 0, -5});                             // behind the camera
  Add(box, *blue, {0, 0, 2000});                           // past the far plane
  Add(box, *blue, {50, 0, 5});                             // far off to the side
  // The box spans z from -0.3 to 0.7, so some corners are behind the camera, where dividing by
  // depth gives no usable screen position; it must be kept all the same.
  const uint32_t seen = Add(box, *blue, {0.9f, 0, 0.2f});  // straddles the near plane
  queue.Build(frame, camera);
  EXPECT_EQ(queue.opaqueMeshOrder, std::vector<uint32_t>{seen});
  // Three and not four: the item refused by the culling mask is not counted as culled.
  EXPECT_EQ(queue.culled, 3u);
}

// Lines and particle systems out of view are left out; a particle whose centre lies outside but
// whose quad reaches in, and a line crossing the view between two points outside it, are kept.
TEST_F(QueueFixture, EffectsOutOfViewAreLeftOut) {
  // The reaching particle is centred at x = 6 with size 4, so its quad starts at x = 4. The
  // vectors are named variables because the line items merely view their points.
  const std::vector<Particle> aside{{{30, 0, 5}, 1}}, reaching{{{6, 0, 5}, 4}}, behind{{{0, 0, -5}, 1}};
  for (const std::vector<Particle>* system : {&aside, &reaching, &behind}) frame.particles.push_back({*system});
  const std::vector<Vector3> across{{-40, 0, 10}, {40, 0, 10}}, away{{-1, 0, -10}, {1, 0, -10}};
  for (const std::vector<Vector3>* points : {&across, &away}) {
    LineItem line;
    line.points = *points;
    frame.lines.push_back(line);
  }
  queue.Build(frame, camera);
  std::vector<std::pair<RenderQueue::Kind, uint32_t>> drawn;
  // For lines and particles range.first is the index in the frame's own list, not a position in an
  // order list as it is for meshes.
  for (const RenderQueue::TransparentDraw& draw : queue.transparent) drawn.emplace_back(draw.kind, draw.range.first);
  std::sort(drawn.begin(), drawn.end());
  const std::vector<std::pair<RenderQueue::Kind, uint32_t>> expected{{RenderQueue::Kind::Line, 0},
                                                                     {RenderQueue::Kind::Particles, 1}};
  EXPECT_EQ(drawn, expected);
}

TEST_F(QueueFixture, TransparentItemsDrawBackToFrontAfterQueues) {
  const uint32_t near = Add(box, *glass, {0, 0, 3});
  const uint32_t far = Add(box, *glass, {0, 0, 30});
  const auto overlay = Material::Create("Overlay", ShaderKind::Unlit, BlendMode::AlphaBlend);
  overlay->SetRenderQueue(3100);
  const uint32_t overlayFar = Add(box, *overlay, {0, 0, 60});
  const std::vector<Vector3> points = {{-1, 0, 10}, {1, 0, 10}};
  frame.lines.push_back({points});
  queue.Build(frame, camera);
  // The two glass boxes share material and mesh, but the line at depth 10 falls between 30 and 3,
  // so they cannot merge. The overlay is farthest at 60, yet its higher queue number puts it after
  // the rest.
  ASSERT_EQ(queue.transparent.size(), 4u);
  EXPECT_EQ(queue.transparentMeshOrder[queue.transparent[0].range.first], far);
  EXPECT_EQ(queue.transparent[1].kind, RenderQueue::Kind::Line);
  EXPECT_EQ(queue.transparentMeshOrder[queue.transparent[2].range.first], near);
  EXPECT_EQ(queue.transparentMeshOrder[queue.transparent[3].range.first], overlayFar);
}

TEST_F(QueueFixture, NeighbouringTransparentItemsShareABatch) {
  Add(box, *glass, {0, 0, 10});
  Add(box, *glass, {0, 0, 9});
  Add(sphere, *glass, {0, 0, 8});
  queue.Build(frame, camera);
  // Sorted back to front the depths are 10, 9, 8: the two boxes are neighbours and join, and the
  // sphere needs a draw of its own.
  ASSERT_EQ(queue.transparent.size(), 2u);
  EXPECT_EQ(queue.transparent[0].range.count, 2u);
}

TEST_F(QueueFixture, QuadsKeepTheirOrderForTheirLayer) {
  for (int i = 0; i < 4; ++i)
    frame.quads.push_back(
        QuadItem::Rectangle({0, 0, 1, 1}, Color::white(), nullptr, {0, 0, 1, 1}, i % 2 ? 26 : 5));
  camera.cullingMask = 1u << 26;
  queue.Build(frame, camera);
  // Layers alternate 5, 26, 5, 26, and the mask lets only 26 through; the quads left keep the
  // order in which they were added.
  EXPECT_EQ(queue.quads, (std::vector<uint32_t>{1, 3}));
}

TEST(RenderQueueCameras, DrawInAscendingDepthKeepingTies) {
  std::vector<RenderCamera> cameras(4);
  cameras[0].depth = 5;
  cameras[1].depth = -1;
  cameras[2].depth = 5;
  cameras[3].depth = 0;
  // Depths -1 and 0 come first; cameras 0 and 2 tie at 5 and stay in list order.
  EXPECT_EQ(RenderQueue::CameraOrder(cameras), (std::vector<uint32_t>{1, 3, 0, 2}));
}

// A camera that clears to its sky or colour over the whole of an earlier one's rect hides it; one
// that clears only depth, covers less or comes earlier does not.
TEST(RenderQueueCameras, ACameraPaintedOverEntirelyIsNotDrawn) {
  std::vector<RenderCamera> cameras(6);
  cameras[0].depth = 0;  // full screen, sky: hidden by the full-screen sky camera 1
  cameras[1].depth = 1;  // full screen, sky
  cameras[2].depth = 2;  // the minimap's corner, solid colour
  cameras[2].rect = {0.75f, 0.7f, 0.25f, 0.3f};
  cameras[2].clearFlags = CameraClearFlags::SolidColor;
  cameras[3].depth = 3;  // the GUI, depth only: hides nothing
  cameras[3].clearFlags = CameraClearFlags::Depth;
  cameras[4].depth = -1;  // a corner inside camera 2's, beyond the screen's edge: hidden
  cameras[4].rect = {0.8f, 0.8f, 0.5f, 0.5f};
  cameras[5].depth = 4;  // a half-screen solid camera: hides neither full-screen camera
  cameras[5].rect = {0, 0, 0.5f, 1};
  cameras[5].clearFlags = CameraClearFlags::SolidColor;
  EXPECT_EQ(RenderQueue::ShownCameras(cameras), (std::vector<uint32_t>{1, 2, 3, 5}));
  cameras[1].clearFlags = CameraClearFlags::Nothing;
  // Once camera 1 clears nothing, camera 0 shows again. Camera 4 stays out, because cameras 0 and
  // 2 still come later and cover its visible part, x and y from 0.8 to 1.
  EXPECT_EQ(RenderQueue::ShownCameras(cameras), (std::vector<uint32_t>{0, 1, 2, 3, 5}));
}

TEST(DynamicGeometry, LinesTurnTheirWidthTowardsTheCamera) {
  RenderCamera camera;
  camera.position = {0, 10, 0};
  camera.rotation = Quaternion::Euler(90, 0, 0);
  camera.orthographic = true;
  const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
  LineItem line{points, 0.5f, 0.5f, Color::red(), Color::blue()};
  std::vector<DynamicVertex> vertices;
  // Three points make two segments, each a quad of two triangles: 2 x 6 vertices.
  EXPECT_EQ(DynamicGeometry::AppendLine(line, camera, vertices), 12u);
  for (const DynamicVertex& v : vertices)
    EXPECT_NEAR(v.position.y, 0, 1e-5f);  // flat, seen straight from above
  // The first segment runs along x and the camera looks straight down, so the width of 0.5 lies
  // along z, between the first two vertices.
  EXPECT_NEAR(std::fabs(vertices[0].position.z - vertices[1].position.z), 0.5f, 1e-4f);
  EXPECT_EQ(vertices[0].color[0], 255);
  EXPECT_EQ(vertices.back().color[2], 255);
  // A single point has no segment, so nothing is added, though the vector was filled by the call
  // above.
  line.points = std::span<const Vector3>(points.data(), 1);
  EXPECT_EQ(DynamicGeometry::AppendLine(line, camera, vertices), 0u);
}

TEST(DynamicGeometry, ParticlesFaceTheCameraWithTheirSize) {
  RenderCamera camera;
  const std::vector<Particle> particles = {{{0, 0, 5}, 2, Color::white(), 0},
                                           {{0, 0, 9}, 1, Color::white(), 90}};
  const ParticleItem system{particles};
  std::vector<DynamicVertex> vertices;
  ASSERT_EQ(DynamicGeometry::AppendParticles(system, camera, vertices), 12u);
  // The first six vertices are the first particle's quad: size 2 puts its corners 1 unit either
  // side of the centre. It comes first although it is nearer than the one at 9, so the list order
  // is kept, not sorted by depth.
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(vertices[i].position.z, 5, 1e-5f);
    EXPECT_NEAR(std::fabs(vertices[i].position.x), 1, 1e-5f);
  }
}
