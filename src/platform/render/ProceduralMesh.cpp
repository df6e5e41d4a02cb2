/*
 * Builds the primitive shapes by filling a Builder with vertices and triangles, which its Build
 * method winds and turns into a Mesh. Round shapes come mostly from Revolve, which turns a profile
 * about the Y axis, with Disc closing flat ends. Winding is derived from the normals, so shape
 * code may list triangles in either direction but must give normals that point outwards. Shared
 * keeps one prebuilt mesh per primitive, and FlatShaded rebuilds an existing mesh with separate
 * vertices for each triangle.
 */
#include "platform/render/ProceduralMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Builder {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // The corners must follow the outline, in either direction, because the quad is split along a-c.
  void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // Winds every triangle clockwise as seen from the side its normals point to, whatever order the
  // shape was built in.
  void Orient() {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const MeshVertex& a = vertices[indices[i]];
      const MeshVertex& b = vertices[indices[i + 1]];
      const MeshVertex& c = vertices[indices[i + 2]];
      // For a front face this product points the same way as the normals. In Plane the first edges
      // run along +x and +x+z, whose product points down against an up normal, so the last two
      // indices are swapped. A collapsed triangle gives zero and stays as it is.
      const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
      if (Vector3::Dot(face, a.normal + b.normal + c.normal) < 0) std::swap(indices[i + 1], indices[i + 2]);
    }
  }

  // Moves both lists into the mesh, so a builder serves for one Build only.
  std::shared_ptr<Mesh> Build(const char* name) {
    Orient();
    return std::make_shared<Mesh>(name, std::move(vertices), std::move(indices));
  }
};

// A point of a profile turned about the Y axis: radius, height, the normal in the (radius, y)
// plane and the v texture coordinate.
struct ProfilePoint {
  float radius, y, normalRadius, normalY, v;
};

// Lays down one column of profile points per angle and joins neighbouring columns with quads.
// Consecutive profile points become bands, so the profile must be listed in order along the
// outline. A cylinder side with 2 points and 20 segments takes 42 vertices and 40 triangles.
void Revolve(Builder& builder, const std::vector<ProfilePoint>& profile, int segments) {
  const uint32_t first = static_cast<uint32_t>(builder.vertices.size());
  const uint32_t perColumn = static_cast<uint32_t>(profile.size());
  // The extra last column lies where the first one does but has u = 1 instead of 0; sharing the
  // first would squeeze the whole texture backwards into the last segment.
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / segments;
    const float angle = u * 2.0f * Mathf::PI;
    const float c = std::cos(angle), s = std::sin(angle);
    for (const ProfilePoint& p : profile) {
      const Vector3 normal = Vector3(p.normalRadius * c, p.normalY, p.normalRadius * s).normalized();
      builder.Add({p.radius * c, p.y, p.radius * s}, normal, {u, p.v});
    }
  }
  for (int i = 0; i < segments; ++i)
    for (uint32_t j = 0; j + 1 < perColumn; ++j) {
      // a + 1 is the next profile point and b the same point one column on: with 2 points per
      // column, i = 1 and j = 0 give first + 2 and first + 4.
      const uint32_t a = first + i * perColumn + j, b = a + perColumn;
      builder.QuadFace(a, b, b + 1, a + 1);
    }
}

// The cap has its own rim vertices, since its normals point along Y while those of the side it
// meets point outwards; sharing them would smooth the hard edge. The texture coordinates cut a
// circle out of the middle of the texture.
void Disc(Builder& builder, float y, float radius, float normalY, int segments) {
  const uint32_t centre = builder.Add({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(builder.vertices.size());
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * Mathf::PI * i / segments;
    const float c = std::cos(angle), s = std::sin(angle);
    builder.Add({radius * c, y, radius * s}, {0, normalY, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
  }
  for (int i = 0; i < segments; ++i) builder.Triangle(centre, first + i, first + i + 1);
}

// Latitude rings of a hemisphere cap, from its equator towards the pole.
void AddCapProfile(std::vector<ProfilePoint>& profile, float radius, float centreY, float sign, int rings,
                   float vEquator, float vPole, bool includeEquator) {
  // Without the equator the cap starts one ring up, for a profile that already ends with that
  // point.
  for (int k = includeEquator ? 0 : 1; k <= rings; ++k) {
    const float theta = 0.5f * Mathf::PI * k / rings;
    const float r = std::cos(theta), y = std::sin(theta) * sign;
    profile.push_back({radius * r, centreY + radius * y, r, y,
                       Mathf::LerpUnclamped(vEquator, vPole, static_cast<float>(k) / rings)});
  }
}

}  // namespace

const MeshPtr& ProceduralMesh::Shared(PrimitiveType type) {
  // The round ones carry a coarse copy for where they show small.
  const auto withLowDetail = [](std::shared_ptr<Mesh> mesh, MeshPtr coarse) {
    mesh->SetLowDetail(std::move(coarse));
    return mesh;
  };
  // Built in full on the first call and kept from then on, so the returned reference stays valid.
  // The entries are looked up by enum value and must stay in the order of PrimitiveType; a new
  // type needs its mesh at the matching place.
  static const std::array<MeshPtr, 8> shared = {
      Plane(),
      Box(),
      withLowDetail(Cylinder(), Cylinder(0.5f, 2, 8)),
      withLowDetail(Capsule(), Capsule(0.5f, 2, 8, 2)),
      withLowDetail(Sphere(), Sphere(0.5f, 8, 5)),
      withLowDetail(Cone(), Cone(0.5f, 1, 8)),
      Ring(),
      Quad()};
  return shared[static_cast<size_t>(type)];
}

std::shared_ptr<Mesh> ProceduralMesh::FlatShadedWithLowDetail(const Mesh& mesh) {
  std::shared_ptr<Mesh> flat = FlatShaded(mesh);
  if (mesh.lowDetail() != nullptr) flat->SetLowDetail(FlatShaded(*mesh.lowDetail()));
  return flat;
}

std::shared_ptr<Mesh> ProceduralMesh::Plane(float width, float depth, int segments) {
  // At least one segment, as the count is a divisor below.
  segments = std::max(segments, 1);
  Builder builder;
  for (int j = 0; j <= segments; ++j)
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / segments, v = static_cast<float>(j) / segments;
      builder.Add({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::up(), {u, v});
    }
  // Vertices lie in rows along x, so adding row moves one step in z. The default 10 segments give
  // rows of 11, 121 vertices in all.
  const uint32_t row = segments + 1;
  for (int j = 0; j < segments; ++j)
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = j * row + i;
      builder.QuadFace(a, a + 1, a + row + 1, a + row);
    }
  return builder.Build("Plane");
}

std::shared_ptr<Mesh> ProceduralMesh::Quad(float width, float height) {
  Builder builder;
  const Vector3 normal = Vector3::back();
  // Seen from the -Z side, u runs left to right and v upwards, so a texture is not mirrored.
  const uint32_t a = builder.Add({-width / 2, -height / 2, 0}, normal, {0, 0});
  const uint32_t b = builder.Add({width / 2, -height / 2, 0}, normal, {1, 0});
  const uint32_t c = builder.Add({width / 2, height / 2, 0}, normal, {1, 1});
  const uint32_t d = builder.Add({-width / 2, height / 2, 0}, normal, {0, 1});
  builder.QuadFace(a, b, c, d);
  return builder.Build("Quad");
}

// Each face has four vertices of its own, 24 in all, so normals are not shared across the edges.
std::shared_ptr<Mesh> ProceduralMesh::Box(Vector3 size) {
  Builder builder;
  const Vector3 half = size * 0.5f;
  const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(),    Vector3::up(),
                                          Vector3::down(),  Vector3::forward(), Vector3::back()};
  for (const Vector3& n : normals) {
    // Two axes across the face, so that the four corners are n ± t1 ± t2.
    const Vector3 t1 = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
    // t1 was chosen perpendicular to n; a parallel one would make this product zero and collapse
    // the face. For n = right, t1 is up and t2 forward, so corner(-1, -1) of a unit box is (0.5,
    // -0.5, -0.5).
    const Vector3 t2 = Vector3::Cross(n, t1);
    auto corner = [&](float s1, float s2) { return Vector3::Scale(n + t1 * s1 + t2 * s2, half); };
    const uint32_t a = builder.Add(corner(-1, -1), n, {0, 0});
    const uint32_t b = builder.Add(corner(1, -1), n, {1, 0});
    const uint32_t c = builder.Add(corner(1, 1), n, {1, 1});
    const uint32_t d = builder.Add(corner(-1, 1), n, {0, 1});
    builder.QuadFace(a, b, c, d);
  }
  return builder.Build("Box");
}

std::shared_ptr<Mesh> ProceduralMesh::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  // A single ring would join pole to pole with no width; two put a ring on the equator.
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= rings; ++k) {
    const float theta = Mathf::PI * k / rings - 0.5f * Mathf::PI;
    // On a unit circle the point is also its own normal, so r and y serve as both.
    const float r = std::cos(theta), y = std::sin(theta);
    profile.push_back({radius * r, radius * y, r, y, static_cast<float>(k) / rings});
  }
  Builder builder;
  Revolve(builder, profile, segments);
  return builder.Build("Sphere");
}

std::shared_ptr<Mesh> ProceduralMesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder builder;
  Revolve(builder, {{radius, -height / 2, 1, 0, 0}, {radius, height / 2, 1, 0, 1}}, segments);
  Disc(builder, height / 2, radius, 1, segments);
  Disc(builder, -height / 2, radius, -1, segments);
  return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> ProceduralMesh::Capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  // Half the length between the caps, as height includes them: height 2 and radius 0.5 give 0.5. A
  // height below the diameter gives 0, leaving a sphere that is taller than asked for.
  const float straight = std::max(height - 2 * radius, 0.0f) / 2;
  std::vector<ProfilePoint> bottom, profile;
  AddCapProfile(bottom, radius, -straight, -1, capRings, 0.25f, 0, true);
  // The lower cap is made from equator to pole, then reversed so that the profile climbs steadily
  // from the bottom pole. Both caps keep their equator, and the band between the two is the
  // straight side, with v from 0.25 to 0.75.
  profile.assign(bottom.rbegin(), bottom.rend());
  AddCapProfile(profile, radius, straight, 1, capRings, 0.75f, 1, true);
  Builder builder;
  Revolve(builder, profile, segments);
  return builder.Build("Capsule");
}

std::shared_ptr<Mesh> ProceduralMesh::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  // The side runs along (-radius, height) in the (radius, y) plane, and (height, radius) is
  // perpendicular to it: the default cone gets about (0.89, 0.45).
  const Vector2 slant = Vector2(height, radius).normalized();
  Builder builder;
  // The tip is repeated in each column with that column's normal, so one triangle of each side
  // quad has no area.
  Revolve(builder, {{radius, -height / 2, slant.x, slant.y, 0}, {0, height / 2, slant.x, slant.y, 1}},
          segments);
  Disc(builder, -height / 2, radius, -1, segments);
  return builder.Build("Cone");
}

std::shared_ptr<Mesh> ProceduralMesh::Ring(float innerRadius, float outerRadius, int segments) {
  segments = std::max(segments, 3);
  Builder builder;
  // Maps the outer edge to the border of the texture; the floor avoids dividing by zero. With the
  // default radii the scale is 1, so the inner edge at angle 0 has u = 0.9.
  const float uvScale = 0.5f / std::max(outerRadius, 1e-6f);
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2.0f * Mathf::PI * i / segments;
    const float c = std::cos(angle), s = std::sin(angle);
    for (const float r : {innerRadius, outerRadius})
      builder.Add({r * c, 0, r * s}, Vector3::up(), {0.5f + r * c * uvScale, 0.5f + r * s * uvScale});
  }
  for (int i = 0; i < segments; ++i) {
    // Inner vertices have even indices and outer ones odd, so a + 2 is the next inner vertex.
    const uint32_t a = 2 * i;
    builder.QuadFace(a, a + 2, a + 3, a + 1);
  }
  return builder.Build("Ring");
}

// Takes three vertices per triangle, so a default box grows from 24 to 36. Texture coordinates and
// the name are kept.
std::shared_ptr<Mesh> ProceduralMesh::FlatShaded(const Mesh& mesh) {
  Builder builder;
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex& a = vertices[indices[i]];
    const MeshVertex& b = vertices[indices[i + 1]];
    const MeshVertex& c = vertices[indices[i + 2]];
    Vector3 normal = Vector3::Cross(b.position - a.position, c.position - a.position).normalized();
    if (normal.sqrMagnitude() == 0) continue;  // a triangle collapsed at a pole
    // The source normals decide which side is outside, and Orient then winds the triangle to
    // match.
    if (Vector3::Dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
    const uint32_t first = builder.Add(a.position, normal, a.uv);
    builder.Add(b.position, normal, b.uv);
    builder.Add(c.position, normal, c.uv);
    builder.Triangle(first, first + 1, first + 2);
  }
  return builder.Build(mesh.name().c_str());
}

}  // namespace Engine
