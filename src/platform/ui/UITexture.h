#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

// A widget that shows a whole texture, or the part of it that `uvRect` names (x, y from the
// bottom-left, width, height, in 0..1): flip-books and portraits move the rectangle.
class UITexture : public UIWidget {
 public:
  void Reflect(Reflector& reflector) override;
  void OnFill(UIDrawList& list) override;
  // Loads (or reports) the texture as a drawn frame would.
  void PrepareFill() override { mainTexture(); }
  bool prepares() const override { return true; }
  // Loaded, or reported, as a drawn frame would.
  bool settlesUndrawn() const override { return true; }
  void MakePixelPerfect() override;

  const Texture* mainTexture() const;
  void SetMainTexture(TexturePtr texture) { texture_ = std::move(texture); }
  // A PNG under the content folder, loaded on first draw.
  const std::string& texturePath() const { return texturePath_; }
  void SetTexturePath(const std::string& path);

  Rect uvRect{0, 0, 1, 1};

 private:
  mutable TexturePtr texture_;
  std::string texturePath_;
  mutable bool loadFailed_ = false;
};

}  // namespace Engine
