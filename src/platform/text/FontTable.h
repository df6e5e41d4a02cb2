#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/JsonFwd.h"

namespace Engine {

// One named font: a file (and the face inside a collection), the font to use for bold text, and
// the fonts to try, in order, for characters this one lacks.
struct FontEntry {
  std::string name;
  std::string path;
  int faceIndex = 0;
  std::string bold;
  std::vector<std::string> fallbacks;
};

// The font table of content/fonts.json:
//   { "default": "Latin",
//     "fonts": { "Latin": { "path": "...", "face": 0, "bold": "LatinBold", "fallbacks": ["Chinese"] } },
//     "languages": { "ENGLISH": "Latin", ... } }
// Relative paths are taken from the folder of the file.
class FontTable {
 public:
  // The table of the file; a missing or broken file is logged and gives Defaults(). A broken entry
  // is logged and left out.
  static FontTable LoadFile(const std::string& path);
  static FontTable FromJson(const Json& document, std::string_view source,
                            const std::string& baseFolder = {});
  // The system's Noto fonts, for when the file cannot be read.
  static FontTable Defaults();

  const FontEntry* Find(std::string_view name) const;
  // The font named for a language ("ENGLISH", "PERSIAN", ...), else the default font.
  const std::string& FontForLanguage(std::string_view language) const;
  const std::string& defaultFont() const { return defaultFont_; }
  const std::map<std::string, FontEntry, std::less<>>& fonts() const { return fonts_; }

  void Add(FontEntry entry);
  void SetDefaultFont(std::string name) { defaultFont_ = std::move(name); }
  void SetLanguageFont(std::string language, std::string font) {
    languages_[std::move(language)] = std::move(font);
  }

 private:
  std::string defaultFont_ = "Latin";
  std::map<std::string, FontEntry, std::less<>> fonts_;
  std::map<std::string, std::string, std::less<>> languages_;
};

}  // namespace Engine
