#pragma once

#include <functional>
#include <string>

#include "platform/base/Vector.h"

namespace Engine {
class GameObject;
class Transform;
}
class AttributesController;

// What units ask of the match around them: player control, the HUD, the match statistics, the
// lanes, the computer heroes' brains and the items. Those subsystems install the hooks; an empty
// hook means the service is absent and the call does nothing.
struct UnitServices {
  // Player control.
  static inline std::function<AttributesController*()> controlledUnit;   // the hero under control
  static inline std::function<AttributesController*()> firstPlayerHero;  // the player's first hero
  static inline std::function<bool()> joystickInput;
  static inline std::function<void()> clearPlayerOpponent;
  static inline std::function<void()> nearDeath;
  static inline std::function<void()> feedbackLevelUp;
  static inline std::function<void(int slot, bool on)> setSkillLevelUpButton;
  static inline std::function<void(int slot, float fill)> setSkillCooldownBar;
  static inline std::function<void(int slot, bool on)> setSkillCancelIcon;
  static inline std::function<void(int slot, float fill)> setSkillLevelBar;
  static inline std::function<void(int heroSlot, bool selected)> framePortrait;
  static inline std::function<void(AttributesController*)> updateTargetPanel;
  // A blue hero's portrait: dead or alive, and the respawn label (empty while alive).
  static inline std::function<void(int heroSlot, bool dead, const std::string& label)> heroPortrait;
  // HUD.
  static inline std::function<void(const std::string&)> showMessage;
  static inline std::function<void(Engine::Vector3, int value, float multiplier)> damageNumber;
  static inline std::function<void(Engine::Vector3, int amount)> coinEffect;
  // Match statistics: a minion leaves its lane list at death.
  static inline std::function<void(AttributesController&)> minionLeftLane;
  // Lanes: waypoint `index` of lane 1 (A) or other (B), in the walking order of a side.
  static inline std::function<Engine::GameObject*(int lane, bool blue, int index)> laneWaypoint;
  // The first waypoint of a lane object, for a side.
  static inline std::function<Engine::GameObject*(Engine::GameObject* lane, bool blue)> laneEntry;
  // Computer heroes.
  static inline std::function<void(AttributesController&)> brainSetIdle;
  static inline std::function<void(AttributesController&)> brainSetFindMinions;
  static inline std::function<void(AttributesController&, bool enabled)> brainEnable;
  static inline std::function<void(AttributesController&, Engine::GameObject* target)> chaseTarget;
  // Items.
  static inline std::function<void()> checkDeadHeroes;
  static inline std::function<void(int heroIndex, bool active)> passiveItems;
  // Match kind: tutorial or try-hero matches save nothing.
  static inline std::function<bool()> isTutorialMatch;

  static void Reset();
};
