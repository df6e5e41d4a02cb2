#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/base/Hook.h"
#include "platform/base/Vector.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}
class AttributesController;

// How the player's control picks an attack target of its own.
enum class AutoAttackPriority { HeroLowestHealth };

// What units ask of the match around them, one group per subsystem that answers. Each provider
// installs its whole group in one call; until then every call of the group does nothing.

// Player control: the controlled hero, its aim and target, and the skill buttons and portraits.
struct PlayerControlServices {
  Engine::Hook<AttributesController*()> controlledUnit{};   // the hero under control
  Engine::Hook<AttributesController*()> firstPlayerHero{};  // the player's first hero
  // The hero the match camera follows: the one under control, or with nobody led the first blue hero.
  Engine::Hook<AttributesController*()> cameraUnit{};
  // Binds the player's hero to the controls on the next frame.
  Engine::Hook<void()> startHero{};
  Engine::Hook<bool()> joystickInput{};
  Engine::Hook<void()> clearPlayerOpponent{};
  Engine::Hook<void()> nearDeath{};
  Engine::Hook<void()> feedbackLevelUp{};
  Engine::Hook<void(int slot, bool on)> setSkillLevelUpButton{};
  Engine::Hook<void(int slot, float fill)> setSkillCooldownBar{};
  Engine::Hook<void(int slot, bool on)> setSkillCancelIcon{};
  Engine::Hook<void(int slot, float fill)> setSkillLevelBar{};
  Engine::Hook<void(int slot, bool gray, bool changeSheet)> setSkillCastIcon{};
  Engine::Hook<void(int heroSlot, bool selected)> framePortrait{};
  Engine::Hook<void(AttributesController*)> updateTargetPanel{};
  // A blue hero's portrait: dead or alive, and the respawn label (empty while alive).
  Engine::Hook<void(int heroSlot, bool dead, const std::string& label)> heroPortrait{};
  // The level a blue hero's portrait shows.
  Engine::Hook<void(int heroSlot, int level)> portraitLevel{};
  // The player's current attack target.
  Engine::Hook<Engine::GameObject*()> attackTarget{};
  // The aim on the ground once the touch (the touch scheme, and items in both) or the aim stick is
  // released; none while aiming goes on.
  Engine::Hook<std::optional<Engine::Vector3>(bool forItem)> playerAimPoint{};
  // The aim stick's skill button was let go as a quick tap: the skill takes its automatic target.
  Engine::Hook<bool()> quickTapped{};
  // The ground the skills aim at, straight down from a point; none when nothing is below it.
  Engine::Hook<std::optional<Engine::Vector3>(Engine::Vector3 from)> skillGroundBelow{};
  // Where the player aims while aiming goes on, for the aiming markers: the ground under the touch
  // (the touch scheme, and items in both), or under the aim stick's point within `range` of the
  // hero (skills in the joystick scheme); none when nothing is hit or the stick is at rest.
  Engine::Hook<std::optional<Engine::Vector3>(float range, bool forItem)> aimingPoint{};
  // The player takes up the aim: a touch starts (the touch scheme, and items in both) or the aim
  // stick is off its centre.
  Engine::Hook<bool(bool forItem)> aimTakenUp{};
  // A single touch began this frame, anywhere on the screen (the mouse button went down).
  Engine::Hook<bool()> touchStarted{};
  // The touch (or the mouse) lies on a HUD widget.
  Engine::Hook<bool()> touchOnHud{};
  // The hero's attack range picked or kept the player's opponent.
  Engine::Hook<void(Engine::GameObject*)> setPlayerOpponent{};
  // The control picks the next attack target by the priority.
  Engine::Hook<void(AutoAttackPriority)> autoAttackTarget{};
};

// The match HUD: banners and the numbers that float up from units.
struct HudServices {
  Engine::Hook<void(const std::string&)> showMessage{};
  Engine::Hook<void(Engine::Vector3, int value, float multiplier)> damageNumber{};
  Engine::Hook<void(Engine::Vector3, int amount)> coinEffect{};
  // The HUD overlay root under which the units' overlay bars hang; null without a match HUD.
  Engine::Hook<Engine::Transform*()> overlayRoot{};
};

// Match statistics: a minion leaves its lane list at death.
struct MatchStatisticsServices {
  Engine::Hook<void(AttributesController&)> minionLeftLane{};
};

// Lanes.
struct LaneServices {
  // Waypoint `index` of lane 1 (A) or other (B), in the walking order of a side.
  Engine::Hook<Engine::GameObject*(int lane, bool blue, int index)> laneWaypoint{};
  // The first waypoint of a lane object, for a side.
  Engine::Hook<Engine::GameObject*(Engine::GameObject* lane, bool blue)> laneEntry{};
};

// The computer heroes' brains.
struct ComputerHeroServices {
  Engine::Hook<void(AttributesController&)> brainSetIdle{};
  Engine::Hook<void(AttributesController&)> brainSetFindMinions{};
  Engine::Hook<void(AttributesController&, bool enabled)> brainEnable{};
  Engine::Hook<void(AttributesController&, Engine::GameObject* target)> chaseTarget{};
  // Where a computer hero aims its skill.
  Engine::Hook<Engine::Vector3(AttributesController&)> brainTargetPos{};
};

// Items.
struct ItemServices {
  Engine::Hook<void()> checkDeadHeroes{};
  Engine::Hook<void(int heroIndex, bool active)> passiveItems{};
  // The player's item order for slot 0-4 (the HUD's slot buttons go through the input control).
  Engine::Hook<void(int slot, Engine::GameObject* hero, bool tutorial)> useItem{};
  // An item that was chosen but never used.
  Engine::Hook<void(int slot)> failedItem{};
  // The hero the player controls now: set at binding and at every switch.
  Engine::Hook<void(AttributesController*)> setPlayerHero{};
};

// The match clock: skills whose flights must hold still while the match is paused ask here.
struct MatchPauseServices {
  Engine::Hook<bool()> paused{};
};

// The match set-up: units made during a match (summons) join it as the bootstrap's own did.
struct MatchSetupServices {
  // Physics ignores the collider against every collider registered before it.
  Engine::Hook<void(Engine::Collider*)> addIgnoreCollision{};
  // The match-wide speed buff, for the unit's own side.
  Engine::Hook<void(Engine::GameObject* unit)> applyGlobalBuff{};
};

class UnitServices {
 public:
  static void Install(PlayerControlServices services) { playerControl_ = std::move(services); }
  static void Install(HudServices services) { hud_ = std::move(services); }
  static void Install(MatchStatisticsServices services) { matchStatistics_ = std::move(services); }
  static void Install(LaneServices services) { lanes_ = std::move(services); }
  static void Install(ComputerHeroServices services) { computerHeroes_ = std::move(services); }
  static void Install(ItemServices services) { items_ = std::move(services); }
  static void Install(MatchPauseServices services) { matchPause_ = std::move(services); }
  static void Install(MatchSetupServices services) { matchSetup_ = std::move(services); }

  static const PlayerControlServices& playerControl() { return playerControl_; }
  static const HudServices& hud() { return hud_; }
  static const MatchStatisticsServices& matchStatistics() { return matchStatistics_; }
  static const LaneServices& lanes() { return lanes_; }
  static const ComputerHeroServices& computerHeroes() { return computerHeroes_; }
  static const ItemServices& items() { return items_; }
  static const MatchPauseServices& matchPause() { return matchPause_; }
  static const MatchSetupServices& matchSetup() { return matchSetup_; }

  // Every group back to absent.
  static void Reset() {
    playerControl_ = {};
    hud_ = {};
    matchStatistics_ = {};
    lanes_ = {};
    computerHeroes_ = {};
    items_ = {};
    matchPause_ = {};
    matchSetup_ = {};
  }

 private:
  static inline PlayerControlServices playerControl_;
  static inline HudServices hud_;
  static inline MatchStatisticsServices matchStatistics_;
  static inline LaneServices lanes_;
  static inline ComputerHeroServices computerHeroes_;
  static inline ItemServices items_;
  static inline MatchPauseServices matchPause_;
  static inline MatchSetupServices matchSetup_;
};
