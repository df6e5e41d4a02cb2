#pragma once

#include "platform/engine/Behaviour.h"

namespace Engine {
class GameObject;
}

// The state of one skill slot.
enum class SkillSlotState { Ready = 0, Anticipation = 1, Using = 2, InCooldown = 3 };

// A hero's four skill slots as the unit component sees them; the skill controller implements it.
// Slot 3 is the ultimate.
class SkillSlots : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 4;

  virtual int level(int slot) const = 0;
  virtual int maxLevel(int slot) const = 0;
  virtual SkillSlotState state(int slot) const = 0;
  virtual void SetState(int slot, SkillSlotState state) = 0;
  virtual bool inGray(int slot) const = 0;
  virtual void Grayscale(int slot, bool gray) = 0;
  virtual bool CheckLevelUp(int slot) const = 0;
  // Checks and spends one of the unit's skill points.
  virtual void LevelUpSkill(int slot) = 0;
  // The skill object of the slot, or null.
  virtual Engine::GameObject* skill(int slot) const = 0;
  virtual void StartSkillController() = 0;
};
