#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/RenderFrame.h"

namespace Engine {

// What the opaque flat sheets of a frame (the grounds) hide from one camera. A sheet hides, wherever
// it shows on screen, everything wholly behind its plane: an item there draws only outside the
// sheet's outline on screen (a ground laid over a wider one leaves the wider one bands at the
// view's edges), and not at all where a sheet fills the whole view. Depth tests would reject those
// fragments too, but the software rasteriser pays nearly a shaded pixel's cost for each rejected one.
class SheetOcclusion {
 public:
  // Where on screen an item can show: the whole view, or only inside a few boxes (viewport units).
  struct ViewParts {
    bool whole = true;
    int count = 0;
    std::array<Rect, 6> boxes;
    float area() const;
    bool operator==(const ViewParts&) const = default;
  };
  struct Result {
    bool hidden = false;
    ViewParts parts;
  };

  void Find(const std::vector<MeshItem>& meshes, const RenderCamera& camera, const Matrix4x4& viewProjection);
  Result Test(const MeshItem& item) const;
  // Where the far plane (the sky) can show: outside every sheet, so inside the boxes each leaves.
  ViewParts FarParts() const;

  // Whether the sheet's front is towards the camera, or it draws both faces.
  static bool FacesCamera(const MeshItem& sheet, const RenderCamera& camera);
  // The axis a flat sheet's bounds have no size along.
  static int FlatAxis(const Bounds& bounds);
  // Boxes around what of the unit square lies outside the convex `outline` (viewport points, up to
  // six), one for each of its edges that leaves some; none where the outline covers it all.
  static ViewParts Uncovered(std::span<const Vector2> outline);
  // Boxes holding what lies in both `a` and `b`; where more boxes than a ViewParts holds would be
  // needed, the smaller of the two.
  static ViewParts Overlap(const ViewParts& a, const ViewParts& b);

 private:
  struct Sheet {
    Vector3 point, normal;  // the normal towards the camera
    ViewParts uncovered;
  };
  std::vector<Sheet> sheets_;
};

}  // namespace Engine
