/*
 * Tells the component registry which network skill components exist and which of their methods can
 * be called by a string. The exported function at the bottom runs one helper for each family; a
 * helper registers each class under its class name and chains method names onto the builder. Skill
 * scripts go through RegisterScript, which adds the names they share, while the markers and most
 * items are registered without methods. Tweens, delayed calls and messages use these strings, so
 * renaming a method elsewhere means keeping its string in step here.
 */
#include "network/skills/NetworkSkillsComponents.h"

#include "network/NetAttributesController.h"
#include "network/skills/NetDarkElfHailOfArrows.h"
#include "network/skills/NetDarkElfPoisonBolt.h"
#include "network/skills/NetDarkElfVoidPortal.h"
#include "network/skills/NetDarkElfVoidStep.h"
#include "network/skills/NetDemonCallLightning.h"
#include "network/skills/NetDemonDustDevil.h"
#include "network/skills/NetDemonReapTheWhirlwind.h"
#include "network/skills/NetDemonStaticField.h"
#include "network/skills/NetEmptyItems.h"
#include "network/skills/NetGhostEmperorChiBlast.h"
#include "network/skills/NetGhostEmperorEternalArmy.h"
#include "network/skills/NetGhostEmperorInspire.h"
#include "network/skills/NetGhostEmperorSpiritForm.h"
#include "network/skills/NetItemAreaBuff.h"
#include "network/skills/NetMindEaterBlackHole.h"
#include "network/skills/NetMindEaterDevourMind.h"
#include "network/skills/NetMindEaterHiveMind.h"
#include "network/skills/NetMindEaterParasite.h"
#include "network/skills/NetOrcLeap.h"
#include "network/skills/NetOrcPossession.h"
#include "network/skills/NetOrcRegeneration.h"
#include "network/skills/NetOrcViciousSwing.h"
#include "network/skills/NetPaladinBlindingLight.h"
#include "network/skills/NetPaladinEagleFlight.h"
#include "network/skills/NetPaladinLayOnHands.h"
#include "network/skills/NetPaladinSweep.h"
#include "network/skills/NetPhoenixEnflame.h"
#include "network/skills/NetPhoenixFirewall.h"
#include "network/skills/NetRedStormCaladbolg.h"
#include "network/skills/NetRedStormCharge.h"
#include "network/skills/NetRedStormPushThrough.h"
#include "network/skills/NetRedStormShatterBlow.h"
#include "network/skills/NetSQCurse.h"
#include "network/skills/NetSQStorm.h"
#include "network/skills/NetSQSummoning.h"
#include "network/skills/NetSQueenClaimLife.h"
#include "network/skills/NetSkillMarkers.h"
#include "network/skills/NetSoultakerCalledShot.h"
#include "network/skills/NetSoultakerHornetNest.h"
#include "network/skills/NetSoultakerRendingDash.h"
#include "network/skills/NetSoultakerSacrificialDagger.h"
#include "network/skills/NetSkillWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace {

// The named methods every networked script answers.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterScript(Engine::ComponentRegistry& registry, const char* name) {
  // The addresses are taken through Script, so a class lacking one of the four methods does not
  // compile here. ResetScript is also the message NetStun::Apply sends to a running skill. That
  // send does not require a receiver, so without this entry the skill would simply run on into the
  // stun. COMPLETE_OF_USE is used instead of a literal so that the entry follows the constant.
  auto builder = registry.Register<Script>(name);
  builder.Method("StartMe", &Script::StartMe)
      .Method("ActivateSkill", &Script::ActivateSkill)
      .Method("ResetScript", &Script::ResetScript)
      .Method(NetSkillScript::COMPLETE_OF_USE, &Script::CompleteOfUse);
  // The shared names are in place before the caller adds its own. The returned object lives until
  // the semicolon that ends the caller's chain, so all further Method calls belong to that one
  // statement.
  return builder;
}

// In each entry the string is what a caller uses and the member pointer is what runs. The compiler
// checks only the pointer: a misspelt string still builds and shows up at run time, as a call that
// does not find its method.
void RegisterDarkElf(Engine::ComponentRegistry& registry) {
  // SkillPass1 and SkillPass1b are separate entries for separate methods, so a caller has to spell
  // the suffix to reach the second.
  RegisterScript<NetDarkElfHailOfArrows>(registry, "NetDarkElfHailOfArrows")
      .Method("ArrowUp", &NetDarkElfHailOfArrows::ArrowUp)
      .Method("SkillPass1", &NetDarkElfHailOfArrows::SkillPass1)
      .Method("PrepareArrowImpact", &NetDarkElfHailOfArrows::PrepareArrowImpact)
      .Method("ShowArrowImpact", &NetDarkElfHailOfArrows::ShowArrowImpact)
      .Method("SkillPass1b", &NetDarkElfHailOfArrows::SkillPass1b)
      .Method("SkillPass2", &NetDarkElfHailOfArrows::SkillPass2)
      .Method("SkillPass3", &NetDarkElfHailOfArrows::SkillPass3)
      .Method("UpdateTargetsAlpha", &NetDarkElfHailOfArrows::UpdateTargetsAlpha)
      .Method("UpdatePentagramAlpha", &NetDarkElfHailOfArrows::UpdatePentagramAlpha);
  // SetTarget and SetTargetClient are bound separately. A message sent under one name does not
  // reach the method behind the other.
  RegisterScript<NetDarkElfPoisonBolt>(registry, "NetDarkElfPoisonBolt")
      .Method("PositionSkill", &NetDarkElfPoisonBolt::PositionSkill)
      .Method("SkillPass1", &NetDarkElfPoisonBolt::SkillPass1)
      .Method("SetTarget", &NetDarkElfPoisonBolt::SetTarget)
      .Method("SetTargetClient", &NetDarkElfPoisonBolt::SetTargetClient);
  // Several classes in this file register UpdatePosition. That is no clash, because a name belongs
  // to the class whose builder it is added to; it has to be unique only within that class.
  RegisterScript<NetDarkElfVoidPortal>(registry, "NetDarkElfVoidPortal")
      .Method("SkillPass1", &NetDarkElfVoidPortal::SkillPass1)
      .Method("SkillPass2", &NetDarkElfVoidPortal::SkillPass2)
      .Method("SkillPass3", &NetDarkElfVoidPortal::SkillPass3)
      .Method("UpdatePosition", &NetDarkElfVoidPortal::UpdatePosition)
      .Method("DisableRenderer", &NetDarkElfVoidPortal::DisableRenderer);
  RegisterScript<NetDarkElfVoidStep>(registry, "NetDarkElfVoidStep")
      .Method("SkillPass1", &NetDarkElfVoidStep::SkillPass1)
      .Method("UpdatePosition", &NetDarkElfVoidStep::UpdatePosition)
      .Method("CompleteTeleport", &NetDarkElfVoidStep::CompleteTeleport)
      .Method("ShowHero", &NetDarkElfVoidStep::ShowHero);
}

// All four scripts answer UpdateAlpha and Finished, each with the method of its own class.
// Changing one of them leaves the other three as they are.
void RegisterRedStorm(Engine::ComponentRegistry& registry) {
  RegisterScript<NetRedStormCaladbolg>(registry, "NetRedStormCaladbolg")
      .Method("SetTarget", &NetRedStormCaladbolg::SetTarget)
      .Method("UpdateAlpha", &NetRedStormCaladbolg::UpdateAlpha)
      .Method("Finished", &NetRedStormCaladbolg::Finished);
  // The pass is registered under its full name, SkillPass1Server. A call for plain SkillPass1 has
  // no entry in this list.
  RegisterScript<NetRedStormCharge>(registry, "NetRedStormCharge")
      .Method("SkillPass1Server", &NetRedStormCharge::SkillPass1Server)
      .Method("SetChargePosition", &NetRedStormCharge::SetChargePosition)
      .Method("Charged", &NetRedStormCharge::Charged)
      .Method("UpdateAlpha", &NetRedStormCharge::UpdateAlpha)
      .Method("SetTarget", &NetRedStormCharge::SetTarget)
      .Method("Finished", &NetRedStormCharge::Finished);
  // FinishedSkill and Finished are two entries with two methods. Swapping them in a tween's
  // completion name would still compile, so check the string against this list.
  RegisterScript<NetRedStormPushThrough>(registry, "NetRedStormPushThrough")
      .Method("PlaySound", &NetRedStormPushThrough::PlaySound)
      .Method("FinishedSkill", &NetRedStormPushThrough::FinishedSkill)
      .Method("UpdateAlpha", &NetRedStormPushThrough::UpdateAlpha)
      .Method("Finished", &NetRedStormPushThrough::Finished);
  // An address such as these is clear as long as the class has one method of that name. Adding an
  // overload would make it ambiguous, unless the parameter type of Method settles which one is
  // meant.
  RegisterScript<NetRedStormShatterBlow>(registry, "NetRedStormShatterBlow")
      .Method("CrackFloor", &NetRedStormShatterBlow::CrackFloor)
      .Method("UpdateAlpha", &NetRedStormShatterBlow::UpdateAlpha)
      .Method("RemoveRocks", &NetRedStormShatterBlow::RemoveRocks)
      .Method("PlaySound", &NetRedStormShatterBlow::PlaySound)
      .Method("Finished", &NetRedStormShatterBlow::Finished);
}

// Only accessible members can be listed here. SkillPass1 of the nest and both passes of the dash
// are private; Step and Land call them directly, so they need no string.
void RegisterSoultaker(Engine::ComponentRegistry& registry) {
  // Both methods are inherited from NetSoultakerShot. An address taken through the derived class
  // still has the base's member type, so Method has to accept that. The base is abstract and has
  // no registration of its own.
  RegisterScript<NetSoultakerCalledShot>(registry, "NetSoultakerCalledShot")
      .Method("PlaySound", &NetSoultakerCalledShot::PlaySound)
      .Method("SkillPass1", &NetSoultakerCalledShot::SkillPass1);
  // UpdatePosition and SkillPass2 repeat the values of UPDATE_POSITION and SKILL_PASS_2, which the
  // lob's tween is given. If the strings part ways, the nest does not follow the lob or does not
  // burst; without the burst `applyDamage` stays false and Step does not end the use.
  RegisterScript<NetSoultakerHornetNest>(registry, "NetSoultakerHornetNest")
      .Method("PlaySound", &NetSoultakerHornetNest::PlaySound)
      .Method("UpdatePosition", &NetSoultakerHornetNest::UpdatePosition)
      .Method("SkillPass2", &NetSoultakerHornetNest::SkillPass2)
      .Method("SetTargetClient", &NetSoultakerHornetNest::SetTargetClient);
  // UpdateAlpha is the name given to the fade tween in SkillPass2 and receives a float. SetTarget
  // has an empty body, but its entry still gives the collector's message a receiver.
  RegisterScript<NetSoultakerRendingDash>(registry, "NetSoultakerRendingDash")
      .Method("UpdateAlpha", &NetSoultakerRendingDash::UpdateAlpha)
      .Method("SetTarget", &NetSoultakerRendingDash::SetTarget)
      .Method("Finished", &NetSoultakerRendingDash::Finished);
  // ApplyDamage is reached through Later, and Finished through the closing tween. Without the
  // first entry a level value above 1 would stop after one tick; without the second the ghost
  // would fade and no reset would follow. SkillPass1 is not listed, since the base's Step calls it
  // directly.
  RegisterScript<NetSoultakerSacrificialDagger>(registry, "NetSoultakerSacrificialDagger")
      .Method("PlaySound", &NetSoultakerSacrificialDagger::PlaySound)
      .Method("ApplyDamage", &NetSoultakerSacrificialDagger::ApplyDamage)
      .Method("UpdateFXAlpha", &NetSoultakerSacrificialDagger::UpdateFXAlpha)
      .Method("Finished", &NetSoultakerSacrificialDagger::Finished);
}

// The classes here carry the prefixes Orc, Paladin and Phoenix. NetOrcViciousSwing belongs to this
// helper and not to RegisterOrc, so adding it there as well would register it twice.
void RegisterRavagerCrusaderSunbird(Engine::ComponentRegistry& registry) {
  RegisterScript<NetOrcViciousSwing>(registry, "NetOrcViciousSwing")
      .Method("SkillPass1", &NetOrcViciousSwing::SkillPass1)
      .Method("SkillPass2", &NetOrcViciousSwing::SkillPass2);
  // UPDATE_SCALE is the class's own constant, so a change of its text reaches this entry by
  // itself. Where a literal is used, both places have to be edited.
  RegisterScript<NetPaladinBlindingLight>(registry, "NetPaladinBlindingLight")
      .Method("SkillPass1", &NetPaladinBlindingLight::SkillPass1)
      .Method("PlaySound", &NetPaladinBlindingLight::PlaySound)
      .Method(NetPaladinBlindingLight::UPDATE_SCALE, &NetPaladinBlindingLight::UpdateScale);
  // The strings repeat the spelling of the methods letter for letter, as in SyncProxys, and a
  // sender has to use the same spelling.
  RegisterScript<NetPaladinEagleFlight>(registry, "NetPaladinEagleFlight")
      .Method("SkillPass1", &NetPaladinEagleFlight::SkillPass1)
      .Method("SkillPass2", &NetPaladinEagleFlight::SkillPass2)
      .Method("SetTargetOnProxy", &NetPaladinEagleFlight::SetTargetOnProxy)
      .Method("PlaySound", &NetPaladinEagleFlight::PlaySound)
      .Method(NetPaladinEagleFlight::UPDATE_POSITION, &NetPaladinEagleFlight::UpdatePosition)
      .Method("SyncProxys", &NetPaladinEagleFlight::SyncProxys)
      .Method("UpdateFXAlpha", &NetPaladinEagleFlight::UpdateFXAlpha)
      .Method("DeactivateSword", &NetPaladinEagleFlight::DeactivateSword);
  // This script lists SetTargetClient without a plain SetTarget, unlike Poison Bolt, which answers
  // both.
  RegisterScript<NetPaladinLayOnHands>(registry, "NetPaladinLayOnHands")
      .Method("SkillPass1", &NetPaladinLayOnHands::SkillPass1)
      .Method("PlaySound", &NetPaladinLayOnHands::PlaySound)
      .Method("SetTargetClient", &NetPaladinLayOnHands::SetTargetClient);
  RegisterScript<NetPaladinSweep>(registry, "NetPaladinSweep")
      .Method("SkillPass1", &NetPaladinSweep::SkillPass1)
      .Method("PlaySound", &NetPaladinSweep::PlaySound);
  // FinishSkill and Finished both exist here, as they do for the firewall below, and each leads to
  // its own method. Pick the one a completion needs by reading the method, not by the likeness of
  // the names.
  RegisterScript<NetPhoenixEnflame>(registry, "NetPhoenixEnflame")
      .Method("SkillPass1", &NetPhoenixEnflame::SkillPass1)
      .Method("SkillPass2", &NetPhoenixEnflame::SkillPass2)
      .Method("FinishSkill", &NetPhoenixEnflame::FinishSkill)
      .Method("DismissEffect", &NetPhoenixEnflame::DismissEffect)
      .Method("DismissTrail", &NetPhoenixEnflame::DismissTrail)
      .Method("Finished", &NetPhoenixEnflame::Finished);
  // Eight names of its own and the four from RegisterScript make twelve that this class answers
  // through this file.
  RegisterScript<NetPhoenixFirewall>(registry, "NetPhoenixFirewall")
      .Method("SkillPass1", &NetPhoenixFirewall::SkillPass1)
      .Method("DoShot", &NetPhoenixFirewall::DoShot)
      .Method("DeactiveShot", &NetPhoenixFirewall::DeactiveShot)
      .Method("RemoveWall", &NetPhoenixFirewall::RemoveWall)
      .Method("DismissFireplace", &NetPhoenixFirewall::DismissFireplace)
      .Method("FinishSkill", &NetPhoenixFirewall::FinishSkill)
      .Method("Finished", &NetPhoenixFirewall::Finished)
      .Method("WallSunk", &NetPhoenixFirewall::WallSunk);
}

// Three class names begin with NetSQ and the fourth with NetSQueen. The registered string follows
// the class name exactly, so the two forms cannot be exchanged in a lookup.
void RegisterSandQueen(Engine::ComponentRegistry& registry) {
  // The numbering jumps from SkillPass2 to SkillPass6. A pass can be started by string only if it
  // is listed, so a call for SkillPass3 has no entry here.
  RegisterScript<NetSQCurse>(registry, "NetSQCurse")
      .Method("SkillPass1", &NetSQCurse::SkillPass1)
      .Method("SkillPass2", &NetSQCurse::SkillPass2)
      .Method("SkillPass6", &NetSQCurse::SkillPass6)
      .Method("UpdateAlphaSphere", &NetSQCurse::UpdateAlphaSphere)
      .Method("UpdateAlphaCilindro", &NetSQCurse::UpdateAlphaCilindro);
  // UnsetTarget is an entry of its own and does not come with SetTarget. Claim Life below
  // registers SetTarget alone, so the same pair of messages would be only half answered there.
  RegisterScript<NetSQStorm>(registry, "NetSQStorm")
      .Method("SkillPass2", &NetSQStorm::SkillPass2)
      .Method("UpdatePosition", &NetSQStorm::UpdatePosition)
      .Method("SetTarget", &NetSQStorm::SetTarget)
      .Method("UnsetTarget", &NetSQStorm::UnsetTarget)
      .Method("ToFinish", &NetSQStorm::ToFinish)
      .Method("SkillPass5", &NetSQStorm::SkillPass5);
  // StunEffect is registered here and for Dust Devil, the two skills that NetStun's header names
  // as its users.
  RegisterScript<NetSQSummoning>(registry, "NetSQSummoning")
      .Method("StartTrail", &NetSQSummoning::StartTrail)
      .Method("FinishTrail", &NetSQSummoning::FinishTrail)
      .Method("SkillPass2", &NetSQSummoning::SkillPass2)
      .Method("ToFinish", &NetSQSummoning::ToFinish)
      .Method("UpdateAlpha", &NetSQSummoning::UpdateAlpha)
      .Method("UpdatePosition", &NetSQSummoning::UpdatePosition)
      .Method("StunEffect", &NetSQSummoning::StunEffect);
  RegisterScript<NetSQueenClaimLife>(registry, "NetSQueenClaimLife")
      .Method("SkillPass2", &NetSQueenClaimLife::SkillPass2)
      .Method("SetTarget", &NetSQueenClaimLife::SetTarget)
      .Method("SetTargetClient", &NetSQueenClaimLife::SetTargetClient)
      .Method("UpdateAlpha", &NetSQueenClaimLife::UpdateAlpha)
      .Method("SkillPass5", &NetSQueenClaimLife::SkillPass5);
}

// Call Lightning answers Finished, while the other three answer Final. A completion name copied
// from one script of this family to another may therefore have no method behind it.
void RegisterDemon(Engine::ComponentRegistry& registry) {
  RegisterScript<NetDemonCallLightning>(registry, "NetDemonCallLightning")
      .Method("SkillPass1", &NetDemonCallLightning::SkillPass1)
      .Method("SkillPass2", &NetDemonCallLightning::SkillPass2)
      .Method("Finished", &NetDemonCallLightning::Finished)
      .Method("Explode", &NetDemonCallLightning::Explode)
      .Method("RemoveEffect", &NetDemonCallLightning::RemoveEffect);
  // Final, FinishAnimation and ToFinish lead to three different methods. Their place in the chain
  // says nothing about when they run; that is up to whoever calls the names.
  RegisterScript<NetDemonDustDevil>(registry, "NetDemonDustDevil")
      .Method("SkillPass2", &NetDemonDustDevil::SkillPass2)
      .Method("Final", &NetDemonDustDevil::Final)
      .Method("FinishAnimation", &NetDemonDustDevil::FinishAnimation)
      .Method("PlaySound", &NetDemonDustDevil::PlaySound)
      .Method("UpdatePosition", &NetDemonDustDevil::UpdatePosition)
      .Method("StunEffect", &NetDemonDustDevil::StunEffect)
      .Method("ToFinish", &NetDemonDustDevil::ToFinish);
  // The longest list in the file: ten names and the four shared ones make fourteen. The alpha
  // update is called UpdateAlphaChuva here, whereas Static Field below uses plain UpdateAlpha.
  RegisterScript<NetDemonReapTheWhirlwind>(registry, "NetDemonReapTheWhirlwind")
      .Method("SkillPass1", &NetDemonReapTheWhirlwind::SkillPass1)
      .Method("SkillPass2", &NetDemonReapTheWhirlwind::SkillPass2)
      .Method("Final", &NetDemonReapTheWhirlwind::Final)
      .Method("Raio", &NetDemonReapTheWhirlwind::Raio)
      .Method("RaioFim", &NetDemonReapTheWhirlwind::RaioFim)
      .Method("Shock", &NetDemonReapTheWhirlwind::Shock)
      .Method("PlaySound", &NetDemonReapTheWhirlwind::PlaySound)
      .Method("DisableShock", &NetDemonReapTheWhirlwind::DisableShock)
      .Method("EnableTambor", &NetDemonReapTheWhirlwind::EnableTambor)
      .Method("UpdateAlphaChuva", &NetDemonReapTheWhirlwind::UpdateAlphaChuva);
  // Shock, DisableShock and PlaySound are also registered for Reap the Whirlwind, but each class
  // brings its own methods, so a change to one script's shock does not carry over to the other.
  RegisterScript<NetDemonStaticField>(registry, "NetDemonStaticField")
      .Method("SkillPass1", &NetDemonStaticField::SkillPass1)
      .Method("SkillPass2", &NetDemonStaticField::SkillPass2)
      .Method("Final", &NetDemonStaticField::Final)
      .Method("Shock", &NetDemonStaticField::Shock)
      .Method("PlaySound", &NetDemonStaticField::PlaySound)
      .Method("DisableShock", &NetDemonStaticField::DisableShock)
      .Method("UpdateAlpha", &NetDemonStaticField::UpdateAlpha);
}

void RegisterGhostEmperor(Engine::ComponentRegistry& registry) {
  // The sound is registered as PlayAudio here, not as PlaySound, the name that Inspire and many
  // other scripts use.
  RegisterScript<NetGhostEmperorChiBlast>(registry, "NetGhostEmperorChiBlast")
      .Method("FadeDragon", &NetGhostEmperorChiBlast::FadeDragon)
      .Method("FadeSphere", &NetGhostEmperorChiBlast::FadeSphere)
      .Method("MoveDragon", &NetGhostEmperorChiBlast::MoveDragon)
      .Method("PlayAudio", &NetGhostEmperorChiBlast::PlayAudio)
      .Method("SkillPass1", &NetGhostEmperorChiBlast::SkillPass1)
      .Method("SkillPass2", &NetGhostEmperorChiBlast::SkillPass2)
      .Method("FinishSkill", &NetGhostEmperorChiBlast::FinishSkill)
      .Method("StartParticles", &NetGhostEmperorChiBlast::StartParticles)
      .Method("StopParticles", &NetGhostEmperorChiBlast::StopParticles);
  // Names differ from the usual pattern: the first pass is Pass1 without the Skill prefix, and the
  // target calls are SetCurTarget, SetArmyTarget and UnsetArmyTarget. Plain SkillPass1 and
  // SetTarget have no entry in this list.
  RegisterScript<NetGhostEmperorEternalArmy>(registry, "NetGhostEmperorEternalArmy")
      .Method("Pass1", &NetGhostEmperorEternalArmy::Pass1)
      .Method("Finished", &NetGhostEmperorEternalArmy::Finished)
      .Method("FinishedSkill", &NetGhostEmperorEternalArmy::FinishedSkill)
      .Method("UpdateArmyPosition", &NetGhostEmperorEternalArmy::UpdateArmyPosition)
      .Method("SetCurTarget", &NetGhostEmperorEternalArmy::SetCurTarget)
      .Method("SetArmyTarget", &NetGhostEmperorEternalArmy::SetArmyTarget)
      .Method("UnsetArmyTarget", &NetGhostEmperorEternalArmy::UnsetArmyTarget)
      .Method("NextTarget", &NetGhostEmperorEternalArmy::NextTarget);
  RegisterScript<NetGhostEmperorInspire>(registry, "NetGhostEmperorInspire")
      .Method("SkillPass1", &NetGhostEmperorInspire::SkillPass1)
      .Method("OffFire", &NetGhostEmperorInspire::OffFire)
      .Method("LightMyFire", &NetGhostEmperorInspire::LightMyFire)
      .Method("PlaySound", &NetGhostEmperorInspire::PlaySound)
      .Method("ActivateRender", &NetGhostEmperorInspire::ActivateRender)
      .Method("FinishSkill", &NetGhostEmperorInspire::FinishSkill);
  RegisterScript<NetGhostEmperorSpiritForm>(registry, "NetGhostEmperorSpiritForm")
      .Method("SkillPass1", &NetGhostEmperorSpiritForm::SkillPass1)
      .Method("SkillPass2", &NetGhostEmperorSpiritForm::SkillPass2)
      .Method("FinishSkill", &NetGhostEmperorSpiritForm::FinishSkill)
      .Method("UpdateEffectScale", &NetGhostEmperorSpiritForm::UpdateEffectScale)
      .Method("DismissEffect", &NetGhostEmperorSpiritForm::DismissEffect);
}

// Devour Mind and Hive Mind answer the same names.
template <typename Script>
void RegisterMarking(Engine::ComponentRegistry& registry, const char* name) {
  // A class passed as Script must have all seven methods below besides the four shared ones, or
  // its instantiation does not compile. An entry added here applies to both skills. The function
  // returns nothing, so a name that only one of them needs cannot be chained onto the call.
  RegisterScript<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("DeactivateBrain", &Script::DeactivateBrain)
      .Method("SetTarget", &Script::SetTarget)
      .Method("UnsetTarget", &Script::UnsetTarget)
      .Method("SetTargetClient", &Script::SetTargetClient)
      .Method("UnsetTargetClient", &Script::UnsetTargetClient);
}

void RegisterMindEater(Engine::ComponentRegistry& registry) {
  // Shares SkillPass1 and DeactivateBrain with the two marking skills but lists no target calls,
  // so it is registered directly and not through RegisterMarking.
  RegisterScript<NetMindEaterBlackHole>(registry, "NetMindEaterBlackHole")
      .Method("SkillPass1", &NetMindEaterBlackHole::SkillPass1)
      .Method("DeactivateBrain", &NetMindEaterBlackHole::DeactivateBrain)
      .Method("FinishSkill", &NetMindEaterBlackHole::FinishSkill);
  // The type and its name are passed separately, and nothing compares them. Pairing one class with
  // the other's string would compile and register it under the wrong name.
  RegisterMarking<NetMindEaterDevourMind>(registry, "NetMindEaterDevourMind");
  RegisterMarking<NetMindEaterHiveMind>(registry, "NetMindEaterHiveMind");
  RegisterScript<NetMindEaterParasite>(registry, "NetMindEaterParasite")
      .Method("SkillPass1", &NetMindEaterParasite::SkillPass1)
      .Method("SkillPass2", &NetMindEaterParasite::SkillPass2);
}

// A new script needs its header among the includes, a RegisterScript call with the class name as
// its string, and one Method for each name that a tween, a delayed call or a message uses.
void RegisterOrc(Engine::ComponentRegistry& registry) {
  RegisterScript<NetOrcLeap>(registry, "NetOrcLeap")
      .Method("SkillPass1", &NetOrcLeap::SkillPass1)
      .Method("UpdatePosition", &NetOrcLeap::UpdatePosition)
      .Method("SkillPass2", &NetOrcLeap::SkillPass2)
      .Method("SkillPass3", &NetOrcLeap::SkillPass3)
      .Method("ShakePosition", &NetOrcLeap::ShakePosition);
  RegisterScript<NetOrcPossession>(registry, "NetOrcPossession")
      .Method("SkillPass1", &NetOrcPossession::SkillPass1)
      .Method("UpdateScale", &NetOrcPossession::UpdateScale)
      .Method("SkillPass2", &NetOrcPossession::SkillPass2)
      .Method("Finished", &NetOrcPossession::Finished);
  RegisterScript<NetOrcRegeneration>(registry, "NetOrcRegeneration")
      .Method("SkillPass1", &NetOrcRegeneration::SkillPass1)
      .Method("SkillPass2", &NetOrcRegeneration::SkillPass2)
      .Method("SkillPass3", &NetOrcRegeneration::SkillPass3);
}

// NetItemAreaBuff is the one item that goes through RegisterScript. The other eight get a plain
// Register without methods, so nothing here makes ActivateSkill or ResetScript callable by string
// on them. Giving one of them such a callback means adding Method to its line or moving it to
// RegisterScript, which requires the four shared methods.
void RegisterItems(Engine::ComponentRegistry& registry) {
  RegisterScript<NetItemAreaBuff>(registry, "NetItemAreaBuff")
      .Method("SkillPass1", &NetItemAreaBuff::SkillPass1)
      .Method("SkillPass2", &NetItemAreaBuff::SkillPass2)
      .Method("UpdateValue", &NetItemAreaBuff::UpdateValue)
      .Method("SetTarget", &NetItemAreaBuff::SetTarget)
      .Method("UnsetTarget", &NetItemAreaBuff::UnsetTarget);
  // The whole string is the name: this component and NetItemAreaBuff begin alike but are two
  // separate registrations.
  registry.Register<NetItemAreaBuffAndHealthOverTime>("NetItemAreaBuffAndHealthOverTime");
  registry.Register<NetItemConcussionBomb>("NetItemConcussionBomb");
  registry.Register<NetItemEarthquake>("NetItemEarthquake");
  registry.Register<NetItemHealthAndBuff>("NetItemHealthAndBuff");
  registry.Register<NetItemHealthOverTime>("NetItemHealthOverTime");
  registry.Register<NetItemHeroBuff>("NetItemHeroBuff");
  registry.Register<NetItemHeroBuffPassive>("NetItemHeroBuffPassive");
  registry.Register<NetItemTeleport>("NetItemTeleport");
}

// These thirteen components are registered by name alone. For NetSkillWrapper that is enough,
// because its Start and Reflect override virtual methods and are not looked up by a string from
// this list.
void RegisterMarkers(Engine::ComponentRegistry& registry) {
  registry.Register<NetClaimLifeWrapper>("NetClaimLifeWrapper");
  registry.Register<NetDevourMindWrapper>("NetDevourMindWrapper");
  registry.Register<NetEagleFlightWrapper>("NetEagleFlightWrapper");
  registry.Register<NetFlameOfHopeWrapper>("NetFlameOfHopeWrapper");
  registry.Register<NetGhostWrapper>("NetGhostWrapper");
  registry.Register<NetHiveMindWrapper>("NetHiveMindWrapper");
  registry.Register<NetHornetNestWrapper>("NetHornetNestWrapper");
  registry.Register<NetLayOnHandsWrapper>("NetLayOnHandsWrapper");
  registry.Register<NetPillbugWrapper>("NetPillbugWrapper");
  registry.Register<NetPoisonBoltWrapper>("NetPoisonBoltWrapper");
  registry.Register<NetSummoningWrapper>("NetSummoningWrapper");
  registry.Register<NetAnimationSkillEvent>("NetAnimationSkillEvent");
  registry.Register<NetSkillWrapper>("NetSkillWrapper");
}

}  // namespace

// Has to run before a component is looked up by one of these names. It is the only way into the
// helpers from outside, since they sit in an unnamed namespace. They all write to the registry
// passed in and use nothing from one another.
void RegisterNetworkSkillsComponents(Engine::ComponentRegistry& registry) {
  // Each helper needs its line here. Leaving one out still compiles, at most with a warning about
  // an unused function, and the whole family then stays unregistered.
  RegisterDarkElf(registry);
  RegisterRedStorm(registry);
  RegisterSoultaker(registry);
  RegisterSandQueen(registry);
  RegisterDemon(registry);
  RegisterGhostEmperor(registry);
  RegisterMindEater(registry);
  RegisterOrc(registry);
  RegisterRavagerCrusaderSunbird(registry);
  RegisterItems(registry);
  RegisterMarkers(registry);
}
