/*
 * Builds a hero from a template, aims and casts its skills, and steps frames until a slot reaches
 * a wanted state. MakeHero and MakeKitHero store the hero in hero_, and controller(), skill() and
 * Cast() read it from there, so one of the two has to run first. Without a hero or a skill
 * controller those helpers give null or false instead of failing themselves.
 */
#include "SkillScriptFixture.h"

#include <memory>

#include "ai/TriggerControllers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/rendering/Camera.h"
#include "support/TestMinion.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/UnitServices.h"

void SkillScriptFixture::AddSubsystems(Engine::EngineLoop& loop) {
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

AttributesController* SkillScriptFixture::MakeHero(const std::string& skill, int level, int slot,
                                                   const std::string& heroTemplate) {
  hero_ = SpawnUnit(heroTemplate, "", {});
  if (!hero_) return nullptr;
  // Only the skill under test: a hero template's own kit is cleared.
  auto* skills = hero_->GetComponent<SkillController>();
  if (!skills) skills = hero_->gameObject()->AddComponent<SkillController>();
  // Emptied before the slot is filled, so only one template is left when the hero is awakened.
  // Template and level have to be in place by then, because awakening makes the skill objects.
  skills->skillTemplates = {};
  skills->skillTemplates[slot] = Engine::TemplateRef(Engine::Resources::LoadTemplate(skill));
  EXPECT_TRUE(skills->skillTemplates[slot]) << "no skill template " << skill;
  skills->skillLevels[slot] = level;
  hero_->characterType = CharacterType::Hero;
  BeforeAwake(*hero_);
  hero_->AwakeCharacter();
  hero_->SetLayers("BlueSide");
  // The kit hero stands still for its casts: its attack range would start basic attacks on the
  // aimed opponent and add their hits to the skills'.
  for (auto* volume : hero_->GetComponentsInChildren<TriggerControllers>(true)) volume->SetEnabled(false);
  return hero_;
}

AttributesController* SkillScriptFixture::MakeKitHero(const std::string& heroTemplate, std::array<int, 4> levels,
                                                       int skin) {
  camera_ = Engine::GameObject::Create("Main Camera");
  camera_->SetTag("MainCamera");
  camera_->AddComponent<Engine::Camera>();
  camera_->transform()->SetPosition({0, 12, -8});
  // The callback reads aimPoint_ when it is called, not now, so a test can still move the aim
  // after the hero is made. It holds a pointer to this fixture and must not be called after the
  // fixture is gone.
  UnitServices::Install(ComputerHeroServices{.brainTargetPos = [this](AttributesController&) { return aimPoint_; }});
  // Skill objects made in a running match: their waves take their arrival distance from the frame time.
  Frames(1);
  hero_ = SpawnUnit(heroTemplate, "", {});
  if (!hero_) return nullptr;
  auto* skills = hero_->GetComponent<SkillController>();
  EXPECT_TRUE(skills) << heroTemplate << " has no skill controller";
  if (!skills) return nullptr;
  skills->skillLevels = levels;
  // Skin, levels and type all go in before BeforeAwake and AwakeCharacter, so that both find them
  // set.
  hero_->SetSkinIndex(skin);
  hero_->characterType = CharacterType::Hero;
  BeforeAwake(*hero_);
  hero_->AwakeCharacter();
  hero_->SetLayers("BlueSide");
  // The kit hero stands still for its casts: its attack range would start basic attacks on the
  // aimed opponent and add their hits to the skills'.
  for (auto* volume : hero_->GetComponentsInChildren<TriggerControllers>(true)) volume->SetEnabled(false);
  return hero_;
}

bool SkillScriptFixture::Cast(int slot) {
  SkillController* skills = controller();
  if (!skills) return false;
  // With no aimed unit the graph's opponent is left as it was, not cleared.
  if (aimOpponent_) {
    if (Engine::BehaviourGraph* graph = hero_->behavior()) graph->SetObject("Opponent", aimOpponent_);
  }
  skills->UseSkill(slot);
  // InCooldown counts as started too, since a short skill may already be over when the state is
  // read. The limit of 60 frames is one second.
  return FramesUntil([&] { return skills->state(slot) == SkillSlotState::Using || skills->state(slot) == SkillSlotState::InCooldown; }, 60);
}

// Sets only the aim point; aimOpponent_ stays as the test left it. The result's near pointer
// doubles as the success flag, while far stays valid even when the cast fails.
SkillScriptFixture::Pair SkillScriptFixture::CastAtEnemyAhead(int slot, float distance) {
  Pair pair{PlaceEnemyAt(distance), PlaceEnemyAt(9)};
  aimPoint_ = {distance, 0, 0};
  Frames(2);
  if (!Cast(slot)) pair.near = nullptr;
  return pair;
}

SkillController* SkillScriptFixture::controller() const {
  return hero_ ? hero_->GetComponent<SkillController>() : nullptr;
}

Skill* SkillScriptFixture::skill(int slot) const {
  SkillController* skills = controller();
  return skills ? skills->skillScripts[slot].get() : nullptr;
}

AttributesController* SkillScriptFixture::PlaceEnemy(Engine::Vector3 at, int hitPoints) {
  return TestSupport::PlaceRedMinion(at, hitPoints);
}

bool SkillScriptFixture::StepUntilSlot(int slot, SkillSlotState state, float maxSeconds) {
  SkillController* skills = controller();
  if (!skills) return false;
  // Seconds become the nearest whole number of frames at 60 a second: 0.15 s gives 9 and 1.5 s
  // gives 90.
  return FramesUntil([&] { return skills->state(slot) == state; }, static_cast<int>(maxSeconds * 60.0f + 0.5f));
}

// Reads the unit's behaviour graph directly, so the unit must have one.
float SkillScriptFixture::StunOf(const AttributesController* unit) { return unit->behavior()->GetFloat("stunTime"); }

int SkillScriptFixture::HitPoints(const AttributesController* unit) { return unit->hpCurrent; }
