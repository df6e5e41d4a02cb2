/*
 * Binds four skill scripts to the registry, each with its own set of method names.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/DarkElfHailOfArrows.h"
#include "skills/DarkElfPoisonBolt.h"
#include "skills/DarkElfVoidPortal.h"
#include "skills/DarkElfVoidStep.h"

// The Dark Elf's skill scripts.
void RegisterDarkElfSkills(Engine::ComponentRegistry& registry) {
  RegisterScript<DarkElfPoisonBolt>(registry, "DarkElfPoisonBolt").Method("SetTarget", &DarkElfPoisonBolt::SetTarget);
  // The alpha methods have a string each, UpdateTargetsAlpha and UpdatePentagramAlpha; this list
  // adds no plain UpdateAlpha as many other scripts do.
  RegisterScript<DarkElfHailOfArrows>(registry, "DarkElfHailOfArrows")
      .Method("ArrowUp", &DarkElfHailOfArrows::ArrowUp)
      .Method("ShowArrowImpact", &DarkElfHailOfArrows::ShowArrowImpact)
      .Method("UpdateTargetsAlpha", &DarkElfHailOfArrows::UpdateTargetsAlpha)
      .Method("UpdatePentagramAlpha", &DarkElfHailOfArrows::UpdatePentagramAlpha)
      .Method("HideTargets", &DarkElfHailOfArrows::HideTargets);
  // UpdatePosition is bound here and again for DarkElfVoidPortal, each time to that class's
  // function, so changing one binding leaves the other alone.
  RegisterScript<DarkElfVoidStep>(registry, "DarkElfVoidStep")
      .Method("SkillPass1", &DarkElfVoidStep::SkillPass1)
      .Method("CompleteTeleport", &DarkElfVoidStep::CompleteTeleport)
      .Method("ShowHero", &DarkElfVoidStep::ShowHero)
      .Method("UpdatePosition", &DarkElfVoidStep::UpdatePosition);
  // This list adds SkillPass2 but no SkillPass1, the reverse of DarkElfVoidStep above.
  RegisterScript<DarkElfVoidPortal>(registry, "DarkElfVoidPortal")
      .Method("SkillPass2", &DarkElfVoidPortal::SkillPass2)
      .Method("UpdatePosition", &DarkElfVoidPortal::UpdatePosition)
      .Method("DisableRenderer", &DarkElfVoidPortal::DisableRenderer);
}
