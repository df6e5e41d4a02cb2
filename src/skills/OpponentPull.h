#pragma once

#include "platform/base/Vector.h"

namespace Engine {
class GameObject;
class Transform;
}
class SkillPosition;

// The grab that the Sand Queen's Summon and the Giant's Enrage Land share: the aimed enemy taken
// at the start with an effect hung on it, the hero turned to it every frame, and the enemy pulled
// to the hero's "skillTarget" (an invincible one stays where it is).
struct OpponentPull {
  // The aimed unit of `position`, or null when there is none; `effectPivot` (when set) then hangs
  // at the unit's child `pivotName`, or at the unit itself when it has no such child.
  static Engine::GameObject* Grab(const SkillPosition& position, Engine::GameObject* effectPivot, const char* pivotName);
  static void Face(Engine::GameObject* hero, const Engine::GameObject* opponent);
  // A pull over `seconds` on `owner`'s tweens, whose steps call the owner's "UpdatePosition".
  static void Start(Engine::GameObject* owner, const Engine::GameObject* opponent, const Engine::Transform* to,
                    float seconds);
  // One step of the pull.
  static void Place(Engine::GameObject* opponent, Engine::Vector3 at);
};
