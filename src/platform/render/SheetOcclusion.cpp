#include "platform/render/SheetOcclusion.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderQueue.h"

namespace Engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The part of a convex polygon on the side of the line a -> b where `side` * cross > 0 or on it.
std::vector<Vector2> ClipByLine(const std::vector<Vector2>& polygon, Vector2 a, Vector2 b, float side) {
  std::vector<Vector2> kept;
  const auto distance = [&](Vector2 p) { return side * Cross(b - a, p - a); };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const float dp = distance(p), dq = distance(q);
    if (dp >= 0) kept.push_back(p);
    if ((dp < 0) != (dq < 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
  }
  return kept;
}

// The part of a convex polygon (world points) whose depth along the camera's view is at least
// `limit` (`side` 1) or at most (`side` -1): depth is linear in the world, so edges cut straight.
std::vector<Vector3> ClipByDepth(const std::vector<Vector3>& polygon, const RenderCamera& camera, float limit,
                                 float side) {
  std::vector<Vector3> kept;
  const auto distance = [&](Vector3 p) { return side * (camera.WorldToViewportPoint(p).z - limit); };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector3 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const float dp = distance(p), dq = distance(q);
    if (dp >= 0) kept.push_back(p);
    if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
  }
  return kept;
}

}  // namespace

int SheetOcclusion::FlatAxis(const Bounds& bounds) {
  int axis = 0;
  while (axis < 2 && bounds.size[axis] != 0) ++axis;
  return axis;
}

bool SheetOcclusion::FacesCamera(const MeshItem& sheet, const RenderCamera& camera) {
  if (sheet.material->cullMode() != CullMode::Back) return true;
  const Mesh& mesh = *sheet.mesh;
  const std::vector<uint32_t>& indices = mesh.indices();
  const Vector3 a = sheet.model.MultiplyPoint3x4(mesh.vertices()[indices[0]].position);
  const Vector3 b = sheet.model.MultiplyPoint3x4(mesh.vertices()[indices[1]].position);
  const Vector3 c = sheet.model.MultiplyPoint3x4(mesh.vertices()[indices[2]].position);
  // Front faces wind clockwise as seen from their side: the cross product points at the viewer.
  const Vector3 towardsEye = camera.orthographic ? -camera.forward() : camera.eyePosition() - a;
  return Vector3::Dot(Vector3::Cross(b - a, c - a), towardsEye) > 0;
}

float SheetOcclusion::ViewParts::area() const {
  if (whole) return 1;
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += boxes[i].width * boxes[i].height;
  return sum;
}

SheetOcclusion::ViewParts SheetOcclusion::Uncovered(std::span<const Vector2> outline) {
  ViewParts parts;
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area == 0 || outline.size() > parts.boxes.size()) return parts;
  parts.whole = false;
  const float outside = area > 0 ? -1.0f : 1.0f;  // the side of each edge away from the outline
  const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // What the outline leaves of the square lies outside one of its edges at least.
  for (size_t i = 0; i < outline.size(); ++i) {
    if (outline[i] == outline[(i + 1) % outline.size()]) continue;  // an edge of no length leaves nothing
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    for (const Vector2& p : ClipByLine(square, outline[i], outline[(i + 1) % outline.size()], outside)) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    if (x1 > x0 && y1 > y0) parts.boxes[parts.count++] = {x0, y0, x1 - x0, y1 - y0};
  }
  // Boxes that add up to the view save nothing.
  if (parts.area() >= 1) parts = ViewParts();
  return parts;
}

SheetOcclusion::ViewParts SheetOcclusion::Overlap(const ViewParts& a, const ViewParts& b) {
  if (a.whole) return b;
  if (b.whole) return a;
  ViewParts both;
  both.whole = false;
  for (int i = 0; i < a.count; ++i)
    for (int k = 0; k < b.count; ++k) {
      const float x0 = std::max(a.boxes[i].xMin(), b.boxes[k].xMin());
      const float y0 = std::max(a.boxes[i].yMin(), b.boxes[k].yMin());
      const float x1 = std::min(a.boxes[i].xMax(), b.boxes[k].xMax());
      const float y1 = std::min(a.boxes[i].yMax(), b.boxes[k].yMax());
      if (x1 <= x0 || y1 <= y0) continue;
      if (both.count == static_cast<int>(both.boxes.size())) return a.area() <= b.area() ? a : b;
      both.boxes[both.count++] = {x0, y0, x1 - x0, y1 - y0};
    }
  return both;
}

void SheetOcclusion::Find(const std::vector<MeshItem>& meshes, const RenderCamera& camera,
                          const Matrix4x4& viewProjection) {
  sheets_.clear();
  for (const MeshItem& item : meshes) {
    if (item.mesh == nullptr || item.material == nullptr || item.material->isTransparent()) continue;
    if (!item.mesh->isFlatSheet() || !camera.Sees(item.layer) || !FacesCamera(item, camera)) continue;
    if (!RenderQueue::IsVisible(item, viewProjection)) continue;
    const Bounds& bounds = item.mesh->bounds();
    const int flat = FlatAxis(bounds), a = (flat + 1) % 3, b = (flat + 2) % 3;
    Sheet sheet;
    if (RenderQueue::FillsView(item, camera)) {
      sheet.uncovered.whole = false;
    } else {
      // Its outline on screen, of the part of it between the near and the far plane: a ground
      // reaching behind the camera or past the far plane still hides what lies behind that part.
      std::vector<Vector3> corners;
      const Vector3 lo = bounds.min(), hi = bounds.max();
      for (int k = 0; k < 4; ++k) {
        Vector3 corner = bounds.center;
        corner[a] = (k == 1 || k == 2) ? hi[a] : lo[a];
        corner[b] = k >= 2 ? hi[b] : lo[b];
        corners.push_back(item.model.MultiplyPoint3x4(corner));
      }
      corners = ClipByDepth(corners, camera, camera.nearClipPlane, 1);
      corners = ClipByDepth(corners, camera, camera.farClipPlane * 0.999f, -1);
      if (corners.size() < 3) continue;
      std::vector<Vector2> outline;
      for (const Vector3& corner : corners) {
        const Vector3 viewport = camera.WorldToViewportPoint(corner);
        outline.push_back({viewport.x, viewport.y});
      }
      sheet.uncovered = Uncovered(outline);
      if (sheet.uncovered.whole) continue;
    }
    Vector3 inPlaneA, inPlaneB;
    inPlaneA[a] = 1;
    inPlaneB[b] = 1;
    sheet.point = item.model.MultiplyPoint3x4(bounds.center);
    // Across the sheet's two directions as the model carries them, whatever its scale.
    sheet.normal =
        Vector3::Cross(item.model.MultiplyVector(inPlaneA), item.model.MultiplyVector(inPlaneB)).normalized();
    const Vector3 towardsEye = camera.orthographic ? -camera.forward() : camera.eyePosition() - sheet.point;
    if (Vector3::Dot(sheet.normal, towardsEye) < 0) sheet.normal = -sheet.normal;
    sheets_.push_back(sheet);
  }
}

SheetOcclusion::ViewParts SheetOcclusion::FarParts() const {
  ViewParts parts;
  for (const Sheet& sheet : sheets_) parts = Overlap(parts, sheet.uncovered);
  return parts;
}

SheetOcclusion::Result SheetOcclusion::Test(const MeshItem& item) const {
  // Anything touching a sheet's plane (a decal on the ground, the sheet itself) is not behind it.
  constexpr float kMargin = 1e-3f;
  Result result;
  if (sheets_.empty()) return result;
  const Bounds& bounds = item.mesh->bounds();
  const Vector3 centre = item.model.MultiplyPoint3x4(bounds.center);
  const Vector3 extents = bounds.extents();
  for (const Sheet& sheet : sheets_) {
    float reach = 0;
    for (int axis = 0; axis < 3; ++axis) {
      Vector3 along;
      along[axis] = extents[axis];
      reach += std::fabs(Vector3::Dot(sheet.normal, item.model.MultiplyVector(along)));
    }
    if (Vector3::Dot(sheet.normal, centre - sheet.point) + reach >= -kMargin) continue;
    if (sheet.uncovered.count == 0) return {true, {}};
    // Each sheet's boxes hold all that can show of the item: the smallest of them will do.
    if (sheet.uncovered.area() < result.parts.area()) result.parts = sheet.uncovered;
  }
  return result;
}

}  // namespace Engine
