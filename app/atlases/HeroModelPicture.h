#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/ui/AtlasCanvas.h"

namespace Brightmarch {

// A hero as its unit template builds it, in one of its skins, standing as built: the triangles of
// the renderers that skin shows, coloured from its palette, in the model's space. The portraits,
// the card pictures and the skin pictures are painted from it with one fixed light and view, so
// what the menus show is the model the match shows.
class HeroModelPicture {
 public:
  struct Triangle {
    Engine::Vector3 a, b, c;
    Engine::Vector3 normal;
    Engine::Color color;
  };
  enum class Framing { Portrait, Figure };  // head and shoulders, or the whole body

  // The hero of content/resources/Heroes/NAME.json in skin `skin`; false (and nothing) when the
  // template cannot be read or has no such skin.
  bool Load(const std::string& templateFile, int skin);
  int skinCount() const { return skins_; }

  // Paints the model into the rectangle of the canvas (pixels from its top-left), over what is
  // there, seen from the front and a little to its right, with a dark outline.
  void Paint(Engine::AtlasCanvas& canvas, Engine::Rect area, Framing framing) const;

  const std::vector<Triangle>& triangles() const { return triangles_; }
  // The skin's colours by palette cell (cell 1 is the hero's main colour).
  const std::vector<Engine::Color>& palette() const { return palette_; }

 private:
  std::vector<Triangle> triangles_;
  std::vector<Engine::Color> palette_;
  int skins_ = 0;
};

}  // namespace Brightmarch
