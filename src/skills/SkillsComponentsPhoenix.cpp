/*
 * Binds four skill scripts and one plain component to the registry, with a list of callable names
 * for each.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/PhoenixEnflame.h"
#include "skills/PhoenixFirewall.h"
#include "skills/PhoenixFlameOfHope.h"
#include "skills/PhoenixRebirth.h"
#include "skills/PhoenixScorchMark.h"

// The Phoenix's skill scripts.
void RegisterPhoenixSkills(Engine::ComponentRegistry& registry) {
  // Finished and FinishSkill are two functions bound side by side, here and in PhoenixFirewall.
  // Mixing up the strings still finds a method, but the wrong one.
  RegisterScript<PhoenixEnflame>(registry, "PhoenixEnflame")
      .Method("SkillPass1", &PhoenixEnflame::SkillPass1)
      .Method("SkillPass2", &PhoenixEnflame::SkillPass2)
      .Method("Finished", &PhoenixEnflame::Finished)
      .Method("FinishSkill", &PhoenixEnflame::FinishSkill)
      .Method("DismissTrail", &PhoenixEnflame::DismissTrail)
      .Method("DismissEffect", &PhoenixEnflame::DismissEffect);
  // The string is DeactiveShot, as the C++ method is spelled, and DeactiveBirds follows the same
  // pattern below; a name beginning with Deactivate is in neither list.
  RegisterScript<PhoenixFirewall>(registry, "PhoenixFirewall")
      .Method("SkillPass1", &PhoenixFirewall::SkillPass1)
      .Method("Finished", &PhoenixFirewall::Finished)
      .Method("DeactiveShot", &PhoenixFirewall::DeactiveShot)
      .Method("DoShot", &PhoenixFirewall::DoShot)
      .Method("RemoveWall", &PhoenixFirewall::RemoveWall)
      .Method("DismissFireplace", &PhoenixFirewall::DismissFireplace)
      .Method("FinishSkill", &PhoenixFirewall::FinishSkill);
  RegisterScript<PhoenixFlameOfHope>(registry, "PhoenixFlameOfHope")
      .Method("SkillPass1", &PhoenixFlameOfHope::SkillPass1)
      .Method("SkillPass2", &PhoenixFlameOfHope::SkillPass2)
      .Method("Debuff", &PhoenixFlameOfHope::Debuff)
      .Method("SetTarget", &PhoenixFlameOfHope::SetTarget)
      .Method("UnsetTarget", &PhoenixFlameOfHope::UnsetTarget)
      .Method("DeactiveBirds", &PhoenixFlameOfHope::DeactiveBirds);
  // The pass names run 1, 3, 4, 5 and 6, and this list adds no SkillPass2, so the numbers are
  // labels and not an unbroken sequence to step through.
  RegisterScript<PhoenixRebirth>(registry, "PhoenixRebirth")
      .Method("SkillPass1", &PhoenixRebirth::SkillPass1)
      .Method("SkillPass3", &PhoenixRebirth::SkillPass3)
      .Method("SkillPass4", &PhoenixRebirth::SkillPass4)
      .Method("SkillPass5", &PhoenixRebirth::SkillPass5)
      .Method("SkillPass6", &PhoenixRebirth::SkillPass6)
      .Method("DisableHit", &PhoenixRebirth::DisableHit);
  // This one goes through plain Register, not RegisterScript, and needs a single name for its
  // alpha updates.
  registry.Register<PhoenixScorchMark>("PhoenixScorchMark").Method("UpdateAlpha", &PhoenixScorchMark::UpdateAlpha);
}
