/*
 * Turns lines, particles and quads into plain triangles on the CPU. Each item becomes
 * four-cornered pieces, and AppendTwoTriangles writes every piece as six vertices at the end of
 * the caller's vector. Lines and particles are turned towards the camera passed in, so their
 * vertices hold for that camera only, while quads keep their given corners.
 */
#include "platform/render/DynamicGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

namespace {

DynamicVertex Vertex(Vector3 position, Vector2 uv, Color color) {
  // Clamping comes first, so colours brighter than 1 stop at 255 instead of wrapping round; 0.5
  // becomes 127.5 and rounds to 128.
  auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f)); };
  return {position, uv, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
}

void AppendTwoTriangles(std::vector<DynamicVertex>& out, const DynamicVertex& a, const DynamicVertex& b,
                        const DynamicVertex& c, const DynamicVertex& d) {
  // The corners must go round the piece in order, since both triangles share the diagonal from a
  // to c.
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The direction a polyline runs at point i: the mean of its neighbouring segments.
Vector3 TangentAt(const std::vector<Vector3>& points, size_t i) {
  Vector3 tangent;
  // An end point has one neighbouring segment and takes its direction; normalising each segment
  // first keeps a long one from outweighing a short one.
  if (i > 0) tangent += (points[i] - points[i - 1]).normalized();
  if (i + 1 < points.size()) tangent += (points[i + 1] - points[i]).normalized();
  return tangent.normalized();
}

}  // namespace

uint32_t DynamicGeometry::AppendLine(const LineItem& line, const RenderCamera& camera,
                                     std::vector<DynamicVertex>& vertices) {
  if (line.points.size() < 2) return 0;
  std::vector<Vector3> points;
  points.reserve(line.points.size() + 1);
  points.insert(points.end(), line.points.begin(), line.points.end());
  if (line.loop) points.push_back(line.points.front());
  std::vector<float> along(points.size(), 0.0f);
  for (size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + Vector3::Distance(points[i], points[i - 1]);
  // The floor avoids dividing by zero when all points coincide; t is then 0 everywhere, which
  // gives the start's width and colour.
  const float total = std::max(along.back(), 1e-6f);
  const Vector3 eye = camera.eyePosition();

  std::vector<DynamicVertex> left, right;
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = along[i] / total;
    const Vector3 tangent = TangentAt(points, i);
    // An orthographic camera looks along the same direction everywhere, so the eye's position
    // plays no part.
    const Vector3 toCamera = camera.orthographic ? -camera.forward() : (eye - points[i]).normalized();
    Vector3 side = Vector3::Cross(tangent, toCamera).normalized();
    // A line running straight at the camera has no sideways direction of its own, so the camera's
    // right is used to keep its width.
    if (side.sqrMagnitude() == 0) side = camera.right();
    const float halfWidth = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t) * 0.5f;
    const Color color = Color::Lerp(line.startColor, line.endColor, t);
    left.push_back(Vertex(points[i] - side * halfWidth, {t, 0}, color));
    right.push_back(Vertex(points[i] + side * halfWidth, {t, 1}, color));
  }
  const size_t before = vertices.size();
  for (size_t i = 0; i + 1 < points.size(); ++i)
    AppendTwoTriangles(vertices, left[i], right[i], right[i + 1], left[i + 1]);
  return static_cast<uint32_t>(vertices.size() - before);
}

uint32_t DynamicGeometry::AppendParticles(const ParticleItem& system, const RenderCamera& camera,
                                          std::vector<DynamicVertex>& vertices) {
  const Vector3 right = camera.right(), up = camera.up();
  std::vector<uint32_t> order(system.particles.size());
  // Indices are sorted rather than particles, which leaves the frame's data unchanged for other
  // cameras.
  std::iota(order.begin(), order.end(), 0u);
  const bool blended = system.material != nullptr && system.material->blendMode() == BlendMode::AlphaBlend;
  if (blended) {
    // Alpha blending needs the far particles first; additive light does not care.
    const Vector3 eye = camera.eyePosition(), forward = camera.forward();
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      // Depth is measured along the view direction, not as distance to the eye: a particle 9 ahead
      // is drawn before one 4 ahead.
      return Vector3::Dot(system.particles[a].position - eye, forward) >
             Vector3::Dot(system.particles[b].position - eye, forward);
    });
  }
  const size_t before = vertices.size();
  for (const uint32_t index : order) {
    const Particle& p = system.particles[index];
    const float angle = p.rotation * Mathf::Deg2Rad, half = p.size * 0.5f;
    const float c = std::cos(angle), s = std::sin(angle);
    // The camera's axes are turned by the particle's angle and scaled to half its size, so size 2
    // at angle 0 reaches 1 to each side of the centre.
    const Vector3 axisX = (right * c + up * s) * half, axisY = (up * c - right * s) * half;
    AppendTwoTriangles(vertices, Vertex(p.position - axisX - axisY, {0, 0}, p.color),
                       Vertex(p.position - axisX + axisY, {0, 1}, p.color),
                       Vertex(p.position + axisX + axisY, {1, 1}, p.color),
                       Vertex(p.position + axisX - axisY, {1, 0}, p.color));
  }
  return static_cast<uint32_t>(vertices.size() - before);
}

uint32_t DynamicGeometry::AppendQuad(const QuadItem& quad, std::vector<DynamicVertex>& vertices) {
  AppendTwoTriangles(vertices, Vertex(quad.corners[0], quad.uvs[0], quad.colors[0]),
                     Vertex(quad.corners[1], quad.uvs[1], quad.colors[1]),
                     Vertex(quad.corners[2], quad.uvs[2], quad.colors[2]),
                     Vertex(quad.corners[3], quad.uvs[3], quad.colors[3]));
  return 6;
}

}  // namespace Engine
