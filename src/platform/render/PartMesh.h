#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/Mesh.h"

namespace Engine {

enum class PartKind { Box, Prism, Sphere, Dome, Torus };

// One solid of a model made of parts, placed in the model's space. `size` is its full extent before
// it is turned: a box; a prism of `sides` (a cylinder, or a cone once its top narrows to nothing); a
// low-poly sphere of `sides` segments; a half sphere standing on its flat base; a torus lying flat
// (`size.y` its tube's thickness, across as much as it is high). The top face (+y) of a box or prism is scaled by `taper` and
// moved by `shear` (x, z, in model units), which makes wedges, blades, horns and frusta. `color`
// picks a cell of the material's palette; `mirror` adds a copy mirrored across x = 0 (pairs of
// shoulders, horns, boots).
struct PartShape {
  PartKind kind = PartKind::Box;
  Vector3 size{1, 1, 1};
  Vector3 position;
  Vector3 rotation;  // euler degrees
  int sides = 6;
  Vector2 taper{1, 1};
  Vector2 shear{0, 0};
  int color = 0;
  bool mirror = false;
};

// Builds flat-shaded meshes from parts: every face takes its own normal, the crisp low-poly look,
// and every vertex the texture coordinate of its part's palette cell, so one material with a
// palette texture colours all the parts of a model and a skin changes them all by changing it.
class PartMesh {
 public:
  static constexpr int kPaletteCells = 16;

  // The middle of palette cell `index` (clamped to the cells there are) in a 16 x 1 palette.
  static Vector2 PaletteUv(int index);
  static std::shared_ptr<Mesh> Build(const std::vector<PartShape>& shapes, std::string name = "Parts");
  // A byte-for-byte key of the shapes: equal parts give equal keys, so one mesh can serve them all.
  static std::string Key(const std::vector<PartShape>& shapes);
};

}  // namespace Engine
