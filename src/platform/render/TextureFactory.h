#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Texture.h"

namespace Engine {

// Textures made in code, so the game needs no art files to look finished.
class TextureFactory {
 public:
  // One shared 1 x 1 white texture: what a material without a texture samples.
  static const TexturePtr& White();

  static std::shared_ptr<Texture> Solid(Color color, int size = 4);
  static std::shared_ptr<Texture> Checker(Color a, Color b, int size = 64, int cells = 8);
  // `inner` at the centre fading to `outer` at the rim of the inscribed circle (soft particles,
  // blob shadows, glows).
  static std::shared_ptr<Texture> RadialGradient(Color inner, Color outer, int size = 64,
                                                 float exponent = 1.0f);
  // A soft-edged ring of the given colour on transparency; radii are fractions of the half size.
  static std::shared_ptr<Texture> Ring(Color color, float innerRadius = 0.78f, float outerRadius = 0.95f,
                                       int size = 128);
  // One cell a colour, for models whose parts pick their colours by cell (PartMesh::PaletteUv);
  // missing cells repeat the last colour, so a short palette is a full one.
  static std::shared_ptr<Texture> Palette(const std::vector<Color>& colors, int cells = 16);
  // Two colours blended by fractal value noise; tiles seamlessly (ground, lanes).
  static std::shared_ptr<Texture> Noise(Color dark, Color light, int size = 128, int octaves = 4,
                                        uint32_t seed = 1, float cellsPerSide = 8);

  // `source` `factor` times larger, each pixel what bilinear filtering of `source` shows there (the
  // source's wrap mode followed at its edges), filtered nearest. For a texture only ever seen larger
  // than it is: at about a texel a screen pixel it looks bilinear, and the software rasteriser reads
  // one texel a pixel in place of four.
  static std::shared_ptr<Texture> Magnified(const Texture& source, int factor);

  // Smooth value noise in [0, 1] with `octaves` halving layers, for painting textures in code.
  static float FractalNoise(float x, float y, int octaves, uint32_t seed);
};

}  // namespace Engine
