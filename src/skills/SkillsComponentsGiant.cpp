/*
 * Binds three scripts that share one set of method names through a local template, and a fourth
 * with a set of its own.
 */
#include "skills/SkillScriptRegistration.h"

#include "skills/GiantEnrageLand.h"
#include "skills/GiantRoutineSkill.h"

namespace {

// Script must offer SkillPass1, SkillPass2 and PlaySound, its own or inherited, or the call does
// not compile. The name is passed separately because the template does not derive it from the
// type.
template <typename Script>
void RegisterGiantRoutine(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("PlaySound", &Script::PlaySound);
}

}  // namespace

// The Giant's skill scripts.
void RegisterGiantSkills(Engine::ComponentRegistry& registry) {
  RegisterGiantRoutine<GiantGroundSpikes>(registry, "GiantGroundSpikes");
  RegisterGiantRoutine<GiantFloatingRocks>(registry, "GiantFloatingRocks");
  RegisterGiantRoutine<GiantEruption>(registry, "GiantEruption");
  // The names differ from the template's set: PlayAudio stands in place of PlaySound and there is
  // no SkillPass1.
  RegisterScript<GiantEnrageLand>(registry, "GiantEnrageLand")
      .Method("SkillPass2", &GiantEnrageLand::SkillPass2)
      .Method("Final", &GiantEnrageLand::Final)
      .Method("ToFinish", &GiantEnrageLand::ToFinish)
      .Method("UpdatePosition", &GiantEnrageLand::UpdatePosition)
      .Method("StunEffect", &GiantEnrageLand::StunEffect)
      .Method("PlayAudio", &GiantEnrageLand::PlayAudio);
}
