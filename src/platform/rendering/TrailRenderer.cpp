/*
 * Keeps timed points of where the object has been and rebuilds the line's `positions` from them on
 * each Update.
 */
#include "platform/rendering/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

void TrailRenderer::Update() {
  const float now = Time::time();
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  const Vector3 at = transform()->position();
  // Measured from the last point kept, not the last frame, so slow movement adds up: at 0.02 a
  // frame in a straight line and a minimum of 0.05, the third frame adds a point.
  if (points_.empty() || Vector3::Distance(points_.back().position, at) >= minVertexDistance) points_.push_back({at, now});
  useWorldSpace = true;
  positions.clear();
  for (const Point& p : points_) positions.push_back(p.position);
}

void TrailRenderer::OnDisable() {
  LineRenderer::OnDisable();
  points_.clear();
  positions.clear();
}

void TrailRenderer::Reflect(Reflector& reflector) {
  LineRenderer::Reflect(reflector);
  reflector.Field("time", time);
  reflector.Field("minVertexDistance", minVertexDistance);
}

}  // namespace Engine
