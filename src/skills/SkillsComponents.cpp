#include "skills/SkillsComponents.h"

#include "skills/AOEDamage.h"
#include "skills/SkillScript.h"

namespace {
// The named methods every skill script answers.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterScript(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = registry.Register<Script>(name);
  builder.Method("StartMe", &Script::StartMe)
      .Method("ActivateSkill", &Script::ActivateSkill)
      .Method("ResetScript", &Script::ResetScript);
  return builder;
}
}  // namespace

void RegisterSkillsComponents(Engine::ComponentRegistry& registry) {
  RegisterScript<AOEDamage>(registry, "AOEDamage")
      .Method("SkillPass1", &AOEDamage::SkillPass1)
      .Method("SkillPass2", &AOEDamage::SkillPass2)
      .Method("PlaySound", &AOEDamage::PlaySound);
}
