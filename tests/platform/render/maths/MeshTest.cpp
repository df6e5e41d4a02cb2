/*
 * Checks that generated shapes have the expected size, winding and normals, and that a mesh drops
 * bad indices and classifies its own geometry. One helper compares vectors axis by axis, the other
 * walks the index list three at a time and compares each triangle's cross product with its
 * normals. The shape tests run both over shared and freshly built meshes. The last tests spoil one
 * triangle or one normal of a good mesh and expect the classification to flip.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/render/ProceduralMesh.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every triangle must wind clockwise seen from where its normals point, and the normals of a closed
// convex shape must point away from its centre.
void ExpectOutwardClockwise(const Mesh& mesh, bool closed) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    const MeshVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    // A collapsed triangle has a cross product near zero and so no direction to compare; the limit
    // is on the squared length.
    if (face.sqrMagnitude() < 1e-12f) continue;
    // The three normals are summed because on a smooth shape they differ from corner to corner. A
    // failed ASSERT leaves this helper only, so the caller goes on to its next shape.
    ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0) << mesh.name() << " triangle " << i / 3;
    if (closed) {
      // Runs from the centre of the bounds to the middle of the triangle; the small negative limit
      // below absorbs rounding.
      const Vector3 centre = (a.position + b.position + c.position) / 3 - mesh.bounds().center;
      ASSERT_GE(Vector3::Dot(face, centre), -1e-5f) << mesh.name() << " triangle " << i / 3;
    }
  }
  for (const MeshVertex& vertex : v) ASSERT_NEAR(vertex.normal.magnitude(), 1, 1e-3f) << mesh.name();
}

}  // namespace

TEST(ProceduralMesh, PrimitivesHaveTheUsualSizesAndFaceOutward) {
  const struct {
    PrimitiveType type;
    Vector3 size;
    bool closed;
  } cases[] = {
      {PrimitiveType::Box, {1, 1, 1}, true},      {PrimitiveType::Sphere, {1, 1, 1}, true},
      {PrimitiveType::Cylinder, {1, 2, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
      {PrimitiveType::Cone, {1, 1, 1}, true},     {PrimitiveType::Plane, {10, 0, 10}, false},
      {PrimitiveType::Quad, {1, 1, 0}, false},    {PrimitiveType::Ring, {1, 0, 1}, false},
  };
  for (const auto& c : cases) {
    // The returned handle is gone after this statement, so the reference relies on the factory
    // keeping the shared mesh alive.
    const Mesh& mesh = *ProceduralMesh::Shared(c.type);
    SCOPED_TRACE(mesh.name());
    ExpectNear(mesh.bounds().size, c.size, 2e-2f);
    ExpectNear(mesh.bounds().center, Vector3::zero(), 1e-3f);
    EXPECT_GT(mesh.triangleCount(), 0u);
    ExpectOutwardClockwise(mesh, c.closed);
  }
}

TEST(ProceduralMesh, SharedMeshesAreBuiltOnce) {
  EXPECT_EQ(ProceduralMesh::Shared(PrimitiveType::Box).get(),
            ProceduralMesh::Shared(PrimitiveType::Box).get());
  EXPECT_NE(ProceduralMesh::Box().get(), ProceduralMesh::Shared(PrimitiveType::Box).get());
}

TEST(ProceduralMesh, FlatFacesAndOpenShapesPointTheRightWay) {
  ExpectNear(ProceduralMesh::Shared(PrimitiveType::Quad)->vertices()[0].normal, Vector3::back());
  ExpectNear(ProceduralMesh::Shared(PrimitiveType::Ring)->vertices()[0].normal, Vector3::up());
  const auto ring = ProceduralMesh::Ring(1, 2, 16);
  for (const MeshVertex& vertex : ring->vertices()) {
    const float r = Vector2(vertex.position.x, vertex.position.z).magnitude();
    EXPECT_TRUE(std::fabs(r - 1) < 1e-4f || std::fabs(r - 2) < 1e-4f);
  }
  // Four segments and two rings of a sphere make an octahedron: eight faces, three vertices each.
  const auto octahedron = ProceduralMesh::FlatShaded(*ProceduralMesh::Sphere(0.5f, 4, 2));
  // A grid of 4 by 2 quads would be 16 triangles, half of them collapsed at the poles; a count of
  // 8 means none of those remain.
  EXPECT_EQ(octahedron->triangleCount(), 8u);
  ExpectOutwardClockwise(*octahedron, true);
}

TEST(Mesh, IndicesPastTheVerticesAreDroppedAndReported) {
  LogCapture log;
  const std::vector<MeshVertex> vertices(3);
  // With three vertices, 0 1 2 is kept and 0 1 7 is dropped for its 7. The trailing 2 1 is no full
  // triangle: it goes too, but is not in the reported count.
  Mesh mesh("Broken", vertices, {0, 1, 2, 0, 1, 7, 2, 1});
  EXPECT_EQ(mesh.indices(), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_TRUE(log.Contains("Broken"));
  EXPECT_TRUE(log.Contains("dropped 1 triangles"));
  const uint64_t version = mesh.version();
  mesh.SetGeometry(vertices, {2, 1, 0});
  EXPECT_GT(mesh.version(), version);
}

TEST(Mesh, OnlyAFilledFlatRectangleIsAFlatSheet) {
  EXPECT_TRUE(ProceduralMesh::Shared(PrimitiveType::Plane)->isFlatSheet());
  EXPECT_TRUE(ProceduralMesh::Shared(PrimitiveType::Quad)->isFlatSheet());
  EXPECT_FALSE(ProceduralMesh::Shared(PrimitiveType::Box)->isFlatSheet());
  EXPECT_FALSE(ProceduralMesh::Shared(PrimitiveType::Ring)->isFlatSheet());

  const auto plane = ProceduralMesh::Plane(4, 4, 2);
  std::vector<uint32_t> holed = plane->indices();
  // Takes away the last triangle; the vertices, and so the bounds, stay those of a full sheet.
  holed.resize(holed.size() - 3);
  EXPECT_FALSE(Mesh("Holed", plane->vertices(), holed).isFlatSheet());
  std::vector<uint32_t> folded = plane->indices();
  // Swapping two corners reverses the first triangle's winding, so it faces away from its
  // neighbours.
  std::swap(folded[1], folded[2]);
  EXPECT_FALSE(Mesh("Folded", plane->vertices(), folded).isFlatSheet());
}

TEST(Mesh, FacetedMeansEveryTriangleHasOneNormal) {
  EXPECT_TRUE(ProceduralMesh::Shared(PrimitiveType::Box)->isFaceted());
  EXPECT_TRUE(ProceduralMesh::Shared(PrimitiveType::Plane)->isFaceted());
  EXPECT_FALSE(ProceduralMesh::Shared(PrimitiveType::Sphere)->isFaceted());
  EXPECT_FALSE(ProceduralMesh::Shared(PrimitiveType::Cylinder)->isFaceted());

  std::vector<MeshVertex> vertices = ProceduralMesh::Shared(PrimitiveType::Box)->vertices();
  // Works while vertex 0 is not on the top face, where adding up would leave the normal as it was.
  vertices[0].normal = (vertices[0].normal + Vector3::up()).normalized();  // one corner rounded off
  EXPECT_FALSE(Mesh("Rounded", vertices, ProceduralMesh::Shared(PrimitiveType::Box)->indices()).isFaceted());
}
