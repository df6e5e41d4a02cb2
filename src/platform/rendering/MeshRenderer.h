#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/RenderComponent.h"

namespace Engine {

// Draws its object's MeshFilter mesh with each of its materials, lit by the scene's light and,
// with a light map index, by that map of LightmapSettings.
class MeshRenderer : public RenderComponent {
 public:
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

  Bounds bounds() override;
  // Around the hierarchy's top: the farthest corner of the mesh's box and each level's distance
  // from its parent, carried by the largest scales from there up (a turn lengthens nothing, but
  // for rounding).
  bool reach(Vector3& centre, float& radius) override;
  // Its transform's move stamp and its mesh's own box.
  bool shapeKey(ShapeKey& key) override;
  bool reachOf(const ShapeKey& key, Vector3& centre, float& radius) override;
  void AppendTo(RenderFrame& frame) override;
  void Reflect(Reflector& reflector) override;

 private:
  const Mesh* FindMesh();
  void ReachAround(const Bounds& local, Vector3& centre, float& radius) const;
  Ref<MeshFilter> filter_;
  // The last world box and what it was worked out from: visibility asks every frame, mostly of
  // renderers that have not moved since.
  bool boundsKept_ = false;
  uint32_t boundsStamp_ = 0;
  Bounds boundsLocal_;
  Bounds boundsWorld_;
};

// A world-space box around `local` carried by `model`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& model);

}  // namespace Engine
