#include "platform/render/PartMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"

namespace Engine {

namespace {

// A flat face of a solid in its unit space, and a point inside the solid near it: the face is wound
// so that its front looks away from that point.
struct Face {
  std::vector<Vector3> corners;
  Vector3 inside;
};

using Faces = std::vector<Face>;

// Whether d lies in the plane of a, b, c (or they leave no plane: a side narrowed to a point).
bool Coplanar(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  const Vector3 normal = Vector3::Cross(b - a, c - a);
  const float area = normal.magnitude();
  if (area < 1e-9f) return true;
  return std::fabs(Vector3::Dot(normal, d - a)) / area < 1e-5f;
}

// The sides and caps between a bottom outline at y = -0.5 and the same outline, scaled by `taper`
// and moved by `shear`, at y = +0.5 (outline points in x, z from -0.5 to 0.5).
// `shear` here is in the unit space (the part's shear divided by its size).
void Extrude(const std::vector<Vector2>& outline, Vector2 taper, Vector2 shear, Faces& faces) {
  const size_t n = outline.size();
  std::vector<Vector3> bottom, top;
  for (const Vector2& p : outline) {
    bottom.push_back({p.x, -0.5f, p.y});
    top.push_back({p.x * taper.x + shear.x, 0.5f, p.y * taper.y + shear.y});
  }
  const Vector3 inside{shear.x * 0.5f, 0, shear.y * 0.5f};
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    // A flat side is one face; one whose top narrows unevenly is not flat, and takes two triangles.
    if (Coplanar(bottom[i], bottom[j], top[j], top[i])) {
      faces.push_back({{bottom[i], bottom[j], top[j], top[i]}, inside});
    } else {
      faces.push_back({{bottom[i], bottom[j], top[j]}, inside});
      faces.push_back({{bottom[i], top[j], top[i]}, inside});
    }
  }
  faces.push_back({bottom, inside});
  faces.push_back({top, inside});
}

std::vector<Vector2> Polygon(int sides) {
  std::vector<Vector2> outline;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * Mathf::PI * (i + 0.5f) / sides;
    outline.push_back({0.5f * std::cos(angle), 0.5f * std::sin(angle)});
  }
  return outline;
}

// Latitude rings from `fromLat` to `toLat` (radians), `rings` bands, on a sphere of diameter 1.
void Sphere(int segments, int rings, float fromLat, float toLat, float yOffset, Faces& faces) {
  auto point = [&](int ring, int segment) {
    const float lat = fromLat + (toLat - fromLat) * ring / rings;
    const float lon = 2 * Mathf::PI * segment / segments;
    return Vector3{0.5f * std::cos(lat) * std::cos(lon), 0.5f * std::sin(lat) + yOffset,
                   0.5f * std::cos(lat) * std::sin(lon)};
  };
  const Vector3 inside{0, yOffset, 0};
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      faces.push_back({{point(r, s), point(r, s + 1), point(r + 1, s + 1), point(r + 1, s)}, inside});
}

// Outer diameter 1; the tube is as thick across the ring as it is high (size.y), in unit space a
// fraction of the ring's size.
void Torus(int segments, Vector3 size, Faces& faces) {
  constexpr int kTube = 4;
  const float tubeAcross = std::clamp(0.5f * size.y / std::max({size.x, size.z, 1e-6f}), 0.005f, 0.25f);
  const float ringRadius = 0.5f - tubeAcross;
  auto point = [&](int segment, int tube) {
    const float around = 2 * Mathf::PI * segment / segments;
    const float turn = 2 * Mathf::PI * tube / kTube;
    const float r = ringRadius + tubeAcross * std::cos(turn);
    return Vector3{r * std::cos(around), 0.5f * std::sin(turn), r * std::sin(around)};
  };
  for (int s = 0; s < segments; ++s) {
    const float middle = 2 * Mathf::PI * (s + 0.5f) / segments;
    const Vector3 inside{ringRadius * std::cos(middle), 0, ringRadius * std::sin(middle)};
    for (int t = 0; t < kTube; ++t)
      faces.push_back({{point(s, t), point(s + 1, t), point(s + 1, t + 1), point(s, t + 1)}, inside});
  }
}

Vector2 UnitShear(const PartShape& shape) {
  auto over = [](float shear, float size) { return std::fabs(size) > 1e-6f ? shear / size : 0.0f; };
  return {over(shape.shear.x, shape.size.x), over(shape.shear.y, shape.size.z)};
}

Faces UnitFaces(const PartShape& shape) {
  Faces faces;
  const int sides = std::clamp(shape.sides, 3, 32);
  switch (shape.kind) {
    case PartKind::Box:
      Extrude({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, shape.taper, UnitShear(shape), faces);
      break;
    case PartKind::Prism:
      Extrude(Polygon(sides), shape.taper, UnitShear(shape), faces);
      break;
    case PartKind::Sphere:
      Sphere(sides, std::max(2, sides / 2), -0.5f * Mathf::PI, 0.5f * Mathf::PI, 0, faces);
      break;
    case PartKind::Dome: {
      // The upper half of a sphere of height 2, moved down so that it stands from -0.5 to 0.5.
      Faces half;
      Sphere(sides, std::max(1, sides / 4), 0, 0.5f * Mathf::PI, 0, half);
      std::vector<Vector3> base;
      for (int s = 0; s < sides; ++s) {
        const float lon = 2 * Mathf::PI * s / sides;
        base.push_back({0.5f * std::cos(lon), 0, 0.5f * std::sin(lon)});
      }
      half.push_back({base, {0, 0.1f, 0}});
      for (Face& face : half) {
        for (Vector3& p : face.corners) p.y = p.y * 2 - 0.5f;
        face.inside.y = face.inside.y * 2 - 0.5f;
        faces.push_back(std::move(face));
      }
      break;
    }
    case PartKind::Torus:
      Torus(sides, shape.size, faces);
      break;
  }
  return faces;
}

// The normal of a flat (or nearly flat) polygon, by Newell's sum: the direction its corners wind
// around, as the cross product of its first triangle would give for a convex face.
Vector3 FaceNormal(const std::vector<Vector3>& corners) {
  Vector3 n;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3& a = corners[i];
    const Vector3& b = corners[(i + 1) % corners.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

void AddShape(const PartShape& shape, bool mirrored, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
  const Quaternion turn = Quaternion::Euler(shape.rotation);
  auto place = [&](Vector3 p) {
    Vector3 world = turn * Vector3::Scale(p, shape.size) + shape.position;
    if (mirrored) world.x = -world.x;
    return world;
  };
  const Vector2 uv = PartMesh::PaletteUv(shape.color);
  for (const Face& face : UnitFaces(shape)) {
    std::vector<Vector3> corners;
    for (const Vector3& p : face.corners) {
      const Vector3 at = place(p);
      // A side narrowed to a point repeats a corner.
      if (corners.empty() || (at - corners.back()).sqrMagnitude() > 1e-12f) corners.push_back(at);
    }
    while (corners.size() > 1 && (corners.back() - corners.front()).sqrMagnitude() <= 1e-12f) corners.pop_back();
    if (corners.size() < 3) continue;
    Vector3 normal = FaceNormal(corners);
    if (normal.sqrMagnitude() < 1e-12f) continue;
    Vector3 centre;
    for (const Vector3& p : corners) centre = centre + p;
    centre = centre / static_cast<float>(corners.size());
    // Front faces wind clockwise seen from outside: their normal points away from inside.
    if (Vector3::Dot(normal, centre - place(face.inside)) < 0) {
      std::reverse(corners.begin(), corners.end());
      normal = -normal;
    }
    normal = normal.normalized();
    // The corners of a face are shared by its triangles: a quad is four vertices, not six, which is
    // what the vertex stage pays for.
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (const Vector3& p : corners) vertices.push_back({p, normal, uv});
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
}

template <typename T>
void Append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Vector2 PartMesh::PaletteUv(int index) {
  const int cell = std::clamp(index, 0, kPaletteCells - 1);
  return {(cell + 0.5f) / kPaletteCells, 0.5f};
}

std::shared_ptr<Mesh> PartMesh::Build(const std::vector<PartShape>& shapes, std::string name) {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (const PartShape& shape : shapes) {
    AddShape(shape, false, vertices, indices);
    if (shape.mirror) AddShape(shape, true, vertices, indices);
  }
  return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

std::string PartMesh::Key(const std::vector<PartShape>& shapes) {
  std::string key;
  for (const PartShape& s : shapes) {
    Append(key, static_cast<int>(s.kind));
    for (const float v : {s.size.x, s.size.y, s.size.z, s.position.x, s.position.y, s.position.z, s.rotation.x,
                          s.rotation.y, s.rotation.z, s.taper.x, s.taper.y, s.shear.x, s.shear.y})
      Append(key, v);
    Append(key, s.sides);
    Append(key, s.color);
    Append(key, s.mirror);
  }
  return key;
}

}  // namespace Engine
