/*
 * Builds the shared font state on first use and turns the glyph atlas into a drawable texture on
 * request. SyncTexture copies the whole atlas when its size differs from the texture's or it is
 * marked dirty, and otherwise returns the texture as it stands. Replacing a font raises a
 * revision, which labels compare to notice that a resolved name may have changed.
 */
#include "platform/ui/UIFontSystem.h"

#include <cstring>

namespace Engine {

UIFontSystem& UIFontSystem::instance() {
  static UIFontSystem system;
  return system;
}

UIFontSystem::UIFontSystem()
    : fonts_(std::make_unique<FontLibrary>(FontLibrary::LoadContentTable())),
      layout_(std::make_unique<TextLayout>(*fonts_)) {}

const Texture* UIFontSystem::SyncTexture() {
  const bool resized = !texture_ || texture_->width() != atlas_.width() || texture_->height() != atlas_.height();
  if (!resized && !atlas_.dirty()) return texture_.get();
  if (resized) {
    texture_ = std::make_unique<Texture>("GlyphAtlas", atlas_.width(), atlas_.height(), TextureFormat::Alpha8);
    texture_->filterMode = FilterMode::Bilinear;
    texture_->wrapMode = TextureWrapMode::Clamp;
    texture_->pixelsRewrittenOnApply = true;  // from the atlas below, every row each time
  }
  atlas_.ClearDirty();
  // The atlas's first row is its top; the texture's first row is its bottom.
  const int width = atlas_.width(), height = atlas_.height();
  std::vector<uint8_t>& target = texture_->pixels();
  const std::vector<uint8_t>& source = atlas_.pixels();
  // With a height of 512, atlas row 0 lands in texture row 511.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&target[static_cast<size_t>(height - 1 - row) * width], &source[static_cast<size_t>(row) * width],
                static_cast<size_t>(width));
  }
  texture_->Apply();
  return texture_.get();
}

// The result can refer to the argument itself or to a map entry, so it must not outlive either.
const std::string& UIFontSystem::Resolve(const std::string& font) const {
  const std::string& name = font.empty() ? fonts_->table().defaultFont() : font;
  const auto it = replacements_.find(name);
  return it != replacements_.end() ? it->second : name;
}

void UIFontSystem::SetReplacement(const std::string& referenceFont, const std::string& replacementFont) {
  replacements_[referenceFont] = replacementFont;
  ++replacementsRevision_;
}

}  // namespace Engine
