#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Engine {

class Reflector;

enum class GeneratedTexture { None, Solid, Checker, Noise, RadialGradient, Ring, Palette };
// How a generated texture is filtered: Own keeps the kind's choice (FilterMode has the others).
// MagnifiedBilinear: the bilinear blend worked out once at twice the size and sampled nearest
// (TextureFactory::Magnified), for a texture the camera only ever sees larger than it is.
enum class TextureFilter { Own, Point, Bilinear, Trilinear, NearestMipBilinear, MagnifiedBilinear };

// A material as a scene file writes it:
//   {"shader": "Lit", "blend": "Opaque", "color": "#3366FF",
//    "texture": "RenderTest/Stripes"}            (content/resources/RenderTest/Stripes.png)
//   {"generated": "Checker", "colorA": ..., "colorB": ..., "textureScale": [4, 4]}
//   {"generated": "Palette", "palette": ["#C04020", "#F0D0A0", ...]}  (the cells of a model's parts)
//   {"generated": "Noise", ..., "filter": "Bilinear"}  (no mip levels: for a texture never drawn
//                                                      smaller than it is, they only cost)
//   {"generated": "Noise", ..., "filter": "MagnifiedBilinear"}  (the same look, a texel a pixel read)
struct MaterialDescription {
  std::string name = "Material";
  ShaderKind shader = ShaderKind::Lit;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  Color color = Color::white();
  Color tintColor{0.5f, 0.5f, 0.5f, 0.5f};
  int renderQueue = -1;  // -1: from the blend mode
  std::string texture;
  GeneratedTexture generated = GeneratedTexture::None;
  TextureFilter filter = TextureFilter::Own;
  Color colorA = Color::white();
  Color colorB = Color::gray();
  std::vector<Color> palette;
  Vector2 textureScale{1, 1};
  Vector2 textureOffset{0, 0};
  bool read = false;  // set when a file named this material

  void Reflect(Reflector& reflector);
};

// Materials made from descriptions: equal descriptions give the same shared material, so every
// renderer of a scene that writes the same material draws in one batch.
class MaterialLibrary {
 public:
  static MaterialPtr Get(const MaterialDescription& description);
  // content/resources/PATH.png, cached; null (logged with the path and the reason) when the path is
  // unsafe, missing or not a PNG.
  static TexturePtr LoadTexture(const std::string& path);
  // Cached by what paints it: equal kinds, colours, palettes and filters give one shared texture.
  static TexturePtr Generate(const MaterialDescription& description);
  // A two-colour texture (every kind but the palette, which needs its cells).
  static TexturePtr Generate(GeneratedTexture kind, Color a, Color b);
  static void Clear();
};

}  // namespace Engine
