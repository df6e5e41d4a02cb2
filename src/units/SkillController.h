/*
 * Declares the per-slot storage and the calls that the hero's other scripts use to read, level and
 * cast skills. The getters accept any index and answer with a neutral value for one outside the
 * slots, whereas the public arrays have no such check and need an index from 0 to kSlots - 1.
 */
#pragma once

#include <array>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "units/SkillLearning.h"
#include "units/SkillSlots.h"

namespace Engine {
class GameObject;
class GraphAction;
}
class AttributesController;
class Skill;

// A hero's four skill slots (3 is the ultimate): the skill objects, learned levels, states and
// grey flags, the gate every cast goes through, and the rule by which skill points buy levels.
class SkillController : public SkillSlots {
 public:
  static constexpr const char* SKILL = "Skill";
  static constexpr const char* USE_SKILL = "UseSkill";
  static constexpr int kBasicMaxLevel = SkillLearning::kBasicMaxLevel;
  static constexpr int kUltimateMaxLevel = SkillLearning::kUltimateMaxLevel;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // An invalid slot reads as level 0, the same answer as a skill not yet learned.
  int level(int slot) const override { return valid(slot) ? skillLevels[slot] : 0; }
  int maxLevel(int slot) const override { return valid(slot) ? maxSkillLevels[slot] : 0; }
  // An invalid slot reads as Ready, so this answer alone does not prove that a skill exists there.
  SkillSlotState state(int slot) const override { return valid(slot) ? skillState[slot] : SkillSlotState::Ready; }
  void SetState(int slot, SkillSlotState s) override {
    if (valid(slot)) skillState[slot] = s;
  }
  bool inGray(int slot) const override { return valid(slot) && inGray_[slot]; }
  void Grayscale(int slot, bool gray) override;
  bool CheckLevelUp(int slot) const override;
  void LevelUpSkill(int slot) override;
  Engine::GameObject* skill(int slot) const override;
  void StartSkillController() override;

  void StartMe();
  void UpdateSkillController();
  void UseSkill(int index);
  void ForceHideCancel();
  void CheckDoubleTap();
  void ResetSkills();

  std::array<Engine::TemplateRef, kSlots> skillTemplates;
  std::array<Engine::Ref<Engine::GameObject>, kSlots> skillObjects;
  std::array<Engine::Ref<Skill>, kSlots> skillScripts;
  // Number of learned levels: 0 means not learned and blocks casting, and the script's level index
  // is one less.
  std::array<int, kSlots> skillLevels{};
  // StartSkillController and UpdateSkillController write these again from SkillLearning::MaxLevel.
  std::array<int, kSlots> maxSkillLevels{kBasicMaxLevel, kBasicMaxLevel, kBasicMaxLevel, kUltimateMaxLevel};
  std::array<SkillSlotState, kSlots> skillState{};
  bool isSecondTap = false;
  Engine::Ref<AttributesController> attributes;

 private:
  static bool valid(int slot) { return slot >= 0 && slot < kSlots; }
  AttributesController* unit() const;
  bool GraphBlocksCast() const;
  void FindAimingAnimation();
  void UpdateAimingAnimation();
  std::array<bool, kSlots> inGray_{};
  // Not owned: it points into the aiming state of the player's graph, and while it is null the
  // clip is left alone.
  Engine::GraphAction* fsmPlayAnimation_ = nullptr;
};
