/*
 * Binds four skill scripts to the registry; their lists hold step and effect names and none of the
 * numbered SkillPass names that many other heroes' scripts bind.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/DemonCallLightning.h"
#include "skills/DemonDustDevil.h"
#include "skills/DemonReapTheWhirlwind.h"
#include "skills/DemonStaticField.h"

// The Electric Demon's skill scripts.
void RegisterDemonSkills(Engine::ComponentRegistry& registry) {
  RegisterScript<DemonCallLightning>(registry, "DemonCallLightning")
      .Method("Explode", &DemonCallLightning::Explode)
      .Method("DisableHandFX", &DemonCallLightning::DisableHandFX);
  // DisableShock is also bound for DemonReapTheWhirlwind, but EnableShock is not: the list there
  // has Shock instead.
  RegisterScript<DemonStaticField>(registry, "DemonStaticField")
      .Method("EnableShock", &DemonStaticField::EnableShock)
      .Method("DisableShock", &DemonStaticField::DisableShock)
      .Method("PlaySound", &DemonStaticField::PlaySound)
      .Method("UpdateAlpha", &DemonStaticField::UpdateAlpha);
  RegisterScript<DemonDustDevil>(registry, "DemonDustDevil")
      .Method("UpdatePosition", &DemonDustDevil::UpdatePosition)
      .Method("StunEffect", &DemonDustDevil::StunEffect)
      .Method("PlaySound", &DemonDustDevil::PlaySound);
  // Raio and RaioFim are separate functions, each with its own string. The alpha method is bound
  // as UpdateAlphaChuva, while DemonStaticField binds UpdateAlpha, so the two scripts cannot be
  // driven by one shared name.
  RegisterScript<DemonReapTheWhirlwind>(registry, "DemonReapTheWhirlwind")
      .Method("EnableTambor", &DemonReapTheWhirlwind::EnableTambor)
      .Method("Shock", &DemonReapTheWhirlwind::Shock)
      .Method("DisableShock", &DemonReapTheWhirlwind::DisableShock)
      .Method("Raio", &DemonReapTheWhirlwind::Raio)
      .Method("RaioFim", &DemonReapTheWhirlwind::RaioFim)
      .Method("PlaySound", &DemonReapTheWhirlwind::PlaySound)
      .Method("UpdateAlphaChuva", &DemonReapTheWhirlwind::UpdateAlphaChuva);
}
