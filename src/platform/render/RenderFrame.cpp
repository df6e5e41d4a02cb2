/*
 * Builds an axis-aligned GUI quad in one colour from a rectangle and a texture region, leaving
 * clip, blend and screen space at their defaults.
 */
#include "platform/render/RenderFrame.h"

namespace Engine {

QuadItem QuadItem::Rectangle(Rect rect, Color color, const Texture* texture, Rect uv, int layer) {
  QuadItem quad;
  quad.corners = {Vector3(rect.xMin(), rect.yMin(), 0), Vector3(rect.xMin(), rect.yMax(), 0),
                  Vector3(rect.xMax(), rect.yMax(), 0), Vector3(rect.xMax(), rect.yMin(), 0)};
  // Same order as the corners, since the arrays pair up by index.
  quad.uvs = {Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()), Vector2(uv.xMax(), uv.yMax()),
              Vector2(uv.xMax(), uv.yMin())};
  quad.colors = {color, color, color, color};
  quad.texture = texture;
  quad.layer = layer;
  return quad;
}

}  // namespace Engine
