/*
 * Binds four skill scripts to the registry; SkillPass1 is in each list, and the other names depend
 * on how the script runs its later steps.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/SoultakerCalledShot.h"
#include "skills/SoultakerHornetNest.h"
#include "skills/SoultakerRendingDash.h"
#include "skills/SoultakerSacrificialDagger.h"

// The Soultaker's skill scripts.
void RegisterSoultakerSkills(Engine::ComponentRegistry& registry) {
  // One name is enough here, because the later passes are stepped by the timer in
  // SoultakerCalledShot::AfterHit and not called by name.
  RegisterScript<SoultakerCalledShot>(registry, "SoultakerCalledShot").Method("SkillPass1", &SoultakerCalledShot::SkillPass1);
  RegisterScript<SoultakerHornetNest>(registry, "SoultakerHornetNest")
      .Method("SkillPass1", &SoultakerHornetNest::SkillPass1)
      .Method("SkillPass2", &SoultakerHornetNest::SkillPass2)
      .Method("UpdatePosition", &SoultakerHornetNest::UpdatePosition);
  // SkillPass1, SkillPass2, SetTarget, UpdateAlpha and Finished are also the names BarbarianDash
  // binds, each to its own class.
  RegisterScript<SoultakerRendingDash>(registry, "SoultakerRendingDash")
      .Method("SkillPass1", &SoultakerRendingDash::SkillPass1)
      .Method("SkillPass2", &SoultakerRendingDash::SkillPass2)
      .Method("SetTarget", &SoultakerRendingDash::SetTarget)
      .Method("UpdateAlpha", &SoultakerRendingDash::UpdateAlpha)
      .Method("Finished", &SoultakerRendingDash::Finished);
  // The alpha method is bound as UpdateFXAlpha here, but as UpdateAlpha in SoultakerRendingDash.
  RegisterScript<SoultakerSacrificialDagger>(registry, "SoultakerSacrificialDagger")
      .Method("SkillPass1", &SoultakerSacrificialDagger::SkillPass1)
      .Method("ApplyDamage", &SoultakerSacrificialDagger::ApplyDamage)
      .Method("Pulse", &SoultakerSacrificialDagger::Pulse)
      .Method("UpdateFXAlpha", &SoultakerSacrificialDagger::UpdateFXAlpha)
      .Method("Finished", &SoultakerSacrificialDagger::Finished);
}
