#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace Engine {

// The fonts, layout and glyph atlas that every label shares, and the texture the atlas is drawn
// from. Labels name reference fonts; a reference font may be pointed at a replacement (the font
// set of the current language) for all labels at once.
class UIFontSystem {
 public:
  static UIFontSystem& instance();

  FontLibrary& fonts() { return *fonts_; }
  TextLayout& layout() { return *layout_; }
  GlyphAtlas& atlas() { return atlas_; }
  // The atlas as a texture, uploaded again after new glyphs were rasterised.
  const Texture* SyncTexture();

  // The font a label that names `font` draws with; empty names the table's default.
  // Not a copy: labels ask every frame to see whether their text must be laid out again.
  const std::string& Resolve(const std::string& font) const;
  void SetReplacement(const std::string& referenceFont, const std::string& replacementFont);
  void ClearReplacements() {
    replacements_.clear();
    ++replacementsRevision_;
  }
  // Moves on whenever Resolve may answer otherwise.
  uint64_t replacementsRevision() const { return replacementsRevision_; }

 private:
  UIFontSystem();

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextLayout> layout_;
  GlyphAtlas atlas_{1024, 512, 2048};
  std::unique_ptr<Texture> texture_;
  std::map<std::string, std::string, std::less<>> replacements_;
  uint64_t replacementsRevision_ = 0;
};

}  // namespace Engine
