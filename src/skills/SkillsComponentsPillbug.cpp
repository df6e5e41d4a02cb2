/*
 * Binds four skill scripts to the registry; SkillPass1 and Finished are in each list, and the rest
 * of the names vary by script.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/PillbugBurrow.h"
#include "skills/PillbugChakram.h"
#include "skills/PillbugDFirebomb.h"
#include "skills/PillbugFlashBomb.h"

// The Pill Bug's skill scripts.
void RegisterPillbugSkills(Engine::ComponentRegistry& registry) {
  // Finished and FinishedSkill are separate bindings here, while PillbugDFirebomb pairs Finished
  // with FinishSkill. A caller written for one script cannot reuse the longer name on the other.
  RegisterScript<PillbugChakram>(registry, "PillbugChakram")
      .Method("SkillPass1", &PillbugChakram::SkillPass1)
      .Method("SkillPass2", &PillbugChakram::SkillPass2)
      .Method("Finished", &PillbugChakram::Finished)
      .Method("NextTarget", &PillbugChakram::NextTarget)
      .Method("FinishedSkill", &PillbugChakram::FinishedSkill)
      .Method("SetTarget", &PillbugChakram::SetTarget)
      .Method("UnsetTarget", &PillbugChakram::UnsetTarget);
  RegisterScript<PillbugFlashBomb>(registry, "PillbugFlashBomb")
      .Method("SkillPass1", &PillbugFlashBomb::SkillPass1)
      .Method("SkillPass2", &PillbugFlashBomb::SkillPass2)
      .Method("Finished", &PillbugFlashBomb::Finished)
      .Method("UpdatePosition", &PillbugFlashBomb::UpdatePosition)
      .Method("Explode", &PillbugFlashBomb::Explode);
  // Each Method call only adds a name, so the order of this chain does not tell when the methods
  // run. PlaySound, for instance, stands between the two passes.
  RegisterScript<PillbugBurrow>(registry, "PillbugBurrow")
      .Method("SkillPass1", &PillbugBurrow::SkillPass1)
      .Method("PlaySound", &PillbugBurrow::PlaySound)
      .Method("SkillPass2", &PillbugBurrow::SkillPass2)
      .Method("BringPillbugBack", &PillbugBurrow::BringPillbugBack)
      .Method("BringArmor", &PillbugBurrow::BringArmor)
      .Method("StartArmorAnimation", &PillbugBurrow::StartArmorAnimation)
      .Method("ArmorDown", &PillbugBurrow::ArmorDown)
      .Method("OpenHoleOut", &PillbugBurrow::OpenHoleOut)
      .Method("Finished", &PillbugBurrow::Finished)
      .Method("UpdateAlpha", &PillbugBurrow::UpdateAlpha)
      .Method("AttachHole", &PillbugBurrow::AttachHole);
  // MovePillBugBack has a capital B in the middle, unlike BringPillbugBack above, so copy the
  // string exactly. SetTarget is bound without the UnsetTarget that PillbugChakram has.
  RegisterScript<PillbugDFirebomb>(registry, "PillbugDFirebomb")
      .Method("SkillPass1", &PillbugDFirebomb::SkillPass1)
      .Method("Finished", &PillbugDFirebomb::Finished)
      .Method("MovePillBugBack", &PillbugDFirebomb::MovePillBugBack)
      .Method("SetTarget", &PillbugDFirebomb::SetTarget)
      .Method("UpdateAlpha", &PillbugDFirebomb::UpdateAlpha)
      .Method("UpdatePosition", &PillbugDFirebomb::UpdatePosition)
      .Method("FinishSkill", &PillbugDFirebomb::FinishSkill);
}
