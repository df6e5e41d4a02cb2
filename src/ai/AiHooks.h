#pragma once

#include <utility>

#include "platform/base/Hook.h"

class AttributesController;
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

  // The match statistics' lanes: the furthest waypoint a valid minion of the side on `layer`
  // has reached on a lane (0 when none), and a spawned minion joining its side's lane list.
  Engine::Hook<int(int lane, int layer)> maxMinionWaypoint{};
  Engine::Hook<void(AttributesController& minion, bool blue, int lane)> minionSpawned{};
  // The last minute of a trophy match, when waves come faster.
  Engine::Hook<bool()> oneMinuteRemaining{};
};

// What the towers tell the tutorials: once a frame whether any tower aims at the player's hero,
// and the fall of an enemy tower in the tutorial match.
struct TowerNoticeServices {
  Engine::Hook<void(bool targetingHero)> towerTargeted{};
  Engine::Hook<void()> towerDestroyed{};
};

class AiHooks {
 public:
  static void Install(MatchFlowServices services) { matchFlow_ = std::move(services); }
  static void Install(TowerNoticeServices services) { tutorial_ = std::move(services); }
  static const MatchFlowServices& matchFlow() { return matchFlow_; }
  static const TowerNoticeServices& tutorial() { return tutorial_; }
  static void Clear() {
    matchFlow_ = {};
    tutorial_ = {};
  }

 private:
  static inline MatchFlowServices matchFlow_;
  static inline TowerNoticeServices tutorial_;
};
