/*
 * A PNG is loaded on first request and kept, so filling, preparing and pixel-perfect sizing all go
 * through mainTexture() and share one load.
 */
#include "platform/ui/UITexture.h"

#include <cmath>

#include "platform/base/Application.h"
#include "platform/engine/Reflector.h"

namespace Engine {

void UITexture::Reflect(Reflector& reflector) {
  UIWidget::Reflect(reflector);
  reflector.Field("texture", texturePath_);
  reflector.Field("uvRect", uvRect);
  if (reflector.reading()) loadFailed_ = false;
}

void UITexture::SetTexturePath(const std::string& path) {
  texturePath_ = path;
  texture_.reset();
  loadFailed_ = false;
}

const Texture* UITexture::mainTexture() const {
  // A failed load is remembered, so a bad file isn't read again on each call; a new path or
  // reading the fields clears the flag.
  if (!texture_ && !texturePath_.empty() && !loadFailed_) {
    texture_ = Texture::LoadPng(Application::contentPath() + "/" + texturePath_);
    loadFailed_ = texture_ == nullptr;  // reported once by LoadPng
  }
  return texture_.get();
}

void UITexture::OnFill(UIDrawList& list) {
  const Vector4 d = drawingDimensions();
  list.AddRect(d.x, d.y, d.z, d.w, uvRect, {color_.r, color_.g, color_.b, 1}, mainTexture());
}

void UITexture::MakePixelPerfect() {
  if (const Texture* texture = mainTexture()) {
    // A 256 pixel wide texture with uvRect.width 0.25 gives a width of 64.
    SetDimensions(static_cast<int>(std::lround(texture->width() * uvRect.width)),
                  static_cast<int>(std::lround(texture->height() * uvRect.height)));
  }
}

}  // namespace Engine
