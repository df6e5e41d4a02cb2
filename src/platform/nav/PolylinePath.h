#pragma once

#include <vector>

#include "platform/base/Vector.h"

namespace Engine {

// A path as a chain of points, measured along its segments. Distances below 0 or past the end
// are clamped to the ends, so a follower can ask freely without checking the length first.
class PolylinePath {
 public:
  PolylinePath() = default;
  explicit PolylinePath(std::vector<Vector3> points);

  const std::vector<Vector3>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  size_t pointCount() const { return points_.size(); }
  Vector3 startPoint() const { return empty() ? Vector3::zero() : points_.front(); }
  Vector3 endPoint() const { return empty() ? Vector3::zero() : points_.back(); }
  float length() const { return empty() ? 0.0f : distances_.back(); }

  // Distance from the start, along the path, of the path point nearest to `position`; on a tie
  // the earlier point wins.
  float GetDistanceAlongPath(Vector3 position) const;
  Vector3 GetNearestPoint(Vector3 position) const;
  Vector3 GetPointAtDistance(float distance) const;

  // Keeps the first `length` of the path.
  void TruncateToLength(float length);
  // Drops the last `distance` of the path (an arrival short of the goal).
  void TruncateFromEnd(float distance);

 private:
  struct Projection {
    size_t segment;
    float t;
  };
  Projection ProjectOnto(Vector3 position) const;
  void RebuildDistances();

  std::vector<Vector3> points_;
  std::vector<float> distances_;  // distance from the start to each point
};

}  // namespace Engine
