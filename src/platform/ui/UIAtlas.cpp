/*
 * Turns a JSON sprite list and its PNG into a UIAtlas and hands it out by name. Find looks in the
 * cache, then in the set of failed names, and only then calls Load, which parses through
 * ReadDocument and ReadSprite, loads the picture and fills the sprite map. Load itself touches
 * neither container. Both last for the whole process, and a failed name stays failed until
 * Register or ClearCache removes it.
 */
#include "platform/ui/UIAtlas.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {
namespace {

// Constant by design: the atlases of the content folder, which a run only reads (a test that
// registers its own gives it a name of its own).
std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> cache;
  return cache;
}

// Kept by design: a missing atlas is reported once per process.
std::set<std::string>& ReportedMissing() {
  static std::set<std::string> reported;
  return reported;
}

// An absent number keeps the struct's default of 0, while one that is present but not an integer,
// such as 3.5 or "3", rejects the entry. Negative sizes are rejected too; zero sizes pass. On
// false the sprite may be half filled, so the caller must drop it.
bool ReadSprite(const Json& json, UISpriteData& sprite) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) return false;
  sprite.name = json["name"].get<std::string>();
  auto number = [&json](const char* key, int& out) {
    const auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
  };
  return number("x", sprite.x) && number("y", sprite.y) && number("width", sprite.width) &&
         number("height", sprite.height) && number("borderLeft", sprite.borderLeft) &&
         number("borderRight", sprite.borderRight) && number("borderTop", sprite.borderTop) &&
         number("borderBottom", sprite.borderBottom) && sprite.width >= 0 && sprite.height >= 0;
}

}  // namespace

UIAtlas::UIAtlas(std::string name, std::shared_ptr<Texture> texture)
    : name_(std::move(name)), texture_(std::move(texture)) {
  // The parameter was moved from above, so the member is tested. The modes are set on the shared
  // texture itself, so its other holders see them too.
  if (!texture_) return;
  texture_->filterMode = FilterMode::Bilinear;
  texture_->wrapMode = TextureWrapMode::Clamp;
}

// Without a texture the size is 1 by 1, which keeps UvRect from dividing by zero.
int UIAtlas::width() const { return texture_ ? texture_->width() : 1; }
int UIAtlas::height() const { return texture_ ? texture_->height() : 1; }

std::shared_ptr<UIAtlas> UIAtlas::Find(const std::string& name) {
  auto& cache = Cache();
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  if (ReportedMissing().contains(name)) return nullptr;
  const std::string path = Application::contentPath() + "/atlases/" + name + ".json";
  auto atlas = Load(path, name);
  if (!atlas) {
    // Any failed Load lands here, a bad picture included, so later calls return null without
    // reading the disk or logging again.
    ReportedMissing().insert(name);
    return nullptr;
  }
  cache[name] = atlas;
  return atlas;
}

std::optional<UIAtlas::Document> UIAtlas::ReadDocument(const Json& json) {
  // The discarded check covers text that failed to parse. Only the outline is required here; a bad
  // sprite entry costs that entry alone.
  if (json.is_discarded() || !json.is_object() || !json.contains("image") || !json["image"].is_string() ||
      !json.contains("sprites") || !json["sprites"].is_array())
    return std::nullopt;
  Document document;
  document.image = json["image"].get<std::string>();
  for (const Json& entry : json["sprites"]) {
    UISpriteData sprite;
    if (ReadSprite(entry, sprite))
      document.sprites.push_back(std::move(sprite));
    else
      ++document.skippedEntries;
  }
  return document;
}

std::shared_ptr<UIAtlas> UIAtlas::Load(const std::string& jsonPath, const std::string& name) {
  std::ifstream file(jsonPath);
  if (!file) {
    Debug::LogError("cannot open atlas file " + jsonPath, "UIAtlas");
    return nullptr;
  }
  std::optional<Document> document = ReadDocument(ParseJson(file, jsonPath));
  if (!document) {
    Debug::LogError("atlas file " + jsonPath + " is not an atlas (needs \"image\" and \"sprites\")", "UIAtlas");
    return nullptr;
  }
  const std::string imagePath = (std::filesystem::path(jsonPath).parent_path() / document->image).string();
  std::shared_ptr<Texture> texture = Texture::LoadPng(imagePath);
  if (!texture) return nullptr;  // LoadPng names the file and the reason
  auto atlas = std::make_shared<UIAtlas>(name, std::move(texture));
  for (UISpriteData& sprite : document->sprites) atlas->SetSprite(std::move(sprite));
  if (document->skippedEntries > 0)
    Debug::LogWarning("atlas " + jsonPath + ": skipped " + std::to_string(document->skippedEntries) +
                          " sprite entries without a name or with bad numbers",
                      "UIAtlas");
  return atlas;
}

void UIAtlas::Register(std::shared_ptr<UIAtlas> atlas) {
  if (!atlas) return;
  ReportedMissing().erase(atlas->name());
  // std::move is only a cast, so name() can still be read for the key; the assignment then takes
  // the pointer over. An atlas already held under that name is replaced.
  Cache()[atlas->name()] = std::move(atlas);
}

void UIAtlas::ClearCache() {
  Cache().clear();
  ReportedMissing().clear();
}

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
  const auto it = sprites_.find(name);
  return it != sprites_.end() ? &it->second : nullptr;
}

void UIAtlas::SetSprite(UISpriteData sprite) {
  std::string key = sprite.name;
  // Replacing assigns into the existing map node, so a pointer from GetSprite stays valid and sees
  // the new rectangle.
  sprites_[std::move(key)] = std::move(sprite);
}

std::vector<std::string> UIAtlas::spriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

Rect UIAtlas::UvRect(float x, float y, float w, float h) const {
  const float tw = static_cast<float>(width()), th = static_cast<float>(height());
  // For a 100 by 200 picture, UvRect(10, 20, 30, 40) gives x 0.1, y 1 - 60/200 = 0.7, width 0.3
  // and height 0.2: the rectangle's bottom edge, y + h, becomes the v origin.
  return {x / tw, 1.0f - (y + h) / th, w / tw, h / th};
}

Json UIAtlas::ToJson(const std::string& pngFile) const {
  Json sprites = Json::array();
  for (const auto& [name, s] : sprites_) {
    Json entry = {{"name", name}, {"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height}};
    // Borders go out all four or not at all; ReadSprite takes absent ones as 0.
    if (s.hasBorder()) {
      entry["borderLeft"] = s.borderLeft;
      entry["borderRight"] = s.borderRight;
      entry["borderTop"] = s.borderTop;
      entry["borderBottom"] = s.borderBottom;
    }
    sprites.push_back(std::move(entry));
  }
  return {{"image", pngFile}, {"width", width()}, {"height", height()}, {"sprites", std::move(sprites)}};
}

}  // namespace Engine
