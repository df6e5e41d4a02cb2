#pragma once

#include <string>

#include "platform/base/Vector.h"

namespace Engine {

// Lays a 3D scene drawn at a lower resolution over the whole frame. Each screen pixel takes the
// scene pixel it falls in, one texel fetch and no filtering: on the software rasteriser a filtered
// stretch of the full frame cost about as much as drawing the smaller scene itself.
class SceneStretch {
 public:
  SceneStretch() = default;
  SceneStretch(const SceneStretch&) = delete;
  SceneStretch& operator=(const SceneStretch&) = delete;
  ~SceneStretch();

  // False with the reason in `error` when the program cannot be built.
  bool Build(std::string* error);
  bool built() const { return program_ != 0; }
  // Draws `sceneTexture`, whose filter is the nearest texel, over the bound framebuffer's first
  // `targetSize` pixels, replacing them: no depth, no blending.
  void Draw(unsigned sceneTexture, Vector2Int targetSize) const;

 private:
  unsigned program_ = 0;
  unsigned emptyArray_ = 0;
  int sceneLocation_ = -1;
};

}  // namespace Engine
