/*
 * Builds a table of named fonts and a language-to-font map, either from JSON or from fixed system
 * paths. LoadFile parses the file and hands it to FromJson, which checks entries one at a time
 * through ReadEntry, so one bad entry doesn't cost the others. LoadFile falls back to Defaults
 * when no font survives. Names used as bold faces, fallbacks, language fonts or the default aren't
 * checked against the table here, so a lookup by such a name can return null.
 */
#include "platform/text/FontTable.h"

#include <filesystem>
#include <fstream>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {

namespace {
constexpr std::string_view kLogContext = "FontTable";

std::string Resolve(const std::string& path, const std::string& baseFolder) {
  // With the base folder "content", "a/b.ttf" becomes "content/a/b.ttf"; an absolute path is kept
  // as it is.
  if (baseFolder.empty() || path.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (std::filesystem::path(baseFolder) / path).string();
}

// Empty when the entry is good, else why it is not.
std::string ReadEntry(const std::string& name, const Json& value, const std::string& baseFolder,
                      FontEntry& entry) {
  // The returned text is the middle of the log sentence that FromJson builds after the font's
  // name. On failure the entry may be half filled, and the caller must drop it.
  if (!value.is_object()) return "is not an object";
  const auto path = value.find("path");
  if (path == value.end() || !path->is_string() || path->get<std::string>().empty()) return "has no \"path\"";
  entry.name = name;
  entry.path = Resolve(path->get<std::string>(), baseFolder);
  const auto face = value.find("face");
  if (face != value.end()) {
    if (!face->is_number_integer() || face->get<int>() < 0) return "has a bad \"face\"";
    entry.faceIndex = face->get<int>();
  }
  const auto bold = value.find("bold");
  // A bold value that isn't a string is ignored rather than rejecting the entry, and so are
  // non-string items among the fallbacks. Only the path, the face and the type of the fallback
  // list can reject it.
  if (bold != value.end() && bold->is_string()) entry.bold = bold->get<std::string>();
  const auto fallbacks = value.find("fallbacks");
  if (fallbacks != value.end()) {
    if (!fallbacks->is_array()) return "has a \"fallbacks\" that is not a list";
    for (const Json& fallback : *fallbacks)
      if (fallback.is_string()) entry.fallbacks.push_back(fallback.get<std::string>());
  }
  return {};
}
}  // namespace

FontTable FontTable::LoadFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    Debug::LogError("cannot read font table \"" + path + "\"; using the built-in font table", kLogContext);
    return Defaults();
  }
  const Json document = ParseJson(file, path);
  if (document.is_discarded() || !document.is_object()) {
    Debug::LogError("font table \"" + path + "\" is not a JSON object; using the built-in font table",
                    kLogContext);
    return Defaults();
  }
  FontTable table = FromJson(document, path, std::filesystem::path(path).parent_path().string());
  // The whole file is given up here, including its default and languages, since those names would
  // point at fonts that don't exist.
  if (table.fonts_.empty()) {
    Debug::LogError("font table \"" + path + "\" names no usable font; using the built-in font table",
                    kLogContext);
    return Defaults();
  }
  return table;
}

FontTable FontTable::FromJson(const Json& document, std::string_view source, const std::string& baseFolder) {
  FontTable table;
  const auto fonts = document.find("fonts");
  if (fonts != document.end() && fonts->is_object()) {
    for (const auto& [name, value] : fonts->items()) {
      FontEntry entry;
      const std::string reason = ReadEntry(name, value, baseFolder, entry);
      if (reason.empty())
        table.Add(std::move(entry));
      else
        Debug::LogError(std::string(source) + ": font \"" + name + "\" " + reason + "; left out",
                        kLogContext);
    }
  }
  // Without a string here the member's initial value, "Latin", stays.
  const auto defaultFont = document.find("default");
  if (defaultFont != document.end() && defaultFont->is_string())
    table.defaultFont_ = defaultFont->get<std::string>();
  const auto languages = document.find("languages");
  if (languages != document.end() && languages->is_object())
    for (const auto& [language, font] : languages->items())
      if (font.is_string()) table.languages_[language] = font.get<std::string>();
  return table;
}

FontTable FontTable::Defaults() {
  const std::string truetype = "/usr/share/fonts/truetype/noto/";
  const std::string opentype = "/usr/share/fonts/opentype/noto/";
  FontTable table;
  // The arguments follow the member order of FontEntry, which Add receives by aggregate
  // initialisation; reordering that struct would break this call.
  const auto add = [&table](std::string name, std::string path, int face, std::string bold,
                            std::vector<std::string> fallbacks) {
    table.Add({std::move(name), std::move(path), face, std::move(bold), std::move(fallbacks)});
  };
  // The fallbacks form cycles, such as Latin to Persian and back to Latin, so code that follows
  // them must remember the names it has visited.
  add("Latin", truetype + "NotoSans-Regular.ttf", 0, "LatinBold", {"Persian", "Chinese"});
  add("LatinBold", truetype + "NotoSans-Bold.ttf", 0, "", {"Persian", "Chinese"});
  // The three CJK entries share one collection file and differ only in the face index.
  add("Chinese", opentype + "NotoSansCJK-Regular.ttc", 2, "", {"Latin", "Persian"});
  add("Japanese", opentype + "NotoSansCJK-Regular.ttc", 0, "", {"Latin", "Persian"});
  add("Korean", opentype + "NotoSansCJK-Regular.ttc", 1, "", {"Latin", "Persian"});
  add("Persian", truetype + "NotoNaskhArabic-Regular.ttf", 0, "", {"Latin", "Chinese"});
  for (const char* language : {"ENGLISH", "PTBR", "RUSSIAN", "FRENCH", "SPANISH", "GERMAN"})
    table.SetLanguageFont(language, "Latin");
  table.SetLanguageFont("CHINESE", "Chinese");
  table.SetLanguageFont("JAPANESE", "Japanese");
  table.SetLanguageFont("KOREAN", "Korean");
  table.SetLanguageFont("PERSIAN", "Persian");
  return table;
}

const FontEntry* FontTable::Find(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  // The pointer stays valid while the table lives, because map nodes don't move when others are
  // added.
  const auto found = fonts_.find(name);
  return found == fonts_.end() ? nullptr : &found->second;
}

const std::string& FontTable::FontForLanguage(std::string_view language) const {
  const auto found = languages_.find(language);
  return found == languages_.end() ? defaultFont_ : found->second;
}

void FontTable::Add(FontEntry entry) {
  // The key is a separate copy, so the stored entry keeps its own name. Adding a name again
  // replaces the earlier entry.
  std::string name = entry.name;
  fonts_[std::move(name)] = std::move(entry);
}

}  // namespace Engine
