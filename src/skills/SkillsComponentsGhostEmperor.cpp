/*
 * Binds four skill scripts with their named methods, and one helper component that goes in without
 * any.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/GhostEmperorChiBlast.h"
#include "skills/GhostEmperorEternalArmy.h"
#include "skills/GhostEmperorInspire.h"
#include "skills/GhostEmperorSpiritForm.h"
#include "skills/TriggerSendMessage.h"

// The Ghost Emperor's skill scripts.
void RegisterGhostEmperorSkills(Engine::ComponentRegistry& registry) {
  // The sound method is PlayAudio here but PlaySound in GhostEmperorInspire, and the end method is
  // FinishSkill here but FinishedSkill in GhostEmperorEternalArmy. A call by name has to use the
  // spelling of the script it addresses.
  RegisterScript<GhostEmperorChiBlast>(registry, "GhostEmperorChiBlast")
      .Method("SkillPass1", &GhostEmperorChiBlast::SkillPass1)
      .Method("SkillPass2", &GhostEmperorChiBlast::SkillPass2)
      .Method("FinishSkill", &GhostEmperorChiBlast::FinishSkill)
      .Method("PlayAudio", &GhostEmperorChiBlast::PlayAudio)
      .Method("FadeDragon", &GhostEmperorChiBlast::FadeDragon)
      .Method("FadeSphere", &GhostEmperorChiBlast::FadeSphere)
      .Method("MoveDragon", &GhostEmperorChiBlast::MoveDragon);
  RegisterScript<GhostEmperorSpiritForm>(registry, "GhostEmperorSpiritForm")
      .Method("UpdateEffectScale", &GhostEmperorSpiritForm::UpdateEffectScale)
      .Method("DismissEffect", &GhostEmperorSpiritForm::DismissEffect);
  RegisterScript<GhostEmperorInspire>(registry, "GhostEmperorInspire")
      .Method("LightMyFire", &GhostEmperorInspire::LightMyFire)
      .Method("PlaySound", &GhostEmperorInspire::PlaySound);
  // The target methods are bound as SetArmyTarget and UnsetArmyTarget; this list adds no SetTarget
  // or UnsetTarget, the names PillbugChakram uses.
  RegisterScript<GhostEmperorEternalArmy>(registry, "GhostEmperorEternalArmy")
      .Method("SetArmyTarget", &GhostEmperorEternalArmy::SetArmyTarget)
      .Method("UnsetArmyTarget", &GhostEmperorEternalArmy::UnsetArmyTarget)
      .Method("NextTarget", &GhostEmperorEternalArmy::NextTarget)
      .Method("FinishedSkill", &GhostEmperorEternalArmy::FinishedSkill)
      .Method("UpdateArmyPosition", &GhostEmperorEternalArmy::UpdateArmyPosition);
  // This component goes through plain Register instead of RegisterScript, as the relays in
  // RegisterRelays do, and adds no method names.
  registry.Register<TriggerSendMessage>("TriggerSendMessage");
}
