#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/rendering/RenderComponent.h"

namespace Engine {

// A polyline through its points that turns its width towards the camera (aim lines, beams, shots).
// Points are in world space, or in the object's space without useWorldSpace. Without a material
// it is drawn unlit and alpha-blended in its colours.
class LineRenderer : public RenderComponent {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
  // Out-of-range indices are ignored (reading gives zero).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start, endColor = end; }

  Bounds bounds() override;
  void AppendTo(RenderFrame& frame) override;
  void Reflect(Reflector& reflector) override;

 private:
  const std::vector<Vector3>& WorldPoints();
  std::vector<Vector3> worldPoints_;
};

}  // namespace Engine
