/*
 * Turns relative resource paths into shared, read-only templates and texts, reading each from disk
 * and keeping it in one process-wide cache. A load looks in the cache first, then vets the path,
 * reads the file whole and, for a template, parses it and builds a trial object before handing it
 * out. Folder loads list the matching paths and send them through the same single-path loaders, so
 * they share those entries and results. Entries stay until UnloadUnusedAssets drops those that
 * nobody outside the cache holds.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"

namespace Engine {

namespace {

// Keys are the paths as callers wrote them, without extension and not normalised: "a//b" and "a/b"
// would be two entries. A null template marks a file found broken, so it is not parsed and logged
// again on the next load; texts never holds null.
struct ResourceCache {
  std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
  std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
};

ResourceCache& Cache() {
  static ResourceCache cache;
  return cache;
}

// False covers both an absent file and one over the limit; only the latter is logged here, so
// callers treat an oversized file as missing.
bool ReadFile(const std::string& path, std::string& out) {
  const Resources::ReadResult result = Resources::ReadContentFile(path, out);
  if (result == Resources::ReadResult::TooLarge) {
    Debug::LogError(path + " is " + Resources::FileSizeText(path) + " bytes, above the " +
                        std::to_string(Resources::kMaxFileBytes) + " a resource may have; refused unread",
                    "Resources");
  }
  return result == Resources::ReadResult::Read;
}

std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A template file's object description; discarded, logged, when missing (`missing` set) or broken.
Json ReadDescription(const std::string& file, bool& missing) {
  std::string text;
  missing = !ReadFile(file, text);
  if (missing) {
    Debug::LogError("No template at " + file, "Resources");
    return Json(Json::value_t::discarded);
  }
  Json description = ParseJson(text, file);
  if (description.is_discarded() || !description.is_object()) {
    Debug::LogError("Template " + file + " is not a valid object description", "Resources");
    return Json(Json::value_t::discarded);
  }
  return description;
}

// Builds the template once, unawoken, to find every wrong component, field and type at load.
bool CheckTemplate(const Template& loaded, const std::string& file) {
  ActivationBatch batch;
  ObjectBuilder builder("template " + file);
  // The probe needs a scene to be built into, hence EnsureActive. It is destroyed while the batch
  // is still open, so it does not outlive the check.
  GameObject* probe = builder.BuildOne(loaded.description(), SceneRegistry::EnsureActive(), nullptr);
  if (probe) World::instance().DestroyNow(probe);
  // The builder's error list decides, not the probe: an object that was built but left errors
  // still fails the template.
  return builder.errors().empty();
}

// Resource paths below a folder, without extension, in path order.
std::vector<std::string> PathsUnder(const std::string& folder, std::initializer_list<const char*> extensions) {
  std::vector<std::string> paths;
  // IsSafePath refuses an empty path, so an empty folder, meaning the whole resources root, is
  // tested as ".".
  if (!Resources::IsSafePath(folder.empty() ? "." : folder)) return paths;
  const std::filesystem::path base(Resources::resourcesPath());
  std::error_code error;
  // The error_code forms end the walk instead of throwing, so a folder that does not exist gives
  // an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(base / folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string extension = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    std::filesystem::path relative = std::filesystem::relative(it->path(), base);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  // Files that differ only in extension give the same path: a/b.txt and a/b.json both become
  // "a/b". unique drops only neighbours, so the sort has to come first.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

}  // namespace

std::string Resources::resourcesPath() { return Application::contentPath() + "/resources"; }

Resources::ReadResult Resources::ReadContentFile(const std::string& path, std::string& out) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return ReadResult::Missing;
  if (size > kMaxFileBytes) return ReadResult::TooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadResult::Missing;
  out.resize(static_cast<std::size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  // Trims the buffer to what was really read, in case the file shrank after its size was taken.
  out.resize(static_cast<std::size_t>(in.gcount()));
  return ReadResult::Read;
}

std::string Resources::FileSizeText(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? "?" : std::to_string(size);
}

bool Resources::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  std::string_view rest(path);
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    // Compares whole segments: "a/../b" is refused at its second one, while "a..b" passes.
    if (rest.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
  ResourceCache& cache = Cache();
  if (auto it = cache.templates.find(path); it != cache.templates.end()) return it->second;
  if (!IsSafePath(path)) {
    Debug::LogError("Resource path \"" + path + "\" is not allowed", "Resources");
    return nullptr;
  }
  const std::string file = resourcesPath() + "/" + path + ".json";
  bool missing = false;
  Json description = ReadDescription(file, missing);
  if (missing) return nullptr;
  if (description.is_discarded()) {
    // Broken files are remembered as null, whereas a missing one is not cached, so a file added
    // later is found by the next load.
    cache.templates[path] = nullptr;
    return nullptr;
  }
  auto loaded = std::make_shared<const Template>(path, std::move(description));
  // Cached before the check, so a template that names itself finds itself.
  cache.templates[path] = loaded;
  if (!CheckTemplate(*loaded, file)) {
    // Replaces the entry made before the check, so later loads get null instead of the rejected
    // template.
    cache.templates[path] = nullptr;
    return nullptr;
  }
  return loaded;
}

Json Resources::LoadDescription(const std::string& path) {
  if (!IsSafePath(path)) {
    Debug::LogError("Resource path \"" + path + "\" is not allowed", "Resources");
    return Json(Json::value_t::discarded);
  }
  bool missing = false;
  return ReadDescription(resourcesPath() + "/" + path + ".json", missing);
}

std::shared_ptr<const TextAsset> Resources::LoadText(const std::string& path) {
  ResourceCache& cache = Cache();
  if (auto it = cache.texts.find(path); it != cache.texts.end()) return it->second;
  if (!IsSafePath(path)) {
    Debug::LogError("Resource path \"" + path + "\" is not allowed", "Resources");
    return nullptr;
  }
  // The first extension that can be read wins: with both notes.txt and notes.json present, "notes"
  // gives the .txt. If none can, the result is null without a log line of its own, and nothing is
  // cached.
  for (const char* extension : {".txt", ".xml", ".json"}) {
    std::string text;
    if (!ReadFile(resourcesPath() + "/" + path + extension, text)) continue;
    auto asset = std::make_shared<const TextAsset>(TextAsset{path, FileName(path), std::move(text)});
    cache.texts[path] = asset;
    return asset;
  }
  return nullptr;
}

std::vector<std::shared_ptr<const Template>> Resources::LoadAllTemplates(const std::string& folder) {
  std::vector<std::shared_ptr<const Template>> all;
  for (const std::string& path : PathsUnder(folder, {".json"})) {
    if (auto loaded = LoadTemplate(path)) all.push_back(std::move(loaded));
  }
  return all;
}

std::vector<std::shared_ptr<const TextAsset>> Resources::LoadAllText(const std::string& folder) {
  std::vector<std::shared_ptr<const TextAsset>> all;
  for (const std::string& path : PathsUnder(folder, {".txt", ".xml", ".json"})) {
    if (auto asset = LoadText(path)) all.push_back(std::move(asset));
  }
  return all;
}

void Resources::UnloadUnusedAssets() {
  ResourceCache& cache = Cache();
  // A count of 1 is the cache's own pointer. Null entries count 0 and go too, so a template that
  // was broken is read afresh on its next load.
  std::erase_if(cache.templates, [](const auto& entry) { return entry.second.use_count() <= 1; });
  std::erase_if(cache.texts, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace Engine
