#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/JsonFwd.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace Engine {

// One sprite of an atlas: its rectangle in pixels from the image's top-left, and the borders
// that a sliced sprite keeps unstretched.
struct UISpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  bool hasBorder() const { return borderLeft + borderRight + borderTop + borderBottom > 0; }
};

// A picture with named rectangles: content/atlases/NAME.json lists the sprites over NAME.png. Its
// sprites are drawn at about their pixel size, so every atlas, one over any picture too (a hero's
// skill icons), reads its picture bilinear and clamped, without mip levels: the driver's mip
// levels of a hero's icon picture, first drawn in the middle of a match, came out white on the
// software rasteriser on four cores, blanking the skill buttons.
class UIAtlas {
 public:
  UIAtlas(std::string name, std::shared_ptr<Texture> texture);

  // The atlas of that name, loaded on first use and kept; null (reported once) when the file
  // is missing or broken.
  static std::shared_ptr<UIAtlas> Find(const std::string& name);
  static std::shared_ptr<UIAtlas> Load(const std::string& jsonPath, const std::string& name);

  // An atlas file's text read: the picture's file (beside the atlas file) and the sprites; empty
  // when the text is not an atlas. Entries without a name or with bad numbers are counted, not kept.
  struct Document {
    std::string image;
    std::vector<UISpriteData> sprites;
    size_t skippedEntries = 0;
  };
  static std::optional<Document> ReadDocument(const Json& json);
  static void Register(std::shared_ptr<UIAtlas> atlas);  // for generated and test atlases
  static void ClearCache();

  const std::string& name() const { return name_; }
  const Texture* texture() const { return texture_.get(); }
  std::shared_ptr<Texture> sharedTexture() const { return texture_; }
  int width() const;
  int height() const;

  const UISpriteData* GetSprite(std::string_view name) const;
  // Adds or replaces; a game may re-point an entry at another rectangle at run time.
  void SetSprite(UISpriteData sprite);
  std::vector<std::string> spriteNames() const;
  // Texture coordinates of a pixel rectangle (top-left origin), as the renderer wants them
  // (v = 0 at the bottom row): x, y of the bottom-left corner, width, height.
  Rect UvRect(float x, float y, float width, float height) const;

  Json ToJson(const std::string& pngFile) const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::map<std::string, UISpriteData, std::less<>> sprites_;
};

}  // namespace Engine
