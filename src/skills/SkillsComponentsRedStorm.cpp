/*
 * Binds four skill scripts to the registry, one through a helper and three with their own method
 * lists.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/RedStormCaladbolg.h"
#include "skills/RedStormCharge.h"
#include "skills/RedStormPushThrough.h"
#include "skills/RedStormShatterBlow.h"

// Red Storm's skill scripts.
void RegisterRedStormSkills(Engine::ComponentRegistry& registry) {
  RegisterScript<RedStormCharge>(registry, "RedStormCharge")
      .Method("UpdateAlpha", &RedStormCharge::UpdateAlpha)
      .Method("SetTarget", &RedStormCharge::SetTarget);
  // RegisterSwordWave is shared with R77PulseCanon; a method only this skill needs should not be
  // forced on both through the helper.
  RegisterSwordWave<RedStormCaladbolg>(registry, "RedStormCaladbolg");
  RegisterScript<RedStormPushThrough>(registry, "RedStormPushThrough")
      .Method("PlaySound", &RedStormPushThrough::PlaySound)
      .Method("FinishedSkill", &RedStormPushThrough::FinishedSkill)
      .Method("UpdateAlpha", &RedStormPushThrough::UpdateAlpha)
      .Method("Finished", &RedStormPushThrough::Finished);
  // These four names are also bound for BarbarianSlam, but to that class's functions, so a change
  // to one script's list does not carry over to the other.
  RegisterScript<RedStormShatterBlow>(registry, "RedStormShatterBlow")
      .Method("CrackFloor", &RedStormShatterBlow::CrackFloor)
      .Method("RemoveRocks", &RedStormShatterBlow::RemoveRocks)
      .Method("UpdateAlpha", &RedStormShatterBlow::UpdateAlpha)
      .Method("Finished", &RedStormShatterBlow::Finished);
}
