#pragma once

#include <array>
#include <string>

#include "platform/base/Vector.h"
#include "support/GameFixture.h"
#include "units/Skill.h"
#include "units/SkillSlots.h"

namespace Engine {
class GameObject;
}
class AttributesController;
class SkillController;

// What every hero skill script's tests share: a computer hero made from its template, with one
// skill learned in its SkillController, enemies placed around it, and stepping until a slot
// reaches a state. Physics runs, so the skills' areas find what stands in them.
class SkillScriptFixture : public GameFixture {
 protected:
  static constexpr const char* kDefaultHero = "Heroes/01Orc";

  void AddSubsystems(Engine::EngineLoop& loop) override;

  // The hero of `heroTemplate` at the origin on the blue side, with the skill template `skill`
  // ("Skills/AOEDamage") learned at `level` in `slot`; awakened, so its skill objects exist.
  AttributesController* MakeHero(const std::string& skill, int level, int slot = 0,
                                 const std::string& heroTemplate = kDefaultHero);
  // The hero of `heroTemplate` with its own skill controller and four skills learned at `levels`,
  // wearing skin `skin`, aiming where `aimPoint_` says and at `aimOpponent_`, with a main camera.
  AttributesController* MakeKitHero(const std::string& heroTemplate, std::array<int, 4> levels, int skin = 0);
  // What a test adds to a kit hero before it is awakened, as a match's loading would (its name).
  virtual void BeforeAwake(AttributesController& /*hero*/) {}
  // The same with every slot at `level`, the ultimate at most at its top level 6.
  AttributesController* MakeKitHero(const std::string& heroTemplate, int level, int skin = 0) {
    return MakeKitHero(heroTemplate, {level, level, level, level > 6 ? 6 : level}, skin);
  }
  // The stun a unit's graph was last given.
  static float StunOf(const AttributesController* unit);
  // Casts `slot` and steps until its script runs; false when it did not start within a second.
  bool Cast(int slot);
  // An enemy `distance` ahead, aimed at, and one far off; `slot` cast at them. Null `near` when the
  // cast did not start.
  struct Pair {
    AttributesController* near = nullptr;
    AttributesController* far = nullptr;
  };
  Pair CastAtEnemyAhead(int slot, float distance);
  // The script of `slot` as its own type.
  template <typename Script>
  Script* script(int slot) const;
  Engine::GameObject* mainCamera() const { return camera_; }

  SkillController* controller() const;
  // The skill script in `slot` of the hero's controller; null when none was made.
  Skill* skill(int slot = 0) const;
  // A red minion standing at `at` with `hitPoints`; awakened.
  AttributesController* PlaceEnemy(Engine::Vector3 at, int hitPoints = 300);
  // A red minion `distance` from the hero along the lane (+x).
  AttributesController* PlaceEnemyAt(float distance, int hitPoints = 300) { return PlaceEnemy({distance, 0, 0}, hitPoints); }

  // Frames until the slot is in `state` or `maxSeconds` of play have passed; true when it is.
  bool StepUntilSlot(int slot, SkillSlotState state, float maxSeconds);
  static int HitPoints(const AttributesController* unit);

  AttributesController* hero_ = nullptr;
  Engine::Vector3 aimPoint_{4, 0, 0};
  Engine::GameObject* aimOpponent_ = nullptr;
  Engine::GameObject* camera_ = nullptr;
};

template <typename Script>
Script* SkillScriptFixture::script(int slot) const {
  Skill* found = skill(slot);
  return found ? found->template GetComponent<Script>() : nullptr;
}
