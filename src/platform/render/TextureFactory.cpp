#include "platform/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Hash01(int x, int y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Value noise on a lattice of `period` cells that wraps, so the texture tiles.
float PeriodicValueNoise(float x, float y, int period, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto corner = [&](int cx, int cy) {
    return Hash01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  const float top = Mathf::LerpUnclamped(corner(x0, y0), corner(x0 + 1, y0), sx);
  const float bottom = Mathf::LerpUnclamped(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), sx);
  return Mathf::LerpUnclamped(top, bottom, sy);
}

// Distance of a pixel centre from the texture centre, in units of the half size.
float RadiusAt(int x, int y, int size) {
  const float half = size * 0.5f;
  const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
  return std::sqrt(dx * dx + dy * dy);
}

std::shared_ptr<Texture> MakeTexture(const char* name, int size) {
  auto texture = std::make_shared<Texture>(name, size, size);
  texture->wrapMode = TextureWrapMode::Clamp;
  return texture;
}

}  // namespace

const TexturePtr& TextureFactory::White() {
  static const TexturePtr white = Solid(Color::white(), 1);
  return white;
}

std::shared_ptr<Texture> TextureFactory::Solid(Color color, int size) {
  auto texture = std::make_shared<Texture>("Solid", size, size);
  // Every filter reads the one colour: the nearest texel spares the rasteriser a filtered read and
  // mip levels for every pixel of an untextured material.
  texture->filterMode = FilterMode::Point;
  texture->Fill(color);
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Palette(const std::vector<Color>& colors, int cells) {
  auto texture = std::make_shared<Texture>("Palette", std::max(cells, 1), 1);
  texture->filterMode = FilterMode::Point;
  texture->wrapMode = TextureWrapMode::Clamp;
  for (int x = 0; x < texture->width(); ++x)
    texture->SetPixel(x, 0, colors.empty() ? Color::white() : colors[std::min<size_t>(x, colors.size() - 1)]);
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Checker(Color a, Color b, int size, int cells) {
  auto texture = std::make_shared<Texture>("Checker", size, size);
  texture->filterMode = FilterMode::Point;
  const int cell = std::max(size / std::max(cells, 1), 1);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, ((x / cell + y / cell) % 2 == 0) ? a : b);
  return texture;
}

std::shared_ptr<Texture> TextureFactory::RadialGradient(Color inner, Color outer, int size, float exponent) {
  auto texture = MakeTexture("RadialGradient", size);
  // Shadows and glows are mostly seen larger than the texture, and the gradient is smooth enough to
  // read sparsely where a particle is smaller: mip levels would only add to the cost of each pixel.
  texture->filterMode = FilterMode::Bilinear;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float t = std::pow(Mathf::Clamp01(RadiusAt(x, y, size)), exponent);
      texture->SetPixel(x, y, Color::Lerp(inner, outer, t));
    }
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Ring(Color color, float innerRadius, float outerRadius, int size) {
  auto texture = MakeTexture("Ring", size);
  const float feather = 2.0f / size * 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float r = RadiusAt(x, y, size);
      const float in = Mathf::SmoothStep(0, 1, (r - innerRadius) / feather + 0.5f);
      const float out = 1.0f - Mathf::SmoothStep(0, 1, (r - outerRadius) / feather + 0.5f);
      // A faint fill inside the ring shows the covered area.
      const float alpha = std::max(in * out, r < innerRadius ? 0.12f * (r / innerRadius) : 0.0f);
      texture->SetPixel(x, y, {color.r, color.g, color.b, color.a * alpha});
    }
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Noise(Color dark, Color light, int size, int octaves, uint32_t seed,
                                               float cellsPerSide) {
  auto texture = std::make_shared<Texture>("Noise", size, size);
  // The grounds' texture, over most of the screen: a full trilinear blend costs a tenth of a frame.
  texture->filterMode = FilterMode::NearestMipBilinear;
  const int basePeriod = std::max(static_cast<int>(cellsPerSide), 1);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float value = 0, amplitude = 0.5f, total = 0;
      int period = basePeriod;
      for (int octave = 0; octave < octaves; ++octave) {
        const float scale = static_cast<float>(period) / size;
        value += amplitude * PeriodicValueNoise(x * scale, y * scale, period, seed + octave * 31u);
        total += amplitude;
        amplitude *= 0.5f;
        period *= 2;
      }
      texture->SetPixel(x, y, Color::Lerp(dark, light, value / total));
    }
  return texture;
}

std::shared_ptr<Texture> TextureFactory::Magnified(const Texture& source, int factor) {
  factor = std::max(factor, 1);
  const int width = source.width(), height = source.height();
  auto texture = std::make_shared<Texture>(source.name(), width * factor, height * factor, source.format());
  texture->wrapMode = source.wrapMode;
  texture->filterMode = FilterMode::Point;
  const bool repeats = source.wrapMode == TextureWrapMode::Repeat;
  const auto texel = [&](int x, int y) {
    if (repeats) return source.GetPixel(((x % width) + width) % width, ((y % height) + height) % height);
    return source.GetPixel(x, y);  // clamps
  };
  for (int y = 0; y < height * factor; ++y)
    for (int x = 0; x < width * factor; ++x) {
      // The new pixel's centre in the source's texels, measured from the first texel's centre.
      const float u = (x + 0.5f) / factor - 0.5f, v = (y + 0.5f) / factor - 0.5f;
      const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
      const float fx = u - x0, fy = v - y0;
      const Color below = Color::Lerp(texel(x0, y0), texel(x0 + 1, y0), fx);
      const Color above = Color::Lerp(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx);
      texture->SetPixel(x, y, Color::Lerp(below, above, fy));
    }
  return texture;
}

float TextureFactory::FractalNoise(float x, float y, int octaves, uint32_t seed) {
  constexpr int kLargePeriod = 1 << 20;  // far beyond any painted area: in effect not periodic
  float value = 0, amplitude = 0.5f, total = 0, frequency = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    value += amplitude * PeriodicValueNoise(x * frequency, y * frequency, kLargePeriod, seed + octave * 31u);
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2;
  }
  return total > 0 ? value / total : 0;
}

}  // namespace Engine
