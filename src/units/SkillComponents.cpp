/*
 * Enters the skill framework's component types in the engine's registry under fixed names, with
 * the methods that can be called by name. Each string is separate from the C++ name, so renaming a
 * method leaves its string as it was, and senders and data that use the string depend on it
 * staying so.
 */
#include "units/SkillComponents.h"

#include "units/IndependentBuffApplier.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillEffect.h"
#include "units/SkillFeedback.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

void RegisterSkillFrameworkComponents(Engine::ComponentRegistry& registry) {
  // UseSkill, UseItem and the calls that take a single unit are not named here, so C++ code calls
  // them directly. StopSound has an empty body; its entry gives a message of that name a receiver.
  registry.Register<Skill>("Skill")
      .Method("StartMe", &Skill::StartMe)
      .Method("SetHero", &Skill::SetHero)
      .Method("SetFinishedSkill", &Skill::SetFinishedSkill)
      .Method("FailSKill", &Skill::FailSKill)
      .Method("ResetScriptz", &Skill::ResetScriptz)
      .Method("SetDidFinishAnticipation", &Skill::SetDidFinishAnticipation)
      .Method("StopSound", &Skill::StopSound)
      .Method("HideFeedback", &Skill::HideFeedback)
      .Method("ApplyEffectCurrent", &Skill::ApplyEffectCurrent)
      .Method("ApplyEffectBuff", &Skill::ApplyEffectBuff)
      .Method("ApplyHealthOverTime", &Skill::ApplyHealthOverTime)
      .Method("EnablePassive", &Skill::EnablePassive)
      .Method("DisablePassive", &Skill::DisablePassive)
      .Method("UpgradeItem", &Skill::UpgradeItem);
  // Here UseSkill is named, unlike the method of the same name on Skill.
  registry.Register<SkillController>("SkillController")
      .Method("StartMe", &SkillController::StartMe)
      .Method("UseSkill", &SkillController::UseSkill)
      .Method("CheckDoubleTap", &SkillController::CheckDoubleTap)
      .Method("ResetSkills", &SkillController::ResetSkills)
      .Method("ForceHideCancel", &SkillController::ForceHideCancel);
  registry.Register<SkillPosition>("SkillPosition")
      .Method("SetPositions", &SkillPosition::SetPositions)
      .Method("StartWave", &SkillPosition::StartWave)
      .Method("StopWave", &SkillPosition::StopWave);
  // This type and the two after it are registered without named methods.
  registry.Register<SkillTargets>("SkillTargets");
  registry.Register<SkillEffect>("SkillEffect");
  registry.Register<SkillEffectManager>("SkillEffectManager");
  // Skill::UseItem starts the area feedback by message rather than by a direct call.
  registry.Register<SkillFeedback>("SkillFeedback")
      .Method("StartFeedback", &SkillFeedback::StartFeedback)
      .Method("UpdateFeedback", &SkillFeedback::UpdateFeedback)
      .Method("ActivateFeedback", &SkillFeedback::ActivateFeedback)
      .Method("DeactivateFeedback", &SkillFeedback::DeactivateFeedback);
  registry.Register<IndependentBuffApplier>("IndependentBuffApplier");
}
