/*
 * Binds four skill scripts to the registry; SkillPass1, SkillPass2 and PlaySound appear in each
 * list, every time tied to that script's class.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/PaladinBlindingLight.h"
#include "skills/PaladinEagleFlight.h"
#include "skills/PaladinLayOnHands.h"
#include "skills/PaladinSweep.h"

// The Paladin's skill scripts.
void RegisterPaladinSkills(Engine::ComponentRegistry& registry) {
  RegisterScript<PaladinBlindingLight>(registry, "PaladinBlindingLight")
      .Method("SkillPass1", &PaladinBlindingLight::SkillPass1)
      .Method("SkillPass2", &PaladinBlindingLight::SkillPass2)
      .Method("UpdateScale", &PaladinBlindingLight::UpdateScale)
      .Method("PlaySound", &PaladinBlindingLight::PlaySound);
  // PaladinSweep and PaladinLayOnHands bind the same three names, but to different classes, so the
  // entries stay independent and a method added to one is not bound for the other.
  RegisterScript<PaladinSweep>(registry, "PaladinSweep")
      .Method("SkillPass1", &PaladinSweep::SkillPass1)
      .Method("SkillPass2", &PaladinSweep::SkillPass2)
      .Method("PlaySound", &PaladinSweep::PlaySound);
  RegisterScript<PaladinLayOnHands>(registry, "PaladinLayOnHands")
      .Method("SkillPass1", &PaladinLayOnHands::SkillPass1)
      .Method("SkillPass2", &PaladinLayOnHands::SkillPass2)
      .Method("PlaySound", &PaladinLayOnHands::PlaySound);
  // This is the one script here with a third pass. Its alpha method is bound as UpdateFXAlpha, the
  // spelling SoultakerSacrificialDagger also uses, and not as UpdateAlpha.
  RegisterScript<PaladinEagleFlight>(registry, "PaladinEagleFlight")
      .Method("SkillPass1", &PaladinEagleFlight::SkillPass1)
      .Method("SkillPass2", &PaladinEagleFlight::SkillPass2)
      .Method("SkillPass3", &PaladinEagleFlight::SkillPass3)
      .Method("UpdatePosition", &PaladinEagleFlight::UpdatePosition)
      .Method("UpdateFXAlpha", &PaladinEagleFlight::UpdateFXAlpha)
      .Method("ActivateSword", &PaladinEagleFlight::ActivateSword)
      .Method("DeactivateSword", &PaladinEagleFlight::DeactivateSword)
      .Method("PlaySound", &PaladinEagleFlight::PlaySound);
}
