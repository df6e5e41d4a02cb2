/*
 * Keeps a running distance for each point, so that lookups by distance are binary searches, while
 * lookups by position scan the segments for the nearest spot. Whatever changes the points must
 * call RebuildDistances afterwards, because the lookups rely on both arrays matching.
 */
#include "platform/nav/PolylinePath.h"

#include <algorithm>

namespace Engine {

PolylinePath::PolylinePath(std::vector<Vector3> points) : points_(std::move(points)) { RebuildDistances(); }

void PolylinePath::RebuildDistances() {
  distances_.assign(points_.size(), 0.0f);
  for (size_t i = 1; i < points_.size(); ++i)
    distances_[i] = distances_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
}

// Needs at least one point, and two before the returned segment has an end; callers check this
// first.
PolylinePath::Projection PolylinePath::ProjectOnto(Vector3 position) const {
  Projection best{0, 0.0f};
  float bestSqr = (position - points_.front()).sqrMagnitude();
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i], ab = points_[i + 1] - a;
    const float lengthSqr = ab.sqrMagnitude();
    // Coinciding points make a segment of length 0, where the division would give NaN.
    const float t = lengthSqr > 0.0f ? Mathf::Clamp01(Vector3::Dot(position - a, ab) / lengthSqr) : 0.0f;
    const float sqr = (position - (a + ab * t)).sqrMagnitude();
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = {i, t};
    }
  }
  return best;
}

float PolylinePath::GetDistanceAlongPath(Vector3 position) const {
  if (points_.size() < 2) return 0.0f;
  const Projection p = ProjectOnto(position);
  return distances_[p.segment] + (distances_[p.segment + 1] - distances_[p.segment]) * p.t;
}

Vector3 PolylinePath::GetNearestPoint(Vector3 position) const {
  if (points_.size() < 2) return startPoint();
  const Projection p = ProjectOnto(position);
  return Vector3::LerpUnclamped(points_[p.segment], points_[p.segment + 1], p.t);
}

Vector3 PolylinePath::GetPointAtDistance(float distance) const {
  if (empty()) return Vector3::zero();
  if (!(distance > 0.0f)) return points_.front();  // also a NaN distance
  if (distance >= length()) return points_.back();
  // First point strictly beyond `distance`; the segment before it holds the answer.
  const size_t next = std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
  const float segmentLength = distances_[next] - distances_[next - 1];
  // With distances 0, 3, 7 and a request for 4, `next` is 2 and t is (4 - 3) / 4 = 0.25.
  const float t = segmentLength > 0.0f ? (distance - distances_[next - 1]) / segmentLength : 0.0f;
  return Vector3::LerpUnclamped(points_[next - 1], points_[next], t);
}

void PolylinePath::TruncateToLength(float keep) {
  if (empty() || keep >= length()) return;
  if (!(keep > 0.0f)) {
    points_.resize(1);
    RebuildDistances();
    return;
  }
  const Vector3 cut = GetPointAtDistance(keep);
  // Only points strictly before `keep` stay. With distances 0, 3, 7, a keep of 4 leaves two points
  // and appends the cut; a keep of 3 leaves one, and the cut restores the second.
  const size_t kept = std::lower_bound(distances_.begin(), distances_.end(), keep) - distances_.begin();
  points_.resize(kept);
  if (points_.back() != cut) points_.push_back(cut);
  RebuildDistances();
}

// A negative distance counts as 0 and changes nothing; one longer than the path leaves only the
// start point.
void PolylinePath::TruncateFromEnd(float distance) { TruncateToLength(length() - std::max(distance, 0.0f)); }

}  // namespace Engine
