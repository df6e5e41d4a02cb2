#pragma once

#include <vector>

#include "platform/rendering/LineRenderer.h"

namespace Engine {

// A ribbon behind a moving object: while enabled it keeps the object's world positions of the last
// `time` seconds and draws them as a line; switched off it forgets them, so a trail starts afresh.
class TrailRenderer : public LineRenderer {
 public:
  float time = 0.3f;
  float minVertexDistance = 0.05f;

  void Update() override;
  void OnDisable() override;
  void Reflect(Reflector& reflector) override;

 private:
  struct Point {
    Vector3 position;
    float born = 0;
  };
  std::vector<Point> points_;
};

}  // namespace Engine
