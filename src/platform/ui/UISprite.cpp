/*
 * Turns one atlas sprite into quads for the UI draw list. OnFill asks GetAtlasSprite for the
 * source pixels, then hands them to one fill method, which pairs a rectangle from
 * drawingDimensions with matching texture coordinates. The atlas is kept as a name and a cached
 * pointer: setting the name drops the pointer, and atlas() looks it up again on demand. A pixel
 * rectangle, when set, takes the place of the named sprite.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"

namespace Engine {
namespace {

// The point where a ray from the rectangle's centre at `degrees` (0 = right, counter-clockwise)
// leaves the rectangle.
Vector2 BoundaryPoint(const Vector4& d, float degrees) {
  const float radians = degrees * 3.14159265f / 180.0f;
  const float cx = (d.x + d.z) * 0.5f, cy = (d.y + d.w) * 0.5f;
  const float hx = (d.z - d.x) * 0.5f, hy = (d.w - d.y) * 0.5f;
  const float dx = std::cos(radians), dy = std::sin(radians);
  // A direction almost parallel to an axis would divide by nearly zero; the huge distance leaves
  // the choice to the other axis.
  const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e9f;
  const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e9f;
  // The nearer edge is where the ray leaves. In a 200 by 100 box at 45 degrees, tx is about 141
  // and ty about 71, so the point lies on the top edge, 50 right of the centre.
  const float t = std::min(tx, ty);
  return {cx + dx * t, cy + dy * t};
}

}  // namespace

void UISprite::Reflect(Reflector& reflector) {
  UIWidget::Reflect(reflector);
  reflector.Field("atlas", atlasName_);
  reflector.Field("spriteName", spriteName_);
  reflector.Field("type", type);
  reflector.Field("fillDirection", fillDirection);
  reflector.Field("fillAmount", fillAmount_);
  reflector.Field("invert", invert);
  Rect pixels = pixelSprite_ ? Rect(pixelSprite_->x, pixelSprite_->y, pixelSprite_->width, pixelSprite_->height) : Rect();
  reflector.Field("pixelRect", pixels);
  // Must follow the reading of spriteName_, which SetPixelRect copies into the sprite it builds.
  if (reflector.reading()) SetPixelRect(pixels);
  // The cached atlas may belong to the name held before reading; the next atlas() call finds the
  // new one.
  if (reflector.reading()) atlas_.reset();
}

void UISprite::SetAtlasName(const std::string& name) {
  atlasName_ = name;
  atlas_.reset();
}

UIAtlas* UISprite::atlas() const {
  // The lookup waits for first use. While it yields nothing, atlas_ stays null and each later call
  // tries again.
  if (!atlas_ && !atlasName_.empty()) atlas_ = UIAtlas::Find(atlasName_);
  return atlas_.get();
}

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
  // The name is taken before the move, which leaves the parameter empty. A null atlas clears the
  // name too, so atlas() won't look anything up.
  atlasName_ = atlas ? atlas->name() : std::string();
  atlas_ = std::move(atlas);
}

void UISprite::SetPixelRect(Rect pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    pixelSprite_.reset();
    return;
  }
  UISpriteData sprite;
  sprite.name = spriteName_;
  // The casts drop fractions: 10.9 becomes 10.
  sprite.x = static_cast<int>(pixels.x);
  sprite.y = static_cast<int>(pixels.y);
  sprite.width = static_cast<int>(pixels.width);
  sprite.height = static_cast<int>(pixels.height);
  pixelSprite_ = sprite;
}

const UISpriteData* UISprite::GetAtlasSprite() const {
  const UIAtlas* source = atlas();
  // The pointer leads into this widget's own member, so it holds only until the pixel rectangle is
  // set again or cleared.
  if (pixelSprite_ && source != nullptr) return &*pixelSprite_;
  return source != nullptr ? source->GetSprite(spriteName_) : nullptr;
}

void UISprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UISprite::MakePixelPerfect() {
  if (const UISpriteData* sprite = GetAtlasSprite(); sprite != nullptr && type != Type::Sliced) {
    SetDimensions(sprite->width, sprite->height);
  }
}

// Needs a non-null atlas(); OnFill ensures that by stopping when GetAtlasSprite gives null.
Rect UISprite::SpriteUv(const UISpriteData& sprite) const {
  return atlas()->UvRect(static_cast<float>(sprite.x), static_cast<float>(sprite.y),
                         static_cast<float>(sprite.width), static_cast<float>(sprite.height));
}

void UISprite::OnFill(UIDrawList& list) {
  const UISpriteData* sprite = GetAtlasSprite();
  if (sprite == nullptr) return;
  // The widget's own alpha is applied with its parents' when the frame is gathered.
  const Color tint{color_.r, color_.g, color_.b, 1};
  switch (type) {
    case Type::Sliced: return sprite->hasBorder() ? FillSliced(list, *sprite, tint) : FillSimple(list, *sprite, tint);
    case Type::Filled:
      if (fillDirection == FillDirection::Horizontal || fillDirection == FillDirection::Vertical) {
        return FillLinear(list, *sprite, tint);
      }
      return FillRadial(list, *sprite, tint);
    case Type::Simple:
    case Type::Tiled: return FillSimple(list, *sprite, tint);
  }
}

void UISprite::FillSimple(UIDrawList& list, const UISpriteData& sprite, Color color) const {
  const Vector4 d = drawingDimensions();
  list.AddRect(d.x, d.y, d.z, d.w, SpriteUv(sprite), color, atlas()->texture());
}

void UISprite::FillSliced(UIDrawList& list, const UISpriteData& sprite, Color color) const {
  const Vector4 d = drawingDimensions();
  const UIAtlas& source = *atlas();
  // Borders shrink together when the widget is smaller than both of them.
  const float fitX = std::min(1.0f, (d.z - d.x) / std::max(1, sprite.borderLeft + sprite.borderRight));
  // Borders of 20 and 20 on a widget 30 high give 0.75, so each takes 15 and the middle row
  // vanishes. The 1 avoids dividing by zero when both borders are zero.
  const float fitY = std::min(1.0f, (d.w - d.y) / std::max(1, sprite.borderTop + sprite.borderBottom));
  const float xs[4] = {d.x, d.x + sprite.borderLeft * fitX, d.z - sprite.borderRight * fitX, d.z};
  const float ys[4] = {d.y, d.y + sprite.borderBottom * fitY, d.w - sprite.borderTop * fitY, d.w};
  // Pixel columns and rows of the sprite, top-left origin, matched to xs (left to right) and ys (bottom up).
  const float px[4] = {static_cast<float>(sprite.x), static_cast<float>(sprite.x + sprite.borderLeft),
                       static_cast<float>(sprite.x + sprite.width - sprite.borderRight),
                       static_cast<float>(sprite.x + sprite.width)};
  // Runs downward in value because pixel rows count from the top while ys rises: y 10, height 40,
  // bottom border 8 and top border 6 give 50, 42, 16, 10.
  const float py[4] = {static_cast<float>(sprite.y + sprite.height),
                       static_cast<float>(sprite.y + sprite.height - sprite.borderBottom),
                       static_cast<float>(sprite.y + sprite.borderTop), static_cast<float>(sprite.y)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Cells without area, such as those of a zero border, add no quad.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      const Rect uv = source.UvRect(px[column], py[row + 1], px[column + 1] - px[column], py[row] - py[row + 1]);
      list.AddRect(xs[column], ys[row], xs[column + 1], ys[row + 1], uv, color, source.texture());
    }
  }
}

void UISprite::FillLinear(UIDrawList& list, const UISpriteData& sprite, Color color) const {
  if (fillAmount_ <= 0) return;
  Vector4 d = drawingDimensions();
  Rect uv = SpriteUv(sprite);
  if (fillDirection == FillDirection::Horizontal) {
    // Rectangle and texture lose the same share, so the picture is cropped rather than squeezed.
    // At width 200 and amount 0.25 the cut is 150: the left 50 remain, or the right 50 when
    // inverted.
    const float cut = (d.z - d.x) * (1 - fillAmount_), uvCut = uv.width * (1 - fillAmount_);
    if (invert) {
      d.x += cut;
      uv.x += uvCut;
    } else {
      d.z -= cut;
    }
    uv.width -= uvCut;
  } else {
    const float cut = (d.w - d.y) * (1 - fillAmount_), uvCut = uv.height * (1 - fillAmount_);
    if (invert) {
      d.y += cut;
      uv.y += uvCut;
    } else {
      d.w -= cut;
    }
    uv.height -= uvCut;
  }
  list.AddRect(d.x, d.y, d.z, d.w, uv, color, atlas()->texture());
}

void UISprite::FillRadial(UIDrawList& list, const UISpriteData& sprite, Color color) const {
  if (fillAmount_ <= 0) return;
  const Vector4 d = drawingDimensions();
  const Rect uv = SpriteUv(sprite);
  // Maps a point of the widget's rectangle linearly to the sprite's texture area, so the wedge
  // uncovers the picture without distorting it.
  const auto toUv = [&](Vector2 p) {
    return Vector2{uv.x + (p.x - d.x) / (d.z - d.x) * uv.width, uv.y + (p.y - d.y) / (d.w - d.y) * uv.height};
  };
  // Radial90 turns about the bottom-left corner, Radial180 about the bottom edge's middle, Radial360
  // about the centre; `box` is the rectangle centred on that point that the sweep cuts.
  const float w = d.z - d.x, h = d.w - d.y;
  const Vector4 box = fillDirection == FillDirection::Radial360 ? d
                      : fillDirection == FillDirection::Radial180 ? Vector4{d.x, d.y - h, d.z, d.w}
                                                                  : Vector4{d.x - w, d.y - h, d.z, d.w};
  const Vector2 centre{(box.x + box.z) * 0.5f, (box.y + box.w) * 0.5f};
  const float sweep = fillDirection == FillDirection::Radial90 ? 90.0f
                      : fillDirection == FillDirection::Radial180 ? 180.0f : 360.0f;
  const float start = fillDirection == FillDirection::Radial180 ? 180.0f : 90.0f;
  // Clockwise from the top (from the left for Radial180); inverted runs the other way.
  const float span = sweep * fillAmount_ * (invert ? 1.0f : -1.0f);
  std::vector<float> angles{start};
  // The box's corners within the sweep keep the wedge's outline on the rectangle's edges.
  const float cornerAngle = std::atan2(box.w - centre.y, box.z - centre.x) * 180.0f / 3.14159265f;
  // The top right corner's angle mirrored into the other three quarters; a square gives 45, 135,
  // 225 and 315.
  const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  // A sweep can leave the 0..360 range: a full clockwise one runs from 90 to -270, and meets the
  // corner at 315 as -45.
  for (int turn = -1; turn <= 1; ++turn) {
    for (const float corner : corners) {
      const float a = corner + 360.0f * turn;
      // Strict comparisons keep out a corner equal to the start or the end, which would add a
      // triangle without area.
      if ((span < 0 && a < start && a > start + span) || (span > 0 && a > start && a < start + span)) angles.push_back(a);
    }
  }
  angles.push_back(start + span);
  // Corners were added in list order; sorted along the sweep, neighbouring angles bound one
  // triangle. Half of a square's Radial360 gives 90, 45, -45, -90, hence three triangles.
  std::sort(angles.begin(), angles.end(), [span](float a, float b) { return span < 0 ? a > b : a < b; });
  for (size_t i = 1; i < angles.size(); ++i) {
    const Vector2 from = BoundaryPoint(box, angles[i - 1]), to = BoundaryPoint(box, angles[i]);
    UIQuad quad;
    // A triangle as a quad: its last corner repeats.
    quad.corners = {centre, from, to, to};
    for (int c = 0; c < 4; ++c) {
      quad.uvs[c] = toUv(quad.corners[c]);
      quad.colors[c] = color;
    }
    quad.texture = atlas()->texture();
    list.quads.push_back(quad);
  }
}

}  // namespace Engine
