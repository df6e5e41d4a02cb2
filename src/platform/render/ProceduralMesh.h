#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace Engine {

enum class PrimitiveType { Plane, Box, Cylinder, Capsule, Sphere, Cone, Ring, Quad };

// Meshes built in code, with normals and UVs. Default sizes follow the usual engine's primitives:
// a 1-unit box, a sphere of diameter 1, cylinder and capsule 2 high and 1 across, a 10 x 10 plane
// facing up, a 1 x 1 quad facing -Z; plus a cone 1 high with its base at y = -0.5 and a flat ring
// on the XZ plane facing up (range and aiming rings), both 1 across.
class ProceduralMesh {
 public:
  // One shared, already-built mesh per primitive.
  static const MeshPtr& Shared(PrimitiveType type);

  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int segments = 10);
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
  static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 20, int rings = 12);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 20);
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 20,
                                       int capRings = 5);
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 20);
  static std::shared_ptr<Mesh> Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 48);

  // A copy with every triangle on its own vertices and face normals: the crisp low-poly look
  // (a sphere of 4 segments and 2 rings becomes an octahedron).
  static std::shared_ptr<Mesh> FlatShaded(const Mesh& mesh);
  // The same, with a flat-shaded copy of the mesh's coarse stand-in where it has one.
  static std::shared_ptr<Mesh> FlatShadedWithLowDetail(const Mesh& mesh);
};

}  // namespace Engine
