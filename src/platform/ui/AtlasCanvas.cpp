/*
 * A small software painter that draws antialiased shapes and text into a float RGBA buffer and
 * exports it as an 8-bit image. Each shape scans its bounding box, works out how much of each
 * pixel it covers, and hands that to Blend, which clips to the canvas and composites over what is
 * there, so later calls paint on top. Colours are stored without being multiplied by alpha. Row 0
 * is the top row until ToImage flips it.
 */
#include "platform/ui/AtlasCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/text/TextLayout.h"
#include "platform/text/TextQuads.h"

namespace Engine {
namespace {

// Signed distance from a point to a rounded rectangle; negative inside.
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  // Folds the point into one quadrant and measures from the centre of the corner circle. `r` must
  // not exceed half of either side; the callers limit it.
  const float cx = x + w * 0.5f, cy = y + h * 0.5f;
  const float qx = std::abs(px - cx) - (w * 0.5f - r), qy = std::abs(py - cy) - (h * 0.5f - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Starts fully transparent. Widening before the multiplication keeps the size from overflowing int
// on large canvases.
AtlasCanvas::AtlasCanvas(int width, int height)
    : pixels_(static_cast<size_t>(width) * height * 4, 0.0f), width_(width), height_(height) {}

// Source-over for colours not multiplied by alpha. On an empty pixel the colour comes out
// unchanged with alpha `a`; half-covering white over opaque black gives 0.5 grey with alpha 1.
// Coverage outside 0 to 1 is allowed, so callers can pass raw distances.
void AtlasCanvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  const float a = std::clamp(coverage, 0.0f, 1.0f) * color.a;
  const float outA = a + p[3] * (1 - a);
  // Nothing visible results, and dividing by outA would be a division by zero.
  if (outA <= 0) return;
  for (int c = 0; c < 3; ++c) {
    const float src = c == 0 ? color.r : c == 1 ? color.g : color.b;
    p[c] = (src * a + p[c] * p[3] * (1 - a)) / outA;
  }
  p[3] = outA;
}

void AtlasCanvas::RoundedRect(float x, float y, float w, float h, float radius, Color top, Color bottom) {
  const float r = std::min({radius, w * 0.5f, h * 0.5f});
  // One pixel of margin on each side catches the soft edge; Blend drops what falls outside the
  // canvas.
  for (int py = static_cast<int>(y) - 1; py <= static_cast<int>(y + h) + 1; ++py) {
    const Color color = Mix(top, bottom, std::clamp((py + 0.5f - y) / std::max(1.0f, h), 0.0f, 1.0f));
    for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x + w) + 1; ++px) {
      const float d = RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, r);
      // A pixel whose centre lies on the edge gets half coverage, and the edge fades over one
      // pixel.
      Blend(px, py, color, 0.5f - d);
    }
  }
}

void AtlasCanvas::RoundedFrame(float x, float y, float w, float h, float radius, float thickness, Color color) {
  const float r = std::min({radius, w * 0.5f, h * 0.5f});
  for (int py = static_cast<int>(y) - 1; py <= static_cast<int>(y + h) + 1; ++py) {
    for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x + w) + 1; ++px) {
      const float d = RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, r);
      // Limits the band from both sides. With thickness 2, d = -1 gives 1.5 and is full, while d =
      // -3 gives -0.5 and stays empty, so the frame lies inside the rectangle.
      const float coverage = std::min(0.5f - d, d + thickness + 0.5f);
      Blend(px, py, color, coverage);
    }
  }
}

void AtlasCanvas::Disc(float cx, float cy, float radius, Color inner, Color outer) {
  for (int py = static_cast<int>(cy - radius) - 1; py <= static_cast<int>(cy + radius) + 1; ++py) {
    for (int px = static_cast<int>(cx - radius) - 1; px <= static_cast<int>(cx + radius) + 1; ++px) {
      const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      const float distance = std::sqrt(dx * dx + dy * dy);
      // The colour runs from the centre to the rim, while the coverage fades over the pixel around
      // the radius.
      Blend(px, py, Mix(inner, outer, std::clamp(distance / radius, 0.0f, 1.0f)), radius - distance + 0.5f);
    }
  }
}

void AtlasCanvas::Diamond(float cx, float cy, float rx, float ry, Color top, Color bottom) {
  for (int py = static_cast<int>(cy - ry) - 1; py <= static_cast<int>(cy + ry) + 1; ++py) {
    const Color color = Mix(top, bottom, std::clamp((py - (cy - ry)) / (2 * ry), 0.0f, 1.0f));
    for (int px = static_cast<int>(cx - rx) - 1; px <= static_cast<int>(cx + rx) + 1; ++px) {
      // `d` is 0 at the centre and 1 on the edge. It is a ratio, so the next line scales it by the
      // shorter half-axis to get roughly pixels for the soft edge.
      const float d = std::abs(px + 0.5f - cx) / rx + std::abs(py + 0.5f - cy) / ry;
      Blend(px, py, color, (1 - d) * std::min(rx, ry) + 0.5f);
    }
  }
}

void AtlasCanvas::Polygon(const std::vector<Vector2>& points, Color top, Color bottom) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Vector2& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  constexpr int kSamples = 4;  // a side: 16 samples a pixel
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[i], b = points[j];
      // Even-odd rule: each edge crossed by a ray to the right flips the state, so overlapping
      // parts of an outline can cancel out. The first test also skips horizontal edges, which
      // would divide by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  for (int py = static_cast<int>(std::floor(y0)); py <= static_cast<int>(std::ceil(y1)); ++py) {
    const Color color = Mix(top, bottom, std::clamp((py + 0.5f - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f));
    for (int px = static_cast<int>(std::floor(x0)); px <= static_cast<int>(std::ceil(x1)); ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(px + (sx + 0.5f) / kSamples, py + (sy + 0.5f) / kSamples);
      // The share of samples inside is the coverage: 8 of 16 gives 0.5.
      if (hits > 0) Blend(px, py, color, static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
}

void AtlasCanvas::Line(Vector2 from, Vector2 to, float width, Color color) {
  const float r = width * 0.5f;
  const Vector2 d = to - from;
  // The lower bound avoids dividing by zero when both ends coincide; the line then becomes a round
  // dot.
  const float length2 = std::max(Vector2::Dot(d, d), 1e-6f);
  for (int py = static_cast<int>(std::min(from.y, to.y) - r) - 1; py <= static_cast<int>(std::max(from.y, to.y) + r) + 1; ++py) {
    for (int px = static_cast<int>(std::min(from.x, to.x) - r) - 1; px <= static_cast<int>(std::max(from.x, to.x) + r) + 1; ++px) {
      const Vector2 p{px + 0.5f, py + 0.5f};
      // Position of the nearest point along the line. Clamping it to the ends is what makes the
      // caps round.
      const float t = std::clamp(Vector2::Dot(p - from, d) / length2, 0.0f, 1.0f);
      const float distance = (p - (from + d * t)).magnitude();
      Blend(px, py, color, r - distance + 0.5f);
    }
  }
}

// Reading outside the canvas gives transparent black.
Color AtlasCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void AtlasCanvas::Text(TextLayout& layout, GlyphAtlas& glyphs, const std::string& text, float cx, float cy,
                       float size, Color color, const std::string& font) {
  TextSettings settings;
  settings.font = font;
  settings.fontSize = size;
  // Keeps "#" and "@" as ordinary characters, since only glyph quads are drawn here.
  settings.icons = false;
  const LaidOutText laid = layout.Layout(text, settings);
  const TextQuads quads = BuildGlyphQuads(laid, glyphs);
  // Centres the text on (cx, cy) and rounds to whole pixels.
  const float left = std::round(cx - laid.size.x * 0.5f), top = std::round(cy - laid.size.y * 0.5f);
  const Color shadow{0, 0, 0, 0.45f};
  // The first pass draws the shadow for all glyphs and the second the text, so no shadow falls on
  // a neighbouring letter. The shadow is 1 pixel away up to size 24, and 2 at size 48.
  for (int pass = 0; pass < 2; ++pass) {
    const float offset = pass == 0 ? std::max(1.0f, size / 24) : 0;
    for (const GlyphQuad& quad : quads.glyphs) {
      // The uv rectangle is a fraction of the atlas; multiplying by its size gives the glyph's
      // first pixel back.
      const int gx = static_cast<int>(std::lround(quad.uv.x * glyphs.width()));
      const int gy = static_cast<int>(std::lround(quad.uv.y * glyphs.height()));
      const int gw = static_cast<int>(std::lround(quad.rect.width)), gh = static_cast<int>(std::lround(quad.rect.height));
      for (int row = 0; row < gh; ++row) {
        for (int column = 0; column < gw; ++column) {
          const uint8_t coverage = glyphs.pixels()[static_cast<size_t>(gy + row) * glyphs.width() + gx + column];
          Blend(static_cast<int>(left + quad.rect.x + offset) + column, static_cast<int>(top + quad.rect.y + offset) + row,
                pass == 0 ? shadow : color, coverage / 255.0f);
        }
      }
    }
  }
}

void AtlasCanvas::Greyscale(int x, int y, int w, int h) {
  for (int py = y; py < y + h && py < height_; ++py) {
    for (int px = x; px < x + w && px < width_; ++px) {
      float* p = &pixels_[(static_cast<size_t>(py) * width_ + px) * 4];
      // The weights add up to 1, and the 0.8 darkens the result, so white becomes 0.8. Alpha is
      // left alone.
      const float grey = (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) * 0.8f;
      p[0] = p[1] = p[2] = grey;
    }
  }
}

void AtlasCanvas::Sepia(int x, int y, int w, int h) {
  for (int py = std::max(y, 0); py < y + h && py < height_; ++py) {
    for (int px = std::max(x, 0); px < x + w && px < width_; ++px) {
      float* p = &pixels_[(static_cast<size_t>(py) * width_ + px) * 4];
      const float grey = 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
      // The different factors give the warm tint: white becomes 1.0, 0.9, 0.62 and black 0.08,
      // 0.04, 0. Alpha stays.
      p[0] = std::min(1.0f, grey * 1.07f + 0.08f);
      p[1] = std::min(1.0f, grey * 0.86f + 0.04f);
      p[2] = std::min(1.0f, grey * 0.62f);
    }
  }
}

// Replaces pixels, alpha included, without blending, so transparent source pixels erase what was
// there. Parts outside either canvas are skipped.
void AtlasCanvas::Copy(const AtlasCanvas& source, int sx, int sy, int w, int h, int dx, int dy) {
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) {
      const int fx = sx + column, fy = sy + row, tx = dx + column, ty = dy + row;
      if (fx < 0 || fy < 0 || fx >= source.width_ || fy >= source.height_) continue;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const float* from = &source.pixels_[(static_cast<size_t>(fy) * source.width_ + fx) * 4];
      std::copy(from, from + 4, &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4]);
    }
  }
}

Image AtlasCanvas::ToImage() const {
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
      const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      // The canvas's top row goes to the image's last row: with a height of 64, row 0 lands in row
      // 63. Values are clamped first and rounded, so 0.5 becomes 128.
      image.Set(x, height_ - 1 - y, {byte(p[0]), byte(p[1]), byte(p[2]), byte(p[3])});
    }
  }
  return image;
}

}  // namespace Engine
