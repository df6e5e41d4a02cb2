#pragma once

#include <string>

#include "platform/ui/UILabel.h"

namespace Engine {

// The label of the older menus: the same label under the older names. Its font comes from its
// text style through the font manager (SetFont names a font of the font table); `maxWidth` wraps
// the text, in pixels when `maxWidthInPixels`, else in local units.
class SpriteText : public UILabel {
 public:
  void Reflect(Reflector& reflector) override;

  const std::string& Text() const { return text(); }
  void SetText(const std::string& value) { UILabel::SetText(value); }
  void SetColor(Color value) { UILabel::SetColor(value); }
  void SetFont(const std::string& fontName) { UILabel::SetFont(fontName); }
  float characterSize() const { return static_cast<float>(fontSize()); }
  void SetCharacterSize(float size) { SetFontSize(static_cast<int>(size + 0.5f)); }

  float maxWidth() const { return maxWidth_; }
  void SetMaxWidth(float width);
  bool maxWidthInPixels = true;
  bool pixelPerfect = false;

 private:
  float maxWidth_ = 0;
};

}  // namespace Engine
