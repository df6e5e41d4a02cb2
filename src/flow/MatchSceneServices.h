#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Hook.h"

namespace Engine {
class GameObject;
}

// What the match clock and statistics ask of the match bootstrap (SceneInitializer), which
// installs the whole group when it starts. Until then every call does nothing and answers empty:
// no heroes, level 0, the match not over.
struct MatchSceneServices {
  // Heroes01 and Heroes02: the blue and red hero objects in slot order (blue 0 is the player's).
  Engine::Hook<std::vector<Engine::GameObject*>()> blueHeroes{};
  Engine::Hook<std::vector<Engine::GameObject*>()> redHeroes{};
  Engine::Hook<bool()> matchOver{};
  Engine::Hook<float()> totalHeroesLevel{};
  Engine::Hook<int()> minionsArenaLevel{};
  // The banner in the middle of the screen (upper case).
  Engine::Hook<void(const std::string& text, Engine::Color colour, float seconds, float scale)> showMessage{};
  // The ends the clock reaches: time over in a time attack (a defeat), survival done (a win), and
  // the end of a trophy match, which answers true when it decided the match and false on a tie.
  Engine::Hook<void()> onTimeOver{};
  Engine::Hook<void()> onSurvive{};
  Engine::Hook<bool()> onSourceTimeOver{};
};

class MatchScene {
 public:
  static void Install(MatchSceneServices services) { services_ = std::move(services); }
  static const MatchSceneServices& services() { return services_; }
  static void Clear() { services_ = {}; }

 private:
  static inline MatchSceneServices services_;
};
