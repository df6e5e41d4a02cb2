#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/PartMesh.h"
#include "platform/render/TextureFactory.h"

using namespace Engine;

namespace {

// Every triangle winds clockwise seen from outside its solid: its cross product and its normal
// point the same way, away from `inside`.
void ExpectOutward(const Mesh& mesh, Vector3 inside) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    const MeshVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(face.sqrMagnitude(), 0) << "triangle " << i / 3 << " collapsed";
    ASSERT_GT(Vector3::Dot(face, a.normal), 0) << "triangle " << i / 3;
    ASSERT_GT(Vector3::Dot(face, (a.position + b.position + c.position) / 3 - inside), 0) << "triangle " << i / 3;
    ASSERT_EQ(a.normal, b.normal);  // one normal a face: the faceted look
  }
}

PartShape Shape(PartKind kind, Vector3 size, int sides = 6) {
  PartShape shape;
  shape.kind = kind;
  shape.size = size;
  shape.sides = sides;
  return shape;
}

}  // namespace

TEST(PartMesh, EveryKindFillsItsSizeAndFacesOutward) {
  const struct {
    PartShape shape;
    Vector3 extent;
  } cases[] = {
      {Shape(PartKind::Box, {2, 1, 0.5f}), {2, 1, 0.5f}},
      {Shape(PartKind::Prism, {1, 2, 1}, 8), {0.924f * 1.0f + 0.0f, 2, 0.924f}},
      {Shape(PartKind::Sphere, {1, 1, 1}, 8), {1, 1, 1}},
      {Shape(PartKind::Dome, {1, 0.5f, 1}, 8), {1, 0.5f, 1}},
      {Shape(PartKind::Torus, {2, 0.2f, 2}, 12), {2, 0.2f, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape.kind));
    const auto mesh = PartMesh::Build({c.shape});
    EXPECT_NEAR(mesh->bounds().size.x, c.extent.x, 0.08f);
    EXPECT_NEAR(mesh->bounds().size.y, c.extent.y, 0.02f);
    EXPECT_NEAR(mesh->bounds().size.z, c.extent.z, 0.08f);
    EXPECT_TRUE(mesh->isFaceted());
    if (c.shape.kind != PartKind::Torus) ExpectOutward(*mesh, mesh->bounds().center);
  }
}

// A cone (a prism whose top narrows to a point) has no collapsed triangles; a sheared blade leans
// its tip; a mirrored pair stands on both sides and still faces outward.
TEST(PartMesh, TaperShearMirrorAndPlacementShapeTheSolid) {
  PartShape cone = Shape(PartKind::Prism, {1, 1, 1}, 5);
  cone.taper = {0, 0};
  const auto coneMesh = PartMesh::Build({cone});
  EXPECT_NEAR(coneMesh->bounds().max().y, 0.5f, 1e-4f);
  EXPECT_EQ(coneMesh->triangleCount(), 5u + 3u);  // five sides, and the base's fan

  PartShape blade = Shape(PartKind::Box, {0.2f, 1, 0.05f});
  blade.taper = {0, 1};
  blade.shear = {0.3f, 0};
  const auto bladeMesh = PartMesh::Build({blade});
  EXPECT_NEAR(bladeMesh->bounds().max().x, 0.3f, 1e-4f);

  PartShape horn = Shape(PartKind::Box, {0.2f, 0.2f, 0.2f});
  horn.position = {0.5f, 1, 0};
  horn.rotation = {0, 0, 90};
  horn.mirror = true;
  const auto pair = PartMesh::Build({horn});
  EXPECT_EQ(pair->triangleCount(), 24u);
  EXPECT_NEAR(pair->bounds().min().x, -0.6f, 1e-4f);
  EXPECT_NEAR(pair->bounds().max().x, 0.6f, 1e-4f);
  for (const float side : {-1.0f, 1.0f}) {
    PartShape one = horn;
    one.mirror = false;
    one.position.x *= side;
    ExpectOutward(*PartMesh::Build({one}), one.position);
  }
  const auto& v = pair->vertices();
  for (size_t i = 0; i < pair->indices().size(); i += 3) {
    const MeshVertex& a = v[pair->indices()[i]];
    const Vector3 centre{a.position.x < 0 ? -0.5f : 0.5f, 1, 0};
    const MeshVertex &b = v[pair->indices()[i + 1]], &c = v[pair->indices()[i + 2]];
    ASSERT_GT(Vector3::Dot(Vector3::Cross(b.position - a.position, c.position - a.position),
                           (a.position + b.position + c.position) / 3 - centre),
              0);
  }
}

TEST(PartMesh, PartsTakeTheirPaletteCellAndEqualPartsGiveEqualKeys) {
  PartShape head = Shape(PartKind::Sphere, {0.5f, 0.5f, 0.5f}, 6);
  head.color = 3;
  PartShape body = Shape(PartKind::Box, {1, 1, 1});
  body.color = 40;  // past the cells: the last one
  const auto mesh = PartMesh::Build({head, body});
  const Vector2 headUv = PartMesh::PaletteUv(3), lastUv = PartMesh::PaletteUv(15);
  EXPECT_NEAR(headUv.x, 3.5f / 16, 1e-6f);
  size_t onHead = 0, onLast = 0;
  for (const MeshVertex& vertex : mesh->vertices()) {
    onHead += vertex.uv == headUv;
    onLast += vertex.uv == lastUv;
  }
  EXPECT_EQ(onHead + onLast, mesh->vertices().size());
  EXPECT_EQ(onLast, 24u);  // six faces, each of four corners shared by its two triangles

  EXPECT_EQ(PartMesh::Key({head, body}), PartMesh::Key({head, body}));
  PartShape moved = body;
  moved.position.y = 0.01f;
  EXPECT_NE(PartMesh::Key({head, body}), PartMesh::Key({head, moved}));

  // The palette: one cell a colour, short palettes padded with their last colour.
  const auto palette = TextureFactory::Palette({Color::red(), Color::blue()});
  ASSERT_EQ(palette->width(), PartMesh::kPaletteCells);
  EXPECT_EQ(palette->GetPixel(0, 0), Color::red());
  EXPECT_EQ(palette->GetPixel(1, 0), Color::blue());
  EXPECT_EQ(palette->GetPixel(15, 0), Color::blue());
  EXPECT_EQ(palette->filterMode, FilterMode::Point);
}
