#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/engine/Template.h"

namespace Engine {

class GameObject;

// A text resource: content/resources/PATH.txt, .xml or .json, read whole.
struct TextAsset {
  std::string path;
  std::string name;
  std::string text;
};

// Packaged resources by path under content/resources. Paths are relative and may not leave
// that folder ("..", absolute paths and backslashes are refused with a logged error).
class Resources {
 public:
  // content/resources/PATH.json as a template, checked whole (components, fields, types) on
  // first load and cached; null, with the reason logged, when missing or broken.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
  static std::shared_ptr<const Template> Load(const std::string& path) { return LoadTemplate(path); }
  // content/resources/PATH.json read as a description only, neither built to be checked nor
  // cached: for a reader that takes a part of a template and never builds the rest (the menu's
  // model of a unit). A discarded value, with the reason logged, when missing or not an object.
  static Json LoadDescription(const std::string& path);
  static std::shared_ptr<const TextAsset> LoadText(const std::string& path);
  // Every template (or text) directly or deeper under the folder, in path order.
  static std::vector<std::shared_ptr<const Template>> LoadAllTemplates(const std::string& folder);
  static std::vector<std::shared_ptr<const TextAsset>> LoadAllText(const std::string& folder);
  static void UnloadUnusedAssets();
  static std::string resourcesPath();

  // Refuses paths that could leave the resources folder.
  static bool IsSafePath(const std::string& path);

  // Content files (resources, scenes) are read whole: ours are a few hundred kilobytes, so a file
  // above this is refused by its size, before any of it is read.
  static constexpr std::uintmax_t kMaxFileBytes = 8u * 1024 * 1024;
  enum class ReadResult { Read, Missing, TooLarge };
  static ReadResult ReadContentFile(const std::string& path, std::string& out);
  static std::string FileSizeText(const std::string& path);  // in bytes, for the refusal's message
};

}  // namespace Engine
