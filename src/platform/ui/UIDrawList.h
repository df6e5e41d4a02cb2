#pragma once

#include <array>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/render/Texture.h"

namespace Engine {

// A quad of a widget in the widget's local space, corners bottom-left, top-left, top-right,
// bottom-right (a triangle repeats a corner).
struct UIQuad {
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  std::array<Color, 4> colors{Color::white(), Color::white(), Color::white(), Color::white()};
  const Texture* texture = nullptr;  // null: white
  bool glyphs = false;               // drawn from the shared glyph atlas, whatever `texture` says
};

// What one widget draws this frame.
struct UIDrawList {
  std::vector<UIQuad> quads;

  // An axis-aligned rectangle [x0, x1] x [y0, y1] with uv (x, y bottom-left, width, height).
  void AddRect(float x0, float y0, float x1, float y1, Rect uv, Color color, const Texture* texture) {
    UIQuad quad;
    quad.corners = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
    quad.uvs = {Vector2{uv.x, uv.y}, Vector2{uv.x, uv.yMax()}, Vector2{uv.xMax(), uv.yMax()}, Vector2{uv.xMax(), uv.y}};
    quad.colors = {color, color, color, color};
    quad.texture = texture;
    quads.push_back(quad);
  }
};

}  // namespace Engine
