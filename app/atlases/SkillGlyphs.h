#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/ui/AtlasCanvas.h"

namespace Brightmarch {

// The skill buttons' pictures: for each hero (by number) and skill slot (0 to 3, 3 the ultimate)
// a glyph drawn for that skill (a blade for a sweep, a flame for a fire, a drone for drones) in the
// colour of its element, on a tile in the hero's colour; the ultimate's tile has a golden rim.
class SkillGlyphs {
 public:
  static void Paint(Engine::AtlasCanvas& canvas, Engine::Rect area, int hero, int slot, Engine::Color heroColour);
};

}  // namespace Brightmarch
