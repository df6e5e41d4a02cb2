#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/FontTable.h"

namespace Engine {

// A font of a chain, and whether bold text in it has to be emboldened by the rasteriser.
struct ChainFont {
  Font* font = nullptr;
  bool syntheticBold = false;
};

// Opens the fonts of a font table on first use and resolves fallback chains. A font whose file
// is missing or broken is reported once, naming the path, and left out of every chain, so text
// falls through to the next font rather than failing.
class FontLibrary {
 public:
  explicit FontLibrary(FontTable table);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The table of content/fonts.json under the content folder.
  static FontTable LoadContentTable();

  const FontTable& table() const { return table_; }
  // Null when the name is unknown or its file cannot be opened.
  Font* Get(std::string_view name);
  // The named font, then its fallbacks depth first, each font once; for bold text each font's
  // bold face where the table names one.
  std::vector<ChainFont> Chain(std::string_view name, bool bold = false);

 private:
  void CollectChain(const std::string& name, bool bold, std::vector<std::string>& visited,
                    std::vector<ChainFont>& chain);

  FontTable table_;
  struct FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> opened_;  // null: failed to open
};

}  // namespace Engine
