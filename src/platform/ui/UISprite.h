#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/EnumNames.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

// A widget that shows one sprite of an atlas: whole (Simple), with unstretched borders (Sliced),
// or cut by `fillAmount` along `fillDirection` (Filled: bars, cool-down wipes).
class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  void Reflect(Reflector& reflector) override;
  void OnFill(UIDrawList& list) override;
  void MakePixelPerfect() override;

  // The atlas by name (content/atlases/NAME.json) or directly.
  const std::string& atlasName() const { return atlasName_; }
  void SetAtlasName(const std::string& name);
  UIAtlas* atlas() const;
  void SetAtlas(std::shared_ptr<UIAtlas> atlas);

  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(const std::string& name) {
    spriteName_ = name;
    pixelSprite_.reset();
  }
  // The named sprite, or the pixel rectangle set by SetPixelRect.
  const UISpriteData* GetAtlasSprite() const;
  // Shows this rectangle of the atlas (pixels from its top-left) instead of a named sprite, as
  // the older menus give their pictures; an empty rectangle goes back to the sprite name.
  void SetPixelRect(Rect pixels);
  bool isValid() const { return GetAtlasSprite() != nullptr; }

  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool invert = false;  // fill from the other end
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  void FillSimple(UIDrawList& list, const UISpriteData& sprite, Color color) const;
  void FillSliced(UIDrawList& list, const UISpriteData& sprite, Color color) const;
  void FillLinear(UIDrawList& list, const UISpriteData& sprite, Color color) const;
  void FillRadial(UIDrawList& list, const UISpriteData& sprite, Color color) const;
  Rect SpriteUv(const UISpriteData& sprite) const;

  std::string atlasName_;
  mutable std::shared_ptr<UIAtlas> atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
  std::optional<UISpriteData> pixelSprite_;
};

template <>
struct EnumNames<UISprite::Type> {
  static constexpr std::pair<std::string_view, UISprite::Type> values[] = {
      {"Simple", UISprite::Type::Simple}, {"Sliced", UISprite::Type::Sliced},
      {"Tiled", UISprite::Type::Tiled}, {"Filled", UISprite::Type::Filled}};
};

template <>
struct EnumNames<UISprite::FillDirection> {
  static constexpr std::pair<std::string_view, UISprite::FillDirection> values[] = {
      {"Horizontal", UISprite::FillDirection::Horizontal}, {"Vertical", UISprite::FillDirection::Vertical},
      {"Radial90", UISprite::FillDirection::Radial90}, {"Radial180", UISprite::FillDirection::Radial180},
      {"Radial360", UISprite::FillDirection::Radial360}};
};

}  // namespace Engine
