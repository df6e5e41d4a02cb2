/*
 * Turns a list of points into a solid band, emitting one coloured quad for each pair of
 * neighbouring points that differ.
 */
#include "menus/NGMapPathLine.h"

#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/ui/UIDrawList.h"

void NGMapPathLine::Reflect(Engine::Reflector& r) {
  UIWidget::Reflect(r);
  r.Field("thickness", thickness);
}

void NGMapPathLine::OnFill(Engine::UIDrawList& list) {
  const Engine::Color tint{color().r, color().g, color().b, 1};
  for (size_t i = 1; i < positions.size(); ++i) {
    const Engine::Vector2 a{positions[i - 1].x, positions[i - 1].y}, b{positions[i].x, positions[i].y};
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and the divisions below would then be by zero.
    if (length <= 0) continue;
    // From (0,0) to (10,0) at thickness 10 this is (0,5).
    const float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    Engine::UIQuad quad;
    quad.corners = {Engine::Vector2{a.x - nx, a.y - ny}, Engine::Vector2{a.x + nx, a.y + ny},
                    Engine::Vector2{b.x + nx, b.y + ny}, Engine::Vector2{b.x - nx, b.y - ny}};
    quad.colors = {tint, tint, tint, tint};
    list.quads.push_back(quad);
  }
}
