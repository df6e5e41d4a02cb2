#include "skills/SkillsComponents.h"

#include "skills/AOEDamage.h"
#include "skills/AnimationEvent.h"
#include "skills/AnimationSkillEvent.h"
#include "skills/BarbarianBersek.h"
#include "skills/BarbarianDash.h"
#include "skills/BarbarianSlam.h"
#include "skills/BarbarianVampirism.h"
#include "skills/GenericMeleeAttackEffect.h"
#include "platform/engine/GameObject.h"
#include "skills/GiantEnrageLand.h"
#include "skills/GiantRoutineSkill.h"
#include "skills/OrcLeap.h"
#include "skills/OrcPossession.h"
#include "skills/OrcRegeneration.h"
#include "skills/OrcViciousSwing.h"
#include "skills/SkillScript.h"
#include "skills/SkillShowcase.h"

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

template <typename Script>
void RegisterRage(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("UpdateScale", &Script::UpdateScale)
      .Method("Finished", &Script::Finished);
}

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

void RegisterOrc(Engine::ComponentRegistry& registry) {
  RegisterScript<OrcViciousSwing>(registry, "OrcViciousSwing")
      .Method("SkillPass1", &OrcViciousSwing::SkillPass1)
      .Method("SkillPass2", &OrcViciousSwing::SkillPass2)
      .Method("SkillPass3", &OrcViciousSwing::SkillPass3)
      .Method("SkillPass4", &OrcViciousSwing::SkillPass4);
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
  RegisterRage<OrcPossession>(registry, "OrcPossession");
}
template <typename Script>
void RegisterGiantRoutine(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("PlaySound", &Script::PlaySound);
}

void RegisterGiant(Engine::ComponentRegistry& registry) {
  RegisterGiantRoutine<GiantGroundSpikes>(registry, "GiantGroundSpikes");
  RegisterGiantRoutine<GiantFloatingRocks>(registry, "GiantFloatingRocks");
  RegisterGiantRoutine<GiantEruption>(registry, "GiantEruption");
  RegisterScript<GiantEnrageLand>(registry, "GiantEnrageLand")
      .Method("SkillPass2", &GiantEnrageLand::SkillPass2)
      .Method("Final", &GiantEnrageLand::Final)
      .Method("ToFinish", &GiantEnrageLand::ToFinish)
      .Method("UpdatePosition", &GiantEnrageLand::UpdatePosition)
      .Method("StunEffect", &GiantEnrageLand::StunEffect)
      .Method("PlayAudio", &GiantEnrageLand::PlayAudio);
}

void RegisterBarbarian(Engine::ComponentRegistry& registry) {
  RegisterScript<BarbarianSlam>(registry, "BarbarianSlam")
      .Method("PlaySound", &BarbarianSlam::PlaySound)
      .Method("SkillPass1", &BarbarianSlam::SkillPass1)
      .Method("CrackFloor", &BarbarianSlam::CrackFloor)
      .Method("RemoveRocks", &BarbarianSlam::RemoveRocks)
      .Method("UpdateAlpha", &BarbarianSlam::UpdateAlpha)
      .Method("Finished", &BarbarianSlam::Finished);
  RegisterScript<BarbarianDash>(registry, "BarbarianDash")
      .Method("SkillPass1", &BarbarianDash::SkillPass1)
      .Method("SkillPass2", &BarbarianDash::SkillPass2)
      .Method("SetTarget", &BarbarianDash::SetTarget)
      .Method("UpdateAlpha", &BarbarianDash::UpdateAlpha)
      .Method("Finished", &BarbarianDash::Finished);
  RegisterScript<BarbarianVampirism>(registry, "BarbarianVampirism")
      .Method("SkillPass1", &BarbarianVampirism::SkillPass1)
      .Method("OnAttack", &BarbarianVampirism::OnAttack)
      .Method("FinishedSkill", &BarbarianVampirism::FinishedSkill)
      .Method("UpdateAlpha", &BarbarianVampirism::UpdateAlpha)
      .Method("Finished", &BarbarianVampirism::Finished);
  RegisterRage<BarbarianBersek>(registry, "BarbarianBersek");
}
}  // namespace

void RegisterSkillsComponents(Engine::ComponentRegistry& registry) {
  RegisterScript<AOEDamage>(registry, "AOEDamage")
      .Method("SkillPass1", &AOEDamage::SkillPass1)
      .Method("SkillPass2", &AOEDamage::SkillPass2)
      .Method("PlaySound", &AOEDamage::PlaySound);
  RegisterRelays(registry);
  RegisterOrc(registry);
  RegisterGiant(registry);
  RegisterBarbarian(registry);
  registry.Register<SkillShowcase>("SkillShowcase");
}
