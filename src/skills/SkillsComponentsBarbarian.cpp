/*
 * Binds four skill scripts and the methods they answer to by name, when RegisterSkillsComponents
 * calls it.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/BarbarianBersek.h"
#include "skills/BarbarianDash.h"
#include "skills/BarbarianSlam.h"
#include "skills/BarbarianVampirism.h"

// The Barbarian's skill scripts.
void RegisterBarbarianSkills(Engine::ComponentRegistry& registry) {
  // UpdateAlpha and Finished recur in the two scripts below. Each entry points at its own class's
  // function, so "Finished" on a BarbarianSlam runs BarbarianSlam::Finished.
  RegisterScript<BarbarianSlam>(registry, "BarbarianSlam")
      .Method("PlaySound", &BarbarianSlam::PlaySound)
      .Method("SkillPass1", &BarbarianSlam::SkillPass1)
      .Method("CrackFloor", &BarbarianSlam::CrackFloor)
      .Method("RemoveRocks", &BarbarianSlam::RemoveRocks)
      .Method("UpdateAlpha", &BarbarianSlam::UpdateAlpha)
      .Method("Finished", &BarbarianSlam::Finished);
  RegisterScript<BarbarianDash>(registry, "BarbarianDash")
      .Method("SkillPass1", &BarbarianDash::SkillPass1)
      .Method("SkillPass2", &BarbarianDash::SkillPass2)
      .Method("SetTarget", &BarbarianDash::SetTarget)
      .Method("UpdateAlpha", &BarbarianDash::UpdateAlpha)
      .Method("Finished", &BarbarianDash::Finished);
  // FinishedSkill and Finished are two functions with two strings, so a caller must pick the exact
  // one it means.
  RegisterScript<BarbarianVampirism>(registry, "BarbarianVampirism")
      .Method("SkillPass1", &BarbarianVampirism::SkillPass1)
      .Method("OnAttack", &BarbarianVampirism::OnAttack)
      .Method("FinishedSkill", &BarbarianVampirism::FinishedSkill)
      .Method("UpdateAlpha", &BarbarianVampirism::UpdateAlpha)
      .Method("Finished", &BarbarianVampirism::Finished);
  // RegisterRage needs only the type and the name. It also registers OrcPossession and
  // R77Overdrive, so a change to that helper reaches all three.
  RegisterRage<BarbarianBersek>(registry, "BarbarianBersek");
}
