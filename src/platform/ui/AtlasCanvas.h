#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/render/Image.h"

namespace Engine {

class TextLayout;
class GlyphAtlas;

// An RGBA picture with the top-left as origin, for drawing flat art: antialiased rounded
// rectangles with vertical gradients, rings, discs and centred text.
class AtlasCanvas {
 public:
  AtlasCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void RoundedRect(float x, float y, float w, float h, float radius, Color top, Color bottom);
  // An outline `thickness` wide inside the rectangle.
  void RoundedFrame(float x, float y, float w, float h, float radius, float thickness, Color color);
  void Disc(float cx, float cy, float radius, Color inner, Color outer);
  void Diamond(float cx, float cy, float rx, float ry, Color top, Color bottom);
  // A filled outline (even-odd, so a point list that winds back cuts a hole), shaded from `top` at
  // its highest point to `bottom` at its lowest; edges antialiased.
  void Polygon(const std::vector<Vector2>& points, Color top, Color bottom);
  // A stroke of `width` with round ends.
  void Line(Vector2 from, Vector2 to, float width, Color color);
  // Paints one pixel over what is there, `coverage` of the way.
  void Blend(int x, int y, Color color, float coverage);
  Color Pixel(int x, int y) const;
  // Text centred on (cx, cy) at `size` pixels, with a dark shadow for legibility on any colour.
  void Text(TextLayout& layout, GlyphAtlas& glyphs, const std::string& text, float cx, float cy, float size,
            Color color, const std::string& font = "LatinBold");
  // The same picture in grey, for the "_grey" and "b" variants; in sepia brown for the sepia forms.
  void Greyscale(int x, int y, int w, int h);
  void Sepia(int x, int y, int w, int h);
  void Copy(const AtlasCanvas& source, int sx, int sy, int w, int h, int dx, int dy);

  // Rows bottom up, as Image holds them.
  Image ToImage() const;

 private:
  std::vector<float> pixels_;  // straight RGBA, top row first
  int width_, height_;
};

}  // namespace Engine
