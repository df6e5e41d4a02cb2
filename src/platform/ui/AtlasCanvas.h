#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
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
  // Text centred on (cx, cy) at `size` pixels, with a dark shadow for legibility on any colour.
  void Text(TextLayout& layout, GlyphAtlas& glyphs, const std::string& text, float cx, float cy, float size,
            Color color, const std::string& font = "LatinBold");
  // The same picture in grey, for the "_grey" and "b" variants.
  void Greyscale(int x, int y, int w, int h);
  void Copy(const AtlasCanvas& source, int sx, int sy, int w, int h, int dx, int dy);

  // Rows bottom up, as Image holds them.
  Image ToImage() const;

 private:
  void Blend(int x, int y, Color color, float coverage);
  std::vector<float> pixels_;  // straight RGBA, top row first
  int width_, height_;
};

}  // namespace Engine
