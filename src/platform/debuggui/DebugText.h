#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace Engine {

// Text that game code asks the debug panels to draw over the game, by name. The rectangle is in
// screen pixels from the top-left, as debug panels measure. Without debug panels (headless, or a
// run without --debug) the texts are kept and simply not drawn.
class DebugText {
 public:
  struct Item {
    std::string id;
    Rect rect;
    std::string text;
    Color color = Color::white();
    float fontSize = 13;
    bool alignRight = false;
    bool centreVertically = false;
  };

  static void Set(Item item);
  static void Remove(const std::string& id);
  static const std::vector<Item>& items();
};

}  // namespace Engine
