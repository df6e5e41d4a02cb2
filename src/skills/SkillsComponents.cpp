#include "skills/SkillsComponents.h"

#include "skills/AOEDamage.h"
#include "skills/AnimationEvent.h"
#include "skills/AnimationSkillEvent.h"
#include "skills/BarbarianBersek.h"
#include "skills/BarbarianDash.h"
#include "skills/BarbarianSlam.h"
#include "skills/BarbarianVampirism.h"
#include "skills/DarkElfHailOfArrows.h"
#include "skills/DarkElfPoisonBolt.h"
#include "skills/DarkElfVoidPortal.h"
#include "skills/DarkElfVoidStep.h"
#include "skills/DemonCallLightning.h"
#include "skills/DemonDustDevil.h"
#include "skills/DemonReapTheWhirlwind.h"
#include "skills/DemonStaticField.h"
#include "skills/GenericMeleeAttackEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "skills/GhostEmperorChiBlast.h"
#include "skills/GhostEmperorEternalArmy.h"
#include "skills/GhostEmperorInspire.h"
#include "skills/GhostEmperorSpiritForm.h"
#include "skills/GiantEnrageLand.h"
#include "skills/GiantRoutineSkill.h"
#include "skills/MindEaterBlackHole.h"
#include "skills/MindEaterDevourMind.h"
#include "skills/MindEaterHiveMind.h"
#include "skills/MindEaterParasite.h"
#include "skills/OrcLeap.h"
#include "skills/OrcPossession.h"
#include "skills/OrcRegeneration.h"
#include "skills/OrcViciousSwing.h"
#include "skills/R77AttackDrones.h"
#include "skills/R77Empower.h"
#include "skills/R77Overdrive.h"
#include "skills/R77PulseCanon.h"
#include "skills/RedStormCaladbolg.h"
#include "skills/RedStormCharge.h"
#include "skills/RedStormPushThrough.h"
#include "skills/RedStormShatterBlow.h"
#include "skills/PaladinBlindingLight.h"
#include "skills/PaladinEagleFlight.h"
#include "skills/PaladinLayOnHands.h"
#include "skills/PaladinSweep.h"
#include "skills/PhoenixEnflame.h"
#include "skills/PhoenixFirewall.h"
#include "skills/PhoenixFlameOfHope.h"
#include "skills/PhoenixRebirth.h"
#include "skills/PhoenixScorchMark.h"
#include "skills/SQCurse.h"
#include "skills/SQStorm.h"
#include "skills/SQSummoning.h"
#include "skills/SQueenClaimLife.h"
#include "skills/SoultakerCalledShot.h"
#include "skills/SoultakerHornetNest.h"
#include "skills/SoultakerRendingDash.h"
#include "skills/SoultakerSacrificialDagger.h"
#include "skills/PillbugBurrow.h"
#include "skills/PillbugChakram.h"
#include "skills/PillbugDFirebomb.h"
#include "skills/PillbugFlashBomb.h"
#include "skills/SkillScript.h"
#include "skills/SkillShowcase.h"
#include "skills/TriggerSendMessage.h"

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

void RegisterGhostEmperor(Engine::ComponentRegistry& registry) {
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
  RegisterScript<GhostEmperorEternalArmy>(registry, "GhostEmperorEternalArmy")
      .Method("SetArmyTarget", &GhostEmperorEternalArmy::SetArmyTarget)
      .Method("UnsetArmyTarget", &GhostEmperorEternalArmy::UnsetArmyTarget)
      .Method("NextTarget", &GhostEmperorEternalArmy::NextTarget)
      .Method("FinishedSkill", &GhostEmperorEternalArmy::FinishedSkill)
      .Method("UpdateArmyPosition", &GhostEmperorEternalArmy::UpdateArmyPosition);
  registry.Register<TriggerSendMessage>("TriggerSendMessage");
}

void RegisterDarkElf(Engine::ComponentRegistry& registry) {
  RegisterScript<DarkElfPoisonBolt>(registry, "DarkElfPoisonBolt").Method("SetTarget", &DarkElfPoisonBolt::SetTarget);
  RegisterScript<DarkElfHailOfArrows>(registry, "DarkElfHailOfArrows")
      .Method("ArrowUp", &DarkElfHailOfArrows::ArrowUp)
      .Method("ShowArrowImpact", &DarkElfHailOfArrows::ShowArrowImpact)
      .Method("UpdateTargetsAlpha", &DarkElfHailOfArrows::UpdateTargetsAlpha)
      .Method("UpdatePentagramAlpha", &DarkElfHailOfArrows::UpdatePentagramAlpha)
      .Method("HideTargets", &DarkElfHailOfArrows::HideTargets);
  RegisterScript<DarkElfVoidStep>(registry, "DarkElfVoidStep")
      .Method("SkillPass1", &DarkElfVoidStep::SkillPass1)
      .Method("CompleteTeleport", &DarkElfVoidStep::CompleteTeleport)
      .Method("ShowHero", &DarkElfVoidStep::ShowHero)
      .Method("UpdatePosition", &DarkElfVoidStep::UpdatePosition);
  RegisterScript<DarkElfVoidPortal>(registry, "DarkElfVoidPortal")
      .Method("SkillPass2", &DarkElfVoidPortal::SkillPass2)
      .Method("UpdatePosition", &DarkElfVoidPortal::UpdatePosition)
      .Method("DisableRenderer", &DarkElfVoidPortal::DisableRenderer);
}

void RegisterDemon(Engine::ComponentRegistry& registry) {
  RegisterScript<DemonCallLightning>(registry, "DemonCallLightning")
      .Method("Explode", &DemonCallLightning::Explode)
      .Method("DisableHandFX", &DemonCallLightning::DisableHandFX);
  RegisterScript<DemonStaticField>(registry, "DemonStaticField")
      .Method("EnableShock", &DemonStaticField::EnableShock)
      .Method("DisableShock", &DemonStaticField::DisableShock)
      .Method("PlaySound", &DemonStaticField::PlaySound)
      .Method("UpdateAlpha", &DemonStaticField::UpdateAlpha);
  RegisterScript<DemonDustDevil>(registry, "DemonDustDevil")
      .Method("UpdatePosition", &DemonDustDevil::UpdatePosition)
      .Method("StunEffect", &DemonDustDevil::StunEffect)
      .Method("PlaySound", &DemonDustDevil::PlaySound);
  RegisterScript<DemonReapTheWhirlwind>(registry, "DemonReapTheWhirlwind")
      .Method("EnableTambor", &DemonReapTheWhirlwind::EnableTambor)
      .Method("Shock", &DemonReapTheWhirlwind::Shock)
      .Method("DisableShock", &DemonReapTheWhirlwind::DisableShock)
      .Method("Raio", &DemonReapTheWhirlwind::Raio)
      .Method("RaioFim", &DemonReapTheWhirlwind::RaioFim)
      .Method("PlaySound", &DemonReapTheWhirlwind::PlaySound)
      .Method("UpdateAlphaChuva", &DemonReapTheWhirlwind::UpdateAlphaChuva);
}

void RegisterPaladin(Engine::ComponentRegistry& registry) {
  RegisterScript<PaladinBlindingLight>(registry, "PaladinBlindingLight")
      .Method("SkillPass1", &PaladinBlindingLight::SkillPass1)
      .Method("SkillPass2", &PaladinBlindingLight::SkillPass2)
      .Method("UpdateScale", &PaladinBlindingLight::UpdateScale)
      .Method("PlaySound", &PaladinBlindingLight::PlaySound);
  RegisterScript<PaladinSweep>(registry, "PaladinSweep")
      .Method("SkillPass1", &PaladinSweep::SkillPass1)
      .Method("SkillPass2", &PaladinSweep::SkillPass2)
      .Method("PlaySound", &PaladinSweep::PlaySound);
  RegisterScript<PaladinLayOnHands>(registry, "PaladinLayOnHands")
      .Method("SkillPass1", &PaladinLayOnHands::SkillPass1)
      .Method("SkillPass2", &PaladinLayOnHands::SkillPass2)
      .Method("PlaySound", &PaladinLayOnHands::PlaySound);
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

template <typename Script>
void RegisterLastingArea(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("SetTarget", &Script::SetTarget)
      .Method("UnsetTarget", &Script::UnsetTarget);
}

void RegisterMindEater(Engine::ComponentRegistry& registry) {
  RegisterScript<MindEaterParasite>(registry, "MindEaterParasite");
  RegisterScript<MindEaterBlackHole>(registry, "MindEaterBlackHole");
  RegisterLastingArea<MindEaterHiveMind>(registry, "MindEaterHiveMind");
  RegisterLastingArea<MindEaterDevourMind>(registry, "MindEaterDevourMind");
}

template <typename Script>
void RegisterSwordWave(Engine::ComponentRegistry& registry, const char* name) {
  RegisterScript<Script>(registry, name)
      .Method("UpdateAlpha", &Script::UpdateAlpha)
      .Method("SetTarget", &Script::SetTarget)
      .Method("Finished", &Script::Finished);
}

void RegisterRedStorm(Engine::ComponentRegistry& registry) {
  RegisterScript<RedStormCharge>(registry, "RedStormCharge")
      .Method("UpdateAlpha", &RedStormCharge::UpdateAlpha)
      .Method("SetTarget", &RedStormCharge::SetTarget);
  RegisterSwordWave<RedStormCaladbolg>(registry, "RedStormCaladbolg");
  RegisterScript<RedStormPushThrough>(registry, "RedStormPushThrough")
      .Method("PlaySound", &RedStormPushThrough::PlaySound)
      .Method("FinishedSkill", &RedStormPushThrough::FinishedSkill)
      .Method("UpdateAlpha", &RedStormPushThrough::UpdateAlpha)
      .Method("Finished", &RedStormPushThrough::Finished);
  RegisterScript<RedStormShatterBlow>(registry, "RedStormShatterBlow")
      .Method("CrackFloor", &RedStormShatterBlow::CrackFloor)
      .Method("RemoveRocks", &RedStormShatterBlow::RemoveRocks)
      .Method("UpdateAlpha", &RedStormShatterBlow::UpdateAlpha)
      .Method("Finished", &RedStormShatterBlow::Finished);
}

void RegisterR77(Engine::ComponentRegistry& registry) {
  RegisterSwordWave<R77PulseCanon>(registry, "R77PulseCanon");
  RegisterScript<R77AttackDrones>(registry, "R77AttackDrones").Method("PlaySound", &R77AttackDrones::PlaySound);
  RegisterLastingArea<R77Empower>(registry, "R77Empower");
  RegisterRage<R77Overdrive>(registry, "R77Overdrive");
}

void RegisterPhoenix(Engine::ComponentRegistry& registry) {
  RegisterScript<PhoenixEnflame>(registry, "PhoenixEnflame")
      .Method("SkillPass1", &PhoenixEnflame::SkillPass1)
      .Method("SkillPass2", &PhoenixEnflame::SkillPass2)
      .Method("Finished", &PhoenixEnflame::Finished)
      .Method("FinishSkill", &PhoenixEnflame::FinishSkill)
      .Method("DismissTrail", &PhoenixEnflame::DismissTrail)
      .Method("DismissEffect", &PhoenixEnflame::DismissEffect);
  RegisterScript<PhoenixFirewall>(registry, "PhoenixFirewall")
      .Method("SkillPass1", &PhoenixFirewall::SkillPass1)
      .Method("Finished", &PhoenixFirewall::Finished)
      .Method("DeactiveShot", &PhoenixFirewall::DeactiveShot)
      .Method("DoShot", &PhoenixFirewall::DoShot)
      .Method("RemoveWall", &PhoenixFirewall::RemoveWall)
      .Method("DismissFireplace", &PhoenixFirewall::DismissFireplace)
      .Method("FinishSkill", &PhoenixFirewall::FinishSkill);
  RegisterScript<PhoenixFlameOfHope>(registry, "PhoenixFlameOfHope")
      .Method("SkillPass1", &PhoenixFlameOfHope::SkillPass1)
      .Method("SkillPass2", &PhoenixFlameOfHope::SkillPass2)
      .Method("Debuff", &PhoenixFlameOfHope::Debuff)
      .Method("SetTarget", &PhoenixFlameOfHope::SetTarget)
      .Method("UnsetTarget", &PhoenixFlameOfHope::UnsetTarget)
      .Method("DeactiveBirds", &PhoenixFlameOfHope::DeactiveBirds);
  RegisterScript<PhoenixRebirth>(registry, "PhoenixRebirth")
      .Method("SkillPass1", &PhoenixRebirth::SkillPass1)
      .Method("SkillPass3", &PhoenixRebirth::SkillPass3)
      .Method("SkillPass4", &PhoenixRebirth::SkillPass4)
      .Method("SkillPass5", &PhoenixRebirth::SkillPass5)
      .Method("SkillPass6", &PhoenixRebirth::SkillPass6)
      .Method("DisableHit", &PhoenixRebirth::DisableHit);
  registry.Register<PhoenixScorchMark>("PhoenixScorchMark").Method("UpdateAlpha", &PhoenixScorchMark::UpdateAlpha);
}

void RegisterSoultaker(Engine::ComponentRegistry& registry) {
  RegisterScript<SoultakerCalledShot>(registry, "SoultakerCalledShot").Method("SkillPass1", &SoultakerCalledShot::SkillPass1);
  RegisterScript<SoultakerHornetNest>(registry, "SoultakerHornetNest")
      .Method("SkillPass1", &SoultakerHornetNest::SkillPass1)
      .Method("SkillPass2", &SoultakerHornetNest::SkillPass2)
      .Method("UpdatePosition", &SoultakerHornetNest::UpdatePosition);
  RegisterScript<SoultakerRendingDash>(registry, "SoultakerRendingDash")
      .Method("SkillPass1", &SoultakerRendingDash::SkillPass1)
      .Method("SkillPass2", &SoultakerRendingDash::SkillPass2)
      .Method("SetTarget", &SoultakerRendingDash::SetTarget)
      .Method("UpdateAlpha", &SoultakerRendingDash::UpdateAlpha)
      .Method("Finished", &SoultakerRendingDash::Finished);
  RegisterScript<SoultakerSacrificialDagger>(registry, "SoultakerSacrificialDagger")
      .Method("SkillPass1", &SoultakerSacrificialDagger::SkillPass1)
      .Method("ApplyDamage", &SoultakerSacrificialDagger::ApplyDamage)
      .Method("Pulse", &SoultakerSacrificialDagger::Pulse)
      .Method("UpdateFXAlpha", &SoultakerSacrificialDagger::UpdateFXAlpha)
      .Method("Finished", &SoultakerSacrificialDagger::Finished);
}

void RegisterSandQueen(Engine::ComponentRegistry& registry) {
  RegisterScript<SQueenClaimLife>(registry, "SQueenClaimLife")
      .Method("SkillPass2", &SQueenClaimLife::SkillPass2)
      .Method("SkillPass3", &SQueenClaimLife::SkillPass3)
      .Method("SkillPass5", &SQueenClaimLife::SkillPass5)
      .Method("SetTarget", &SQueenClaimLife::SetTarget)
      .Method("UpdateAlpha", &SQueenClaimLife::UpdateAlpha);
  RegisterScript<SQCurse>(registry, "SQCurse")
      .Method("SkillPass1", &SQCurse::SkillPass1)
      .Method("SkillPass2", &SQCurse::SkillPass2)
      .Method("SkillPass3", &SQCurse::SkillPass3)
      .Method("SkillPass4", &SQCurse::SkillPass4)
      .Method("SkillPass5", &SQCurse::SkillPass5)
      .Method("SkillPass6", &SQCurse::SkillPass6)
      .Method("UpdateAlphaSphere", &SQCurse::UpdateAlphaSphere)
      .Method("UpdateAlphaCilindro", &SQCurse::UpdateAlphaCilindro);
  RegisterScript<SQSummoning>(registry, "SQSummoning")
      .Method("SkillPass2", &SQSummoning::SkillPass2)
      .Method("Final", &SQSummoning::Final)
      .Method("StartTrail", &SQSummoning::StartTrail)
      .Method("FinishTrail", &SQSummoning::FinishTrail)
      .Method("ToFinish", &SQSummoning::ToFinish)
      .Method("UpdatePosition", &SQSummoning::UpdatePosition)
      .Method("UpdateAlpha", &SQSummoning::UpdateAlpha)
      .Method("StunEffect", &SQSummoning::StunEffect);
  RegisterScript<SQStorm>(registry, "SQStorm")
      .Method("SkillPass2", &SQStorm::SkillPass2)
      .Method("SkillPass3", &SQStorm::SkillPass3)
      .Method("ToFinish", &SQStorm::ToFinish)
      .Method("SkillPass4", &SQStorm::SkillPass4)
      .Method("SkillPass5", &SQStorm::SkillPass5)
      .Method("UpdatePosition", &SQStorm::UpdatePosition)
      .Method("SetTarget", &SQStorm::SetTarget)
      .Method("UnsetTarget", &SQStorm::UnsetTarget);
}

void RegisterPillbug(Engine::ComponentRegistry& registry) {
  RegisterScript<PillbugChakram>(registry, "PillbugChakram")
      .Method("SkillPass1", &PillbugChakram::SkillPass1)
      .Method("SkillPass2", &PillbugChakram::SkillPass2)
      .Method("Finished", &PillbugChakram::Finished)
      .Method("NextTarget", &PillbugChakram::NextTarget)
      .Method("FinishedSkill", &PillbugChakram::FinishedSkill)
      .Method("SetTarget", &PillbugChakram::SetTarget)
      .Method("UnsetTarget", &PillbugChakram::UnsetTarget);
  RegisterScript<PillbugFlashBomb>(registry, "PillbugFlashBomb")
      .Method("SkillPass1", &PillbugFlashBomb::SkillPass1)
      .Method("SkillPass2", &PillbugFlashBomb::SkillPass2)
      .Method("Finished", &PillbugFlashBomb::Finished)
      .Method("UpdatePosition", &PillbugFlashBomb::UpdatePosition)
      .Method("Explode", &PillbugFlashBomb::Explode);
  RegisterScript<PillbugBurrow>(registry, "PillbugBurrow")
      .Method("SkillPass1", &PillbugBurrow::SkillPass1)
      .Method("PlaySound", &PillbugBurrow::PlaySound)
      .Method("SkillPass2", &PillbugBurrow::SkillPass2)
      .Method("BringPillbugBack", &PillbugBurrow::BringPillbugBack)
      .Method("BringArmor", &PillbugBurrow::BringArmor)
      .Method("StartArmorAnimation", &PillbugBurrow::StartArmorAnimation)
      .Method("ArmorDown", &PillbugBurrow::ArmorDown)
      .Method("OpenHoleOut", &PillbugBurrow::OpenHoleOut)
      .Method("Finished", &PillbugBurrow::Finished)
      .Method("UpdateAlpha", &PillbugBurrow::UpdateAlpha)
      .Method("AttachHole", &PillbugBurrow::AttachHole);
  RegisterScript<PillbugDFirebomb>(registry, "PillbugDFirebomb")
      .Method("SkillPass1", &PillbugDFirebomb::SkillPass1)
      .Method("Finished", &PillbugDFirebomb::Finished)
      .Method("MovePillBugBack", &PillbugDFirebomb::MovePillBugBack)
      .Method("SetTarget", &PillbugDFirebomb::SetTarget)
      .Method("UpdateAlpha", &PillbugDFirebomb::UpdateAlpha)
      .Method("UpdatePosition", &PillbugDFirebomb::UpdatePosition)
      .Method("FinishSkill", &PillbugDFirebomb::FinishSkill);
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
  RegisterGhostEmperor(registry);
  RegisterDarkElf(registry);
  RegisterDemon(registry);
  RegisterPaladin(registry);
  RegisterMindEater(registry);
  RegisterRedStorm(registry);
  RegisterR77(registry);
  RegisterPhoenix(registry);
  RegisterSoultaker(registry);
  RegisterSandQueen(registry);
  RegisterPillbug(registry);
  registry.Register<SkillShowcase>("SkillShowcase");
}
