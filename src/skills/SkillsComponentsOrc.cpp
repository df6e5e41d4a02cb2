/*
 * Binds four skill scripts, three with their own method lists and one through a shared helper.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/OrcLeap.h"
#include "skills/OrcPossession.h"
#include "skills/OrcRegeneration.h"
#include "skills/OrcViciousSwing.h"

// The Orc's skill scripts.
void RegisterOrcSkills(Engine::ComponentRegistry& registry) {
  // Each pass has its own string, so a fifth pass would need its own line here to be bound by
  // name.
  RegisterScript<OrcViciousSwing>(registry, "OrcViciousSwing")
      .Method("SkillPass1", &OrcViciousSwing::SkillPass1)
      .Method("SkillPass2", &OrcViciousSwing::SkillPass2)
      .Method("SkillPass3", &OrcViciousSwing::SkillPass3)
      .Method("SkillPass4", &OrcViciousSwing::SkillPass4);
  // UpdatePosition and ShakePosition are bound separately, so each can be driven by its own name.
  RegisterScript<OrcLeap>(registry, "OrcLeap")
      .Method("SkillPass1", &OrcLeap::SkillPass1)
      .Method("SkillPass2", &OrcLeap::SkillPass2)
      .Method("SkillPass3", &OrcLeap::SkillPass3)
      .Method("UpdatePosition", &OrcLeap::UpdatePosition)
      .Method("ShakePosition", &OrcLeap::ShakePosition);
  RegisterScript<OrcRegeneration>(registry, "OrcRegeneration")
      .Method("SkillPass1", &OrcRegeneration::SkillPass1)
      .Method("SkillPass2", &OrcRegeneration::SkillPass2)
      .Method("SkillPass3", &OrcRegeneration::SkillPass3);
  // RegisterRage also serves BarbarianBersek and R77Overdrive; a change made there for this script
  // affects those as well.
  RegisterRage<OrcPossession>(registry, "OrcPossession");
}
