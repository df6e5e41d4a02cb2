#pragma once

#include <utility>

#include "platform/base/Hook.h"

namespace Engine {
class GameObject;
}

// What the lanes and structures ask of the match flow above them. The match bootstrap installs
// the group; until then every call does nothing.
struct MatchFlowServices {
  Engine::Hook<bool()> matchOver{};
  // A base's destruction sequence has ended; the layer of the fallen base.
  Engine::Hook<void(int layer)> onDestroyNexus{};
  // A base fell in a trophy match: the player's (blue) or the enemy's. The other side earns five
  // badges from it.
  Engine::Hook<void(Engine::GameObject* base, bool blueBase)> nexusDestroyedInTimedSource{};
};

class AiHooks {
 public:
  static void Install(MatchFlowServices services) { matchFlow_ = std::move(services); }
  static const MatchFlowServices& matchFlow() { return matchFlow_; }
  static void Clear() { matchFlow_ = {}; }

 private:
  static inline MatchFlowServices matchFlow_;
};
