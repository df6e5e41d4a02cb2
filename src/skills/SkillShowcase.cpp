/*
 * Plays a scripted run of skill casts from Update: a frame count gates the first cast, summed
 * frame time gates the rest, and at most one cast is made per frame. Levels are set once, just
 * before the first list entry is taken. Each cast puts the aim point and the opponent in place
 * before UseSkill, then reads the slot's state to log the skill as cast or refused.
 */
#include "skills/SkillShowcase.h"

#include <string>

#include "ai/Brain.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "skills/SkillScript.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillPosition.h"

void SkillShowcase::Reflect(Engine::Reflector& r) {
  r.Field("firstCastFrame", firstCastFrame);
  r.Field("castTimes", castTimes);
  r.Field("castOrder", castOrder);
  r.Field("aimPoint", aimPoint);
  r.Field("levels", levels);
}

void SkillShowcase::Update() {
  if (++frames_ < firstCastFrame) return;
  // The clock stands at 0 until the first entry is taken, so castTimes[0] must be 0 or less for
  // the run to start. With 5 in castTimes[1], the second cast comes once 5 seconds have added up.
  if (nextCast_ > 0) sinceFirst_ += Engine::Time::deltaTime();
  if (nextCast_ >= castTimes.size() || nextCast_ >= castOrder.size() || sinceFirst_ < castTimes[nextCast_]) return;
  auto* skills = Engine::GameObject::FindObjectOfType<SkillController>();
  // Returning before nextCast_ moves keeps the entry due, so it is tried again next frame.
  if (!skills) return;
  if (!leveled_) TopLevels(*skills);
  // The index moves on whatever follows, so an out-of-range slot or a refused cast is skipped, not
  // retried.
  const int slot = castOrder[nextCast_++];
  if (slot >= 0 && slot < SkillSlots::kSlots) Cast(*skills, slot);
}

void SkillShowcase::TopLevels(SkillController& skills) {
  leveled_ = true;
  for (int slot = 0; slot < SkillSlots::kSlots && slot < static_cast<int>(levels.size()); ++slot) {
    skills.skillLevels[slot] = levels[slot];
    // indexLevel counts from 0: level 8 is stored as index 7.
    if (skills.skillScripts[slot]) skills.skillScripts[slot]->indexLevel = levels[slot] - 1;
  }
}

// Distance is measured from aimPoint, not from the hero, and units on the hero's own layer are
// passed over.
AttributesController* SkillShowcase::NearestEnemy(const AttributesController& hero) const {
  AttributesController* nearest = nullptr;
  float best = 0;
  for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) {
    if (unit == &hero || unit->gameObject()->layer() == hero.gameObject()->layer()) continue;
    const float distance = Engine::Vector3::Distance(unit->transform()->position(), aimPoint);
    // The first candidate is taken whatever its distance, so the starting 0 in best is never
    // compared; on a tie the earlier unit stays.
    if (!nearest || distance < best) nearest = unit, best = distance;
  }
  return nearest;
}

void SkillShowcase::Cast(SkillController& skills, int slot) {
  Skill* skill = skills.skillScripts[slot].get();
  AttributesController* hero = skills.attributes.get();
  if (!skill || !hero) return;
  // The showcase aims as a computer hero's brain would: a computer hero's skill takes its aim
  // point from the brain as it starts.
  if (skill->skillPosition) skill->skillPosition->tmpLocation = aimPoint;
  if (auto* brain = hero->GetComponent<Brain>()) brain->targetPos = aimPoint;
  if (Engine::BehaviourGraph* graph = hero->behavior()) {
    if (AttributesController* enemy = NearestEnemy(*hero)) graph->SetObject("Opponent", enemy->gameObject());
  }
  skills.UseSkill(slot);
  const SkillScript* script = skill->GetComponent<SkillScript>();
  const Engine::ComponentType* type = script ? Engine::ComponentRegistry::instance().TypeOf(*script) : nullptr;
  const std::string what = (type ? type->name : std::string("?")) + " level " + std::to_string(skills.skillLevels[slot]);
  // A slot still Ready right after UseSkill is taken to mean that the skill did not start.
  if (skills.state(slot) == SkillSlotState::Ready) {
    Engine::Debug::LogWarning("Skill refused: " + what + " in state " + hero->activeStateName(), "SkillShowcase");
    return;
  }
  Engine::Debug::Log("Skill cast: " + what, "SkillShowcase");
}
