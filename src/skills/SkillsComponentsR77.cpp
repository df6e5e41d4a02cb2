/*
 * Binds four skill scripts to the registry, three of them through helpers shared with other
 * heroes.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/R77AttackDrones.h"
#include "skills/R77Empower.h"
#include "skills/R77Overdrive.h"
#include "skills/R77PulseCanon.h"

// R77's skill scripts.
void RegisterR77Skills(Engine::ComponentRegistry& registry) {
  // RegisterSwordWave also registers RedStormCaladbolg, so a change to the helper affects both
  // skills.
  RegisterSwordWave<R77PulseCanon>(registry, "R77PulseCanon");
  RegisterScript<R77AttackDrones>(registry, "R77AttackDrones").Method("PlaySound", &R77AttackDrones::PlaySound);
  RegisterLastingArea<R77Empower>(registry, "R77Empower");
  RegisterRage<R77Overdrive>(registry, "R77Overdrive");
}
