/*
 * Turns a list of points into a line entry of the render frame and a box around it. Both bounds
 * and AppendTo get their points from WorldPoints, so they agree on where the line lies.
 */
#include "platform/rendering/LineRenderer.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

const std::vector<Vector3>& LineRenderer::WorldPoints() {
  // World-space points are returned as they are, without a copy. Otherwise worldPoints_ is
  // refilled on each call, so the returned reference shows the points of the latest call only.
  if (useWorldSpace) return positions;
  const Matrix4x4 model = transform()->localToWorldMatrix();
  worldPoints_.resize(positions.size());
  std::transform(positions.begin(), positions.end(), worldPoints_.begin(),
                 [&](Vector3 p) { return model.MultiplyPoint3x4(p); });
  return worldPoints_;
}

Bounds LineRenderer::bounds() {
  const std::vector<Vector3>& points = WorldPoints();
  if (points.empty()) return Bounds(transform()->position(), Vector3::zero());
  // Starts from the first point, since a box begun at the origin would stretch to include it.
  Bounds box(points.front(), Vector3::zero());
  for (const Vector3& p : points) box.Encapsulate(p);
  // Half the wider end on every side: widths 0.1 and 0.3 give a pad of 0.15, and each side of the
  // box grows by 0.3.
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  box.size = box.size + Vector3(pad, pad, pad) * 2;
  return box;
}

void LineRenderer::AppendTo(RenderFrame& frame) {
  const std::vector<Vector3>& points = WorldPoints();
  // A single point makes no segment, so nothing is added.
  if (points.size() < 2) return;
  const MaterialPtr material = sharedMaterial();
  frame.lines.push_back({points, startWidth, endWidth, startColor, endColor, loop, material.get(), layer()});
}

void LineRenderer::Reflect(Reflector& reflector) {
  RenderComponent::Reflect(reflector);
  reflector.Field("positions", positions);
  reflector.Field("useWorldSpace", useWorldSpace);
  reflector.Field("loop", loop);
  reflector.Field("startWidth", startWidth);
  reflector.Field("endWidth", endWidth);
  reflector.Field("startColor", startColor);
  reflector.Field("endColor", endColor);
}

}  // namespace Engine
