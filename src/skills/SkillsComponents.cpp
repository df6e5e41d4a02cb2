/*
 * Fills the component registry for the skills: the area damage script and the relay components
 * first, then one function per hero, then the showcase. Each entry pairs a C++ type with a string,
 * and each chained Method pairs a string with a member function. The compiler checks the function
 * but not the string, so renaming a method in C++ leaves its old string in force.
 */
#include "skills/SkillsComponents.h"

#include "skills/SkillScriptRegistration.h"
#include "skills/AOEDamage.h"
#include "skills/AnimationEvent.h"
#include "skills/AnimationSkillEvent.h"
#include "skills/GenericMeleeAttackEffect.h"
#include "skills/SkillShowcase.h"

namespace {

void RegisterRelays(Engine::ComponentRegistry& registry) {
  registry.Register<AnimationEvent>("AnimationEvent").Method("OnActivate", &AnimationEvent::OnActivate);
  registry.Register<AnimationSkillEvent>("AnimationSkillEvent")
      .Method("HitSound", &AnimationSkillEvent::HitSound)
      .Method("Attack", &AnimationSkillEvent::Attack)
      .Method("Attack2", &AnimationSkillEvent::Attack2)
      .Method("RangedAttack", &AnimationSkillEvent::RangedAttack)
      .Method("RangedAttack2", &AnimationSkillEvent::RangedAttack2);
  registry.Register<GenericMeleeAttackEffect>("GenericMeleeAttackEffect")
      .Method("Activate", &GenericMeleeAttackEffect::Activate)
      .Method("Finish", &GenericMeleeAttackEffect::Finish);
}

}  // namespace

void RegisterSkillsComponents(Engine::ComponentRegistry& registry) {
  RegisterScript<AOEDamage>(registry, "AOEDamage")
      .Method("SkillPass1", &AOEDamage::SkillPass1)
      .Method("SkillPass2", &AOEDamage::SkillPass2)
      .Method("PlaySound", &AOEDamage::PlaySound);
  RegisterRelays(registry);
  // A hero's registration function takes effect only when it is called, so a new hero needs a line
  // in this list.
  RegisterOrcSkills(registry);
  RegisterGiantSkills(registry);
  RegisterBarbarianSkills(registry);
  RegisterGhostEmperorSkills(registry);
  RegisterDarkElfSkills(registry);
  RegisterDemonSkills(registry);
  RegisterPaladinSkills(registry);
  RegisterMindEaterSkills(registry);
  RegisterRedStormSkills(registry);
  RegisterR77Skills(registry);
  RegisterPhoenixSkills(registry);
  RegisterSoultakerSkills(registry);
  RegisterSandQueenSkills(registry);
  RegisterPillbugSkills(registry);
  // No method names are bound here: Update is a virtual override and the settings go through
  // Reflect.
  registry.Register<SkillShowcase>("SkillShowcase");
}
