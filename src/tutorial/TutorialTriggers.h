#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

// The trigger volumes of the tutorial scene: they drive the lessons by sending the director
// (TutorialManager) messages by name, and lead the lesson minions along their waypoints.

// Any collider entering or leaving sends the configured method, with a parameter when asked.
class TutorialTriggetEvents : public Engine::Behaviour {
 public:
  enum class ParameterType {
    NoParameter = 0,
    IntParameter = 1,
    FloatParameter = 2,
    StringParameter = 3,
    PlacementParameter = 4,
    SceneObjectParameter = 5,
  };

  void Reflect(Engine::Reflector& r) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  bool onEnter = false, onExit = false;
  bool onEnterParameter = false, onExitParameter = false;
  // How often each of enter and exit fires; 0 without limit, a negative value never.
  int timesToActivate = 0;
  std::string onEnterEvent, onExitEvent;
  ParameterType parameterType = ParameterType::NoParameter;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
  Engine::Ref<Engine::Transform> placementParameter;
  Engine::Ref<Engine::GameObject> sceneObjectParameter;
  int enteredTimes = 0, exitedTimes = 0;

 private:
  void Fire(const std::string& method, bool withParameter, int& times);
};

// A hero entering or leaving sends the configured method, without an argument.
class TutorialTriggerHeroEvents : public Engine::Behaviour {
 public:
  static constexpr const char* HERO = "Hero";

  void Reflect(Engine::Reflector& r) override;
  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;

  bool enterEvent = false, exitEvent = false;
  std::string EnterMethod, ExitMethod;
};

// A minion inside has its graph's "target" object moved on to the next waypoint.
class TutorialMinionWaypoint : public Engine::Behaviour {
 public:
  static constexpr const char* TAG_MINION = "Minion";
  static constexpr const char* TARGET = "target";

  void Reflect(Engine::Reflector& r) override;
  void OnTriggerStay(Engine::Collider* other) override;

  Engine::Ref<Engine::Transform> nextPoint;
};

// On a lesson minion: its death reaches the director once ("OnKilledTutorialMinion"); a minion
// that lives again may report its next death.
class TutorialMinionDeath : public Engine::Behaviour {
 public:
  void Update() override;

 private:
  bool reported_ = false;
};

// A gate across the field that heroes cannot cross, while minions walk through it: the enemy
// base's gate keeps the player out of the base until the enemy tower falls, and the enemy's
// waves still come out of it. The gate is a box of `size` (across, along its local x and z)
// centred on its object; a hero that comes through it is put back on the side it came from,
// `clearance` off the gate's face.
class TutorialHeroGate : public Engine::Behaviour {
 public:
  static constexpr const char* HERO = "Hero";
  // Farther than this past the face, a hero on the other side was put there, not walked through.
  static constexpr float kWalkedThrough = 2.0f;

  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;
  void OnDisable() override;

  Engine::Vector2 size;
  float clearance = 0.5f;

 private:
  // The side (-1 or 1 along the gate's local x) each hero was last seen on.
  std::unordered_map<int, int> sides_;
};

template <>
struct Engine::EnumNames<TutorialTriggetEvents::ParameterType> {
  using T = TutorialTriggetEvents::ParameterType;
  static constexpr std::pair<std::string_view, T> values[] = {
      {"NoParameter", T::NoParameter},         {"IntParameter", T::IntParameter},
      {"FloatParameter", T::FloatParameter},   {"StringParameter", T::StringParameter},
      {"PlacementParameter", T::PlacementParameter}, {"SceneObjectParameter", T::SceneObjectParameter},
  };
};
