#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/AtlasCanvas.h"
#include "platform/ui/UIAtlas.h"

namespace Engine {

// Where one sprite is painted, and the tools to paint it.
struct SpritePainter {
  AtlasCanvas& canvas;
  float x, y, width, height;
  TextLayout& layout;
  GlyphAtlas& glyphs;
  void Text(const std::string& text, float size, Color color, float dy = 0) {
    canvas.Text(layout, glyphs, text, x + width * 0.5f, y + height * 0.5f + dy, size, color);
  }
};

// Builds an atlas of flat generated art: each sprite is a size and a painting function; Build
// packs them into rows and paints them. Real art can replace a generated atlas file by file.
class AtlasGenerator {
 public:
  using Paint = std::function<void(SpritePainter&)>;

  AtlasGenerator(std::string name, FontLibrary& fonts);

  void Add(std::string name, int width, int height, Paint paint, int border = 0);
  // Null (and a log line) when the sprites do not fit `maxSize` x `maxSize`.
  std::shared_ptr<UIAtlas> Build(int maxSize = 1024);
  // Writes NAME.json and NAME.png into the folder; false (logged) when a file cannot be written.
  bool Write(const std::string& folder, int maxSize = 1024);

 private:
  struct Recipe {
    std::string name;
    int width, height, border;
    Paint paint;
  };
  std::string name_;
  FontLibrary& fonts_;
  std::vector<Recipe> recipes_;
  std::unique_ptr<AtlasCanvas> canvas_;
};

}  // namespace Engine
