#pragma once

#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"

namespace Brightmarch {

// The recipes of the generated art for every sprite name the game uses: portraits, skill icons,
// item icons, chests, frames, buttons, bars and the currency icons.
class GameAtlases {
 public:
  static std::vector<std::string> Names();
  // Paints the atlas and writes NAME.json and NAME.png into the folder; false (logged) for a name
  // that is not one of Names() or a file that cannot be written.
  // "HeroIcons" writes each hero's icon picture into the content's resources/HeroIcons instead.
  static bool Write(const std::string& name, const std::string& folder, Engine::FontLibrary& fonts);
  static bool WriteHeroIcons(const std::string& folder);
};

}  // namespace Brightmarch
