/*
 * Packs the queued sprites into rows, has them painted on one canvas, and turns that canvas into a
 * texture with a table of sprite rectangles. Add only stores a recipe; its paint function runs
 * inside Build, so whatever it captures must still be alive then. Write runs Build itself and then
 * saves the canvas Build left in `canvas_`, along with the atlas as JSON.
 */
#include "platform/ui/AtlasGenerator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {

AtlasGenerator::AtlasGenerator(std::string name, FontLibrary& fonts) : name_(std::move(name)), fonts_(fonts) {}

void AtlasGenerator::Add(std::string name, int width, int height, Paint paint, int border) {
  recipes_.push_back({std::move(name), width, height, border, std::move(paint)});
}

std::shared_ptr<UIAtlas> AtlasGenerator::Build(int maxSize) {
  constexpr int kPadding = 2;
  // Tallest first packs rows tightly.
  std::vector<size_t> order(recipes_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices, not recipes, so `places[i]` still belongs to `recipes_[i]`. The stable sort
  // keeps sprites of equal height in the order they were added, which makes the layout repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return recipes_[a].height > recipes_[b].height; });
  std::vector<std::pair<int, int>> places(recipes_.size());
  int x = kPadding, y = kPadding, rowHeight = 0, usedWidth = 0;
  for (const size_t index : order) {
    const Recipe& recipe = recipes_[index];
    // Starts a new row when the sprite and its right padding would cross `maxSize`. With a limit
    // of 100, a 60 wide sprite at x 2 moves x to 64; a 40 wide one would then need 106, so it goes
    // to x 2 on the next row. A sprite too wide for any row is still placed, and the size check
    // after the loop rejects it.
    if (x + recipe.width + kPadding > maxSize) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    places[index] = {x, y};
    x += recipe.width + kPadding;
    usedWidth = std::max(usedWidth, x);
    rowHeight = std::max(rowHeight, recipe.height);
  }
  const int usedHeight = y + rowHeight + kPadding;
  if (usedHeight > maxSize || usedWidth > maxSize) {
    Debug::LogError("atlas " + name_ + ": its sprites do not fit " + std::to_string(maxSize) + " pixels", "AtlasGenerator");
    return nullptr;
  }
  // Rounds up to a multiple of four: 61 becomes 64, and 64 stays 64.
  const auto roundUp = [](int v) { return (v + 3) / 4 * 4; };
  canvas_ = std::make_unique<AtlasCanvas>(roundUp(usedWidth), roundUp(usedHeight));
  TextLayout layout(fonts_);
  GlyphAtlas glyphs(1024, 1024, 1024);
  auto texture = std::make_shared<Texture>(name_, canvas_->width(), canvas_->height());
  auto atlas = std::make_shared<UIAtlas>(name_, texture);
  for (size_t i = 0; i < recipes_.size(); ++i) {
    const Recipe& recipe = recipes_[i];
    SpritePainter painter{*canvas_, static_cast<float>(places[i].first), static_cast<float>(places[i].second),
                          static_cast<float>(recipe.width), static_cast<float>(recipe.height), layout, glyphs};
    recipe.paint(painter);
    UISpriteData sprite;
    sprite.name = recipe.name;
    // Sprite positions count from the top of the canvas, although the image rows copied into the
    // texture run bottom up.
    sprite.x = places[i].first;
    sprite.y = places[i].second;
    sprite.width = recipe.width;
    sprite.height = recipe.height;
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = recipe.border;
    atlas->SetSprite(sprite);
  }
  const Image image = canvas_->ToImage();
  texture->pixels() = image.rgba;
  texture->Apply();
  return atlas;
}

bool AtlasGenerator::Write(const std::string& folder, int maxSize) {
  const std::shared_ptr<UIAtlas> atlas = Build(maxSize);
  if (!atlas) return false;
  std::error_code error;
  // The error code overload reports failure without throwing; a folder that could not be made
  // shows up as a failed PNG write.
  std::filesystem::create_directories(folder, error);
  const std::string png = name_ + ".png";
  std::string reason;
  if (!WritePng(canvas_->ToImage(), folder + "/" + png, &reason)) {
    Debug::LogError("cannot write " + folder + "/" + png + ": " + reason, "AtlasGenerator");
    return false;
  }
  std::ofstream json(folder + "/" + name_ + ".json");
  json << atlas->ToJson(png).dump(1) << '\n';
  // A stream that failed to open ignores the output and tests false here as well. The PNG is
  // already on disk by this point.
  if (!json) {
    Debug::LogError("cannot write " + folder + "/" + name_ + ".json", "AtlasGenerator");
    return false;
  }
  return true;
}

}  // namespace Engine
