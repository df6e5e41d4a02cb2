#pragma once

#include <functional>
#include <string>
#include <vector>

#include "network/NetSkill.h"
#include "platform/base/Vector.h"
#include "platform/input/InputEvent.h"
#include "support/GameFixture.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
}  // namespace Engine
class NetAttributesController;
class NetInputController;
class NetSkillController;
class NetSkillEffect;

// Fixtures of the networked mode made in code, for this folder and the networked skill scripts'
// tests: a networked unit with the children and graph names the networked Parts read, a skill or
// item object with its aiming child and effects, and the HUD objects of the local player's paths.
namespace NetTest {

// The graph contract of a networked hero: every state, event and variable the networked units,
// input and skills read, send or write. "ZeroHP" leads to its state from anywhere and "Target Set"
// from "Idle" to "Move To Target", so that an event fired on this graph shows in its state.
extern const char* const kNetUnitGraph;

struct UnitOptions {
  std::string name = "NetHero";
  std::string tag = "Hero";
  std::string layer = "BlueSide";
  bool isPlayer = false;
  bool isRanged = false;
  Engine::Vector3 at{};
  int hp = 500;
  // AwakeCharacter is called and the side applied once the unit is made.
  bool awake = true;
  // What a test adds to the unit's object before it is first activated (its model, its graph).
  std::function<void(Engine::GameObject&)> beforeActive = nullptr;
};

struct SkillOptions {
  std::string name = "NetSkill";
  NetSkill::typePosition type = NetSkill::typePosition::Local;
  NetSkill::typeSkill skillType = NetSkill::typeSkill::Start;
  bool isItem = false;
  // The aiming box: its local depth (z scale) and its local z position.
  float aimDepth = 4, aimAhead = 0;
  // One NetSkillEffect under "Effects" when set.
  bool withEffect = true;
};

// The game with the physics step, as every networked test starts it.
class NetworkFixture : public GameFixture {
 protected:
  void AddSubsystems(Engine::EngineLoop& loop) override;

  // A networked unit: NetAttributesController, NetSkillController, NetFSMWrapper, PlayerOwner and
  // its graph, with the children "target", "AttackRange", "ViewRange", "Graphics" (an animation),
  // "Feedback" (the six selection markers), "SoundEffect" and "Skins".
  NetAttributesController* MakeUnit(const UnitOptions& options = {});
  // A skill (or item) object: NetSkill, the aiming child "Aim" (NetSkillPosition, NetSkillTargets,
  // a trigger sphere, a sound source) and "Effects" with one NetSkillEffect. Not slotted.
  NetSkill* MakeSkill(const SkillOptions& options = {});
  static NetSkillEffect* EffectOf(NetSkill& skill);
  // Puts the skill into skill slot `slot` of the hero and starts it, as the networked side would.
  static void Slot(NetAttributesController& hero, NetSkill& skill, int slot);

  // The match around the units: a main camera (with its follow) and "GUICamera", the HUD objects of
  // the local player's paths ("Skill01Slot" to "Skill04Slot", "Item01Slot" to "Item05Slot",
  // "_PlayerSlot1" to "_PlayerSlot3", "HeroHUDName", "HeroHUDHP", "HeroHUDXP", "HPBar", "XPBar",
  // "OrbLabel/Text", the death tints, "HUDPanel/HeroSlots"), "InputManager" with its
  // NetInputController, "AIStats", "Targets", "AudioListener", "setas", the scene's
  // NetSceneInitializer and the results screen. Call it before making units.
  void MakeMatch();
  NetInputController* input() const;
  // A flat ground on the default layer, where touches and aims meet the world.
  static void MakeGround();

  // Frames of the headless 1/60 s clock; a physics step is 0.02 s.
  void PhysicsSteps(int steps);
  // The input events the next frame begins with, as the window's event pump hands them over; each
  // call queues one more frame.
  static void QueueFrame(std::vector<Engine::InputEvent> events);
  static Engine::InputEvent Mouse(Engine::InputEvent::Type type, Engine::Vector2 at);
  static Engine::InputEvent Finger(Engine::InputEvent::Type type, int id, Engine::Vector2 at);
  // The screen point the main camera sees `world` at.
  static Engine::Vector2 ScreenOf(Engine::Vector3 world);
};

// The graph of a unit made by the fixture.
Engine::BehaviourGraph& GraphOf(NetAttributesController& unit);

}  // namespace NetTest
