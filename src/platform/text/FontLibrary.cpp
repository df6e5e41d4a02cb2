/*
 * Turns font names into opened faces, caching each result by name, and flattens the table's
 * fallback graph into a list to try in order. Chain walks the table recursively and goes through
 * Get for each face, so building a chain opens its fonts. The FreeType library made in the
 * constructor is shared by the fonts and has to outlive them.
 */
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/base/Application.h"
#include "platform/base/Log.h"

namespace Engine {

namespace {
constexpr std::string_view kLogContext = "FontLibrary";
}

FontLibrary::FontLibrary(FontTable table) : table_(std::move(table)) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    Debug::LogError("the font rasteriser failed to start; text will show no glyphs", kLogContext);
  }
}

FontLibrary::~FontLibrary() {
  // The fonts go first because their faces belong to the library, which FT_Done_FreeType tears
  // down.
  opened_.clear();
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

FontTable FontLibrary::LoadContentTable() {
  return FontTable::LoadFile(Application::contentPath() + "/fonts.json");
}

Font* FontLibrary::Get(std::string_view name) {
  const auto found = opened_.find(name);
  if (found != opened_.end()) return found->second.get();
  // The slot exists, still null, before anything can fail, so a later call finds it and returns
  // null without logging again.
  std::unique_ptr<Font>& slot = opened_[std::string(name)];
  const FontEntry* entry = table_.Find(name);
  if (entry == nullptr) {
    Debug::LogError("no font named \"" + std::string(name) + "\" in the font table", kLogContext);
    return nullptr;
  }
  if (library_ == nullptr) return nullptr;
  std::string error;
  slot = Font::Open(library_, entry->path, entry->faceIndex, error);
  if (slot == nullptr)
    Debug::LogError("font \"" + entry->name + "\": " + error + "; falling back to the next font of its chain",
                    kLogContext);
  return slot.get();
}

std::vector<ChainFont> FontLibrary::Chain(std::string_view name, bool bold) {
  std::vector<std::string> visited;
  std::vector<ChainFont> chain;
  CollectChain(std::string(name), bold, visited, chain);
  return chain;
}

void FontLibrary::CollectChain(const std::string& name, bool bold, std::vector<std::string>& visited,
                               std::vector<ChainFont>& chain) {
  if (std::find(visited.begin(), visited.end(), name) != visited.end()) return;
  visited.push_back(name);
  const FontEntry* entry = table_.Find(name);
  if (entry == nullptr) {
    Get(name);  // reports the unknown name
    return;
  }
  ChainFont link;
  // If the bold face is absent or won't open, the regular one is used with syntheticBold set.
  if (bold && !entry->bold.empty()) link.font = Get(entry->bold);
  if (link.font == nullptr) {
    link.font = Get(name);
    link.syntheticBold = bold;
  }
  // Two names can lead to one Font, which the visited names alone wouldn't catch: LatinBold may be
  // reached both as Latin's bold face and as a fallback.
  const bool alreadyIn =
      std::any_of(chain.begin(), chain.end(), [&](const ChainFont& c) { return c.font == link.font; });
  if (link.font != nullptr && !alreadyIn) chain.push_back(link);
  for (const std::string& fallback : entry->fallbacks) CollectChain(fallback, bold, visited, chain);
}

}  // namespace Engine
