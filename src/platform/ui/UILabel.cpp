#include "platform/ui/UILabel.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIFontSystem.h"

namespace Engine {
namespace {

Color IconFallbackColor(TextRunKind kind) {
  return kind == TextRunKind::GoldIcon ? Color::FromHex("F3BF19").value_or(Color::yellow()) : Color::FromHex("3FC8F0").value_or(Color::blue());
}

unsigned ChannelByte(float channel) {
  return static_cast<unsigned>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)) & 255u;
}

}  // namespace

void UILabel::Reflect(Reflector& reflector) {
  UIWidget::Reflect(reflector);
  reflector.Field("text", text_);
  reflector.Field("font", font_);
  reflector.Field("fontSize", fontSize_);
  reflector.Field("overflowMethod", overflowMethod.field());
  reflector.Field("alignment", alignment);
  reflector.Field("supportEncoding", supportEncoding);
  reflector.Field("spacingY", spacingY);
  if (reflector.reading()) layoutKept_ = false;
}

void UILabel::SetText(const std::string& text) {
  if (text == text_) return;
  // Only a text that comes or goes decides whether a headless frame settles the label.
  if (text.empty() != text_.empty()) NoteSettleChange();
  text_ = text;
  layoutKept_ = false;
}

void UILabel::SetWidth(int width) {
  UIWidget::SetWidth(width);
  layoutKept_ = false;
}

void UILabel::SetHeight(int height) {
  UIWidget::SetHeight(height);
  layoutKept_ = false;
}

float UILabel::PixelScale() const {
  // Text is rasterised at the size it has on screen, so it stays sharp under the GUI's scale.
  const float scale = std::abs(transform()->lossyScale().y);
  return scale > 1e-4f ? std::round(scale * 1000.0f) / 1000.0f : 1.0f;
}

TextSettings UILabel::MakeSettings(const std::string& font, float scale) const {
  TextSettings settings;
  settings.font = font;
  settings.fontSize = fontSize_ * scale;
  settings.lineSpacing = spacingY * scale;
  settings.icons = supportEncoding;
  settings.color = {color_.r, color_.g, color_.b, 1};
  const bool wraps = overflowMethod != Overflow::ResizeFreely;
  settings.maxWidth = wraps ? width_ * scale : 0;
  settings.shrinkToFit = overflowMethod == Overflow::ShrinkContent;
  settings.maxHeight = overflowMethod == Overflow::ShrinkContent ? height_ * scale : 0;
  settings.alignment = ResolvedAlignment();
  return settings;
}

TextAlignment UILabel::ResolvedAlignment() const {
  const int column = static_cast<int>(pivot_) % 3;
  switch (alignment) {
    case Alignment::Left: return TextAlignment::Left;
    case Alignment::Center: return TextAlignment::Center;
    case Alignment::Right: return TextAlignment::Right;
    case Alignment::Justified: return TextAlignment::Justified;
    case Alignment::Automatic: break;
  }
  return column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
}

// Unscaled, so that a label whose scale alone changes keeps its shaped text. Made from the fields
// as MakeSettings reads them, without its copy of the font's name: asked every frame.
UILabel::LayoutInputs UILabel::MakeLayoutInputs(float scale, int atlasGeneration) const {
  LayoutInputs inputs;
  inputs.fontSize = fontSize_;
  const bool wraps = overflowMethod != Overflow::ResizeFreely;
  inputs.width = wraps && width_ * scale > 0 ? width_ : 0;
  inputs.height = overflowMethod == Overflow::ShrinkContent && height_ * scale > 0 ? height_ : 0;
  inputs.alignment = static_cast<int>(ResolvedAlignment());
  inputs.icons = supportEncoding;
  inputs.color = {ChannelByte(color_.r), ChannelByte(color_.g), ChannelByte(color_.b)};
  inputs.spacingY = spacingY;
  inputs.atlasGeneration = atlasGeneration;
  return inputs;
}

// A scale that changed since the previous frame is still moving (a tween): the text shaped before
// is drawn scaled, and shaped again at the scale it comes to rest at. Growing far past the shaped
// size shapes it again at once, so that text zooming in stays sharp.
bool UILabel::ScaleInMotion(float scale) {
  const int frame = Time::frameCount();
  if (frame != scaleFrame_) {
    previousScaleFrame_ = scaleFrame_;
    previousFrameScale_ = frameScale_;
    scaleFrame_ = frame;
  }
  frameScale_ = scale;
  constexpr float kSharpGrowth = 1.25f;
  return previousScaleFrame_ == frame - 1 && previousFrameScale_ != scale && scale <= layoutScale_ * kSharpGrowth;
}

UILabel::SettledFrom UILabel::SettledNow(UIFontSystem& system) const {
  return {changes(), system.replacementsRevision(), transform()->moveStamp(), system.atlas().generation(),
          overflowMethod, alignment, supportEncoding, spacingY};
}

bool UILabel::StillSettled(UIFontSystem& system) const {
  return settled_.held && layoutKept_ && settled_.from == SettledNow(system);
}

// Held only when the shaped text is the one for the label's present scale: a label whose scale is
// still moving is checked in full, as it is shaped again once the scale comes to rest.
void UILabel::NoteSettled(UIFontSystem& system, float scale) {
  settled_.held = layoutKept_ && scale == layoutScale_ && quads_.atlasGeneration == system.atlas().generation();
  if (settled_.held) settled_.from = SettledNow(system);
}

// Asked for every label sized by its text every frame, mostly with nothing changed: a label that
// is still settled notes the frame's scale, the one it had, and keeps its layout.
void UILabel::UpdateLayout() {
  UIFontSystem& system = UIFontSystem::instance();
  if (StillSettled(system)) {
    ScaleInMotion(frameScale_);
    return;
  }
  const float scale = PixelScale();
  const bool moving = ScaleInMotion(scale);
  const std::string& font = system.Resolve(font_);
  const int generation = system.atlas().generation();
  LayoutInputs inputs = MakeLayoutInputs(scale, generation);
  const bool same = layoutKept_ && inputs == layoutInputs_ && font == layoutFont_ && text_ == layoutText_;
  if (same && quads_.atlasGeneration == generation && (scale == layoutScale_ || moving)) {
    NoteSettled(system, scale);
    return;
  }
  layoutFont_ = font;
  laidOut_ = system.layout().Layout(text_, MakeSettings(layoutFont_, scale));
  quads_ = BuildGlyphQuads(laidOut_, system.atlas());
  layoutScale_ = scale;
  layoutInputs_ = inputs;
  layoutText_ = text_;
  layoutKept_ = true;
  // The layout may have grown the atlas: the kept inputs then name an old generation.
  if (quads_.atlasGeneration != system.atlas().generation()) layoutKept_ = false;
  if (overflowMethod == Overflow::ResizeFreely) {
    width_ = std::max(2, static_cast<int>(std::ceil(laidOut_.size.x / scale)));
    height_ = std::max(2, static_cast<int>(std::ceil(laidOut_.size.y / scale)));
  } else if (overflowMethod == Overflow::ResizeHeight) {
    height_ = std::max(2, static_cast<int>(std::ceil(laidOut_.size.y / scale)));
  }
  NoteSettled(system, scale);
}

Vector2 UILabel::printedSize() {
  UpdateLayout();
  return {laidOut_.size.x / layoutScale_, laidOut_.size.y / layoutScale_};
}

bool UILabel::fits() {
  UpdateLayout();
  return laidOut_.fits;
}

bool UILabel::splitsWord() {
  UpdateLayout();
  return laidOut_.splitsWord;
}

void UILabel::MakePixelPerfect() {
  const Vector2 size = printedSize();
  if (overflowMethod == Overflow::ResizeFreely || overflowMethod == Overflow::ShrinkContent) {
    SetDimensions(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  }
}

void UILabel::OnFill(UIDrawList& list) {
  if (text_.empty()) return;
  UpdateLayout();
  const float inverse = 1.0f / layoutScale_;
  const Vector4 d = drawingDimensions();
  const float textWidth = laidOut_.size.x * inverse, textHeight = laidOut_.size.y * inverse;
  // Lines are aligned within the wrap width; text laid out without one is placed by the pivot.
  const int column = static_cast<int>(pivot_) % 3, row = static_cast<int>(pivot_) / 3;
  float left = d.x;
  if (overflowMethod == Overflow::ResizeFreely) left = d.x + (d.z - d.x - textWidth) * column * 0.5f;
  const float top = row == 0 ? d.w : row == 1 ? (d.y + d.w + textHeight) * 0.5f : d.y + textHeight;
  const auto place = [&](const Rect& r, Vector2& bottomLeft, Vector2& topRight) {
    bottomLeft = {left + r.x * inverse, top - (r.y + r.height) * inverse};
    topRight = {left + (r.x + r.width) * inverse, top - r.y * inverse};
  };
  for (const GlyphQuad& glyph : quads_.glyphs) {
    Vector2 bl, tr;
    place(glyph.rect, bl, tr);
    // The glyph atlas is flipped into its texture: atlas v (top down) becomes 1 - v.
    const Rect uv(glyph.uv.x, 1.0f - glyph.uv.yMax(), glyph.uv.width, glyph.uv.height);
    list.AddRect(bl.x, bl.y, tr.x, tr.y, uv, glyph.color, nullptr);
    list.quads.back().glyphs = true;
  }
  for (const PlacedUnderline& underline : laidOut_.underlines) {
    Vector2 bl, tr;
    place(underline.rect, bl, tr);
    list.AddRect(bl.x, bl.y, tr.x, tr.y, {0, 0, 1, 1}, underline.color, nullptr);
  }
  if (laidOut_.icons.empty()) return;
  const std::shared_ptr<UIAtlas> icons = UIAtlas::Find(iconAtlas);
  for (const PlacedIcon& icon : laidOut_.icons) {
    Vector2 bl, tr;
    place(icon.rect, bl, tr);
    const UISpriteData* sprite =
        icons ? icons->GetSprite(icon.kind == TextRunKind::GoldIcon ? "gold" : "crystal") : nullptr;
    if (sprite == nullptr) {
      list.AddRect(bl.x, bl.y, tr.x, tr.y, {0, 0, 1, 1}, IconFallbackColor(icon.kind), nullptr);
      continue;
    }
    const Rect uv = icons->UvRect(static_cast<float>(sprite->x), static_cast<float>(sprite->y),
                                  static_cast<float>(sprite->width), static_cast<float>(sprite->height));
    // Icons keep their own colours; only a colour tag around them tints them.
    const Color tint = icon.color.r == color_.r && icon.color.g == color_.g && icon.color.b == color_.b
                           ? Color::white() : icon.color;
    list.AddRect(bl.x, bl.y, tr.x, tr.y, uv, tint, icons->texture());
  }
}

}  // namespace Engine
