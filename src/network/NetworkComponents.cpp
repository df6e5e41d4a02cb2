/*
 * Fills the engine's component registry with the networked mode's components under text names, and
 * makes some of their methods reachable by text too. RegisterNetworkComponents is the entry: it
 * passes one registry through the four local groups, then through three functions declared in
 * other headers. Nothing is kept here between calls; the registry holds the result. The compiler
 * checks each member pointer but not the text beside it, so a renamed member stops the build while
 * a mistyped text does not.
 */
#include "network/NetworkComponents.h"

#include "network/ItemTemplateInGame_MP.h"
#include "network/MinionProxy.h"
#include "network/MultiPlayerStoreManager.h"
#include "network/NetAIStats.h"
#include "network/NetAltarRegeneration.h"
#include "network/NetAmmunition.h"
#include "network/NetAnimation.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetHealthBar.h"
#include "network/NetHealthManager.h"
#include "network/NetHeroInformation.h"
#include "network/NetInputController.h"
#include "network/NetInteraction_Chase.h"
#include "network/NetLobbyScreensComponents.h"
#include "network/NetLaneWaypointController.h"
#include "network/NetMatchComponents.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkill.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillFeedback.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/NetSmoothRigidbody.h"
#include "network/PingManager.h"
#include "network/PlayerCreator.h"
#include "network/PlayerOwner.h"
#include "network/PlayerProxy.h"
#include "network/PostMatchMP.h"
#include "network/skills/NetworkSkillsComponents.h"

namespace {

// Covers the networked unit itself: its attributes, health, ammunition and altar regeneration. A
// component without a Method call can still be named, but this list gives it no method to reach by
// text.
void RegisterUnit(Engine::ComponentRegistry& registry) {
  // The Method calls chain on what Register returns, so they belong to this component, and a new
  // one must go before the closing semicolon. Throughout the file the text equals the member's own
  // name; keep it so, because a caller that goes by text has nothing else to match.
  registry.Register<NetAttributesController>("NetAttributesController")
      .Method("AwakeCharacter", &NetAttributesController::AwakeCharacter)
      .Method("SetLayers", &NetAttributesController::SetLayers)
      .Method("StartHP", &NetAttributesController::StartHP)
      .Method("StartLane", &NetAttributesController::StartLane)
      .Method("SetReadyToSpawn", &NetAttributesController::SetReadyToSpawn)
      .Method("RangedAttack", &NetAttributesController::RangedAttack)
      .Method("ServerShot", &NetAttributesController::ServerShot)
      .Method("RespawnHero", &NetAttributesController::RespawnHero)
      .Method("SetClientDeadTime", &NetAttributesController::SetClientDeadTime)
      .Method("ReturnToAltar", &NetAttributesController::ReturnToAltar)
      .Method("MoveFarAway", &NetAttributesController::MoveFarAway)
      .Method("DeathFX", &NetAttributesController::DeathFX)
      .Method("MinimapAttackedFeedback", &NetAttributesController::MinimapAttackedFeedback)
      .Method("PingToServer", &NetAttributesController::PingToServer)
      .Method("Disconnection", &NetAttributesController::Disconnection)
      .Method("DisableNet", &NetAttributesController::DisableNet)
      .Method("SetLevel", &NetAttributesController::SetLevel)
      .Method("IncreaseLevel", &NetAttributesController::IncreaseLevel)
      .Method("SetCurrentXP", &NetAttributesController::SetCurrentXP)
      .Method("ChangeUI", &NetAttributesController::ChangeUI)
      .Method("RefreshHPLabel", &NetAttributesController::RefreshHPLabel)
      .Method("RefreshXPLabel", &NetAttributesController::RefreshXPLabel)
      .Method("RefreshOrbLabel", &NetAttributesController::RefreshOrbLabel)
      .Method("ActiveHeroRenderer", &NetAttributesController::ActiveHeroRenderer)
      .Method("OnSteeringRequestSucceeded", &NetAttributesController::OnSteeringRequestSucceeded)
      .Method("OnPathRequestSucceeded", &NetAttributesController::OnPathRequestSucceeded);
  // Showing and hiding are listed as a pair, so a caller that goes by text can undo what it did.
  registry.Register<NetHealthManager>("NetHealthManager")
      .Method("ShowHealthBar", &NetHealthManager::ShowHealthBar)
      .Method("HideHealthBar", &NetHealthManager::HideHealthBar);
  registry.Register<NetHealthBar>("NetHealthBar").Method("AwakeHealth", &NetHealthBar::AwakeHealth);
  registry.Register<NetAmmunition>("NetAmmunition").Method("FinishShot", &NetAmmunition::FinishShot);
  registry.Register<NetAltarRegeneration>("NetAltarRegeneration");
}

// Groups the player's input with the state machine wrapper, the owner and proxy components,
// animation and hero information.
void RegisterInputAndRelays(Engine::ComponentRegistry& registry) {
  // UseSkill and UseItem are listed again for NetSkillController. The texts are the same but the
  // member pointers belong to different classes, so changing one entry leaves the other as it was.
  registry.Register<NetInputController>("NetInputController")
      .Method("UpdateAlliesHUD", &NetInputController::UpdateAlliesHUD)
      .Method("UseSkill", &NetInputController::UseSkill)
      .Method("UseItem", &NetInputController::UseItem)
      .Method("IncreaseSkillLevel", &NetInputController::IncreaseSkillLevel)
      .Method("SelectPing", &NetInputController::SelectPing)
      .Method("ShowHeroesPanel", &NetInputController::ShowHeroesPanel);
  // NetEvent is the one method of the wrapper bound to a text here.
  registry.Register<NetFSMWrapper>("NetFSMWrapper").Method("NetEvent", &NetFSMWrapper::NetEvent);
  // From here to the end of the group the components are registered by type and name alone. If one
  // of their methods has to be reached by text, add a Method call to its line first.
  registry.Register<PlayerOwner>("PlayerOwner");
  registry.Register<PlayerProxy>("PlayerProxy");
  registry.Register<PlayerCreator>("PlayerCreator");
  registry.Register<MinionProxy>("MinionProxy");
  registry.Register<NetAnimation>("NetAnimation");
  registry.Register<NetHeroInformation>("NetHeroInformation");
}

// Covers a skill from its controller down to its position, targets, effect and feedback.
void RegisterSkills(Engine::ComponentRegistry& registry) {
  // FailSKill and ResetScriptz are spelled exactly as the members are. Correcting the spelling
  // means changing the member, this text and whatever calls by that text together; the build would
  // only catch the member.
  registry.Register<NetSkill>("NetSkill")
      .Method("StartMe", &NetSkill::StartMe)
      .Method("SetHero", &NetSkill::SetHero)
      .Method("ActivateSkill", &NetSkill::ActivateSkill)
      .Method("FailSKill", &NetSkill::FailSKill)
      .Method("ResetScriptz", &NetSkill::ResetScriptz)
      .Method("SetFinishedSkill", &NetSkill::SetFinishedSkill)
      .Method("HideFeedback", &NetSkill::HideFeedback)
      .Method("SetDidFinishAnticipation", &NetSkill::SetDidFinishAnticipation)
      .Method("ApplyEffectCurrent", &NetSkill::ApplyEffectCurrent)
      .Method("ApplyEffectBuff", &NetSkill::ApplyEffectBuff)
      .Method("ApplyHealthOverTime", &NetSkill::ApplyHealthOverTime)
      .Method("EnablePassive", &NetSkill::EnablePassive)
      .Method("DisablePassive", &NetSkill::DisablePassive)
      .Method("UpgradeItem", &NetSkill::UpgradeItem)
      .Method("StopSound", &NetSkill::StopSound);
  // StartMe is bound for NetSkill, for this controller and for NetInteraction_Chase, each time to
  // that class's own member. A search for the text alone therefore finds three different methods.
  registry.Register<NetSkillController>("NetSkillController")
      .Method("StartMe", &NetSkillController::StartMe)
      .Method("UseSkill", &NetSkillController::UseSkill)
      .Method("UseItem", &NetSkillController::UseItem)
      .Method("LevelUpSkill", &NetSkillController::LevelUpSkill)
      .Method("ResetSkills", &NetSkillController::ResetSkills)
      .Method("CheckDoubleTap", &NetSkillController::CheckDoubleTap)
      .Method("ForceHideCancel", &NetSkillController::ForceHideCancel);
  // StartWave and StopWave are both bound, so a wave started by text can be stopped the same way.
  registry.Register<NetSkillPosition>("NetSkillPosition")
      .Method("SetPositions", &NetSkillPosition::SetPositions)
      .Method("StartWave", &NetSkillPosition::StartWave)
      .Method("StopWave", &NetSkillPosition::StopWave);
  registry.Register<NetSkillTargets>("NetSkillTargets");
  registry.Register<NetSkillEffect>("NetSkillEffect");
  // The four stages of the feedback, start, update, activate and deactivate, are bound separately,
  // so that each can be called by text on its own.
  registry.Register<NetSkillFeedback>("NetSkillFeedback")
      .Method("StartFeedback", &NetSkillFeedback::StartFeedback)
      .Method("UpdateFeedback", &NetSkillFeedback::UpdateFeedback)
      .Method("ActivateFeedback", &NetSkillFeedback::ActivateFeedback)
      .Method("DeactivateFeedback", &NetSkillFeedback::DeactivateFeedback);
}

// What the units, input and skills call of the networked match around them.
void RegisterMatchPieces(Engine::ComponentRegistry& registry) {
  // The casts each name one exact signature: ShowMessage taking a std::string by value and
  // HideMessage taking a bool. Where a member is overloaded, its bare address does not say which
  // version is meant, and the cast settles it. If either signature changes, the cast must change
  // with it or the build fails.
  registry.Register<NetSceneInitializer>("NetSceneInitializer")
      .Method("ShowMessage", static_cast<void (NetSceneInitializer::*)(std::string)>(&NetSceneInitializer::ShowMessage))
      .Method("HideMessage", static_cast<void (NetSceneInitializer::*)(bool)>(&NetSceneInitializer::HideMessage));
  // Both outcomes of a navigation request are bound, success and failure, so either can be
  // reported by text. Dropping one would leave that outcome with no method to reach.
  registry.Register<NetInteraction_Chase>("NetInteraction_Chase")
      .Method("StartMe", &NetInteraction_Chase::StartMe)
      .Method("ClearChaseTarget", &NetInteraction_Chase::ClearChaseTarget)
      .Method("OnNavigationRequestSucceeded", &NetInteraction_Chase::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &NetInteraction_Chase::OnNavigationRequestFailed);
  // The rest of this group needs no method texts, from the smoothed body and lane waypoints to the
  // store and its item template.
  registry.Register<NetSmoothRigidbody>("NetSmoothRigidbody");
  registry.Register<NetLaneWaypointController>("NetLaneWaypointController");
  registry.Register<NetAIStats>("NetAIStats");
  registry.Register<PostMatchMP>("PostMatchMP");
  registry.Register<PingManager>("PingManager");
  registry.Register<MultiPlayerStoreManager>("MultiPlayerStoreManager");
  registry.Register<ItemTemplateInGame_MP>("ItemTemplateInGame_MP");
}

}  // namespace

// Across the four local groups each component is registered once, so when moving a line to another
// group, take it out of the old one.
void RegisterNetworkComponents(Engine::ComponentRegistry& registry) {
  RegisterUnit(registry);
  RegisterInputAndRelays(registry);
  RegisterSkills(registry);
  RegisterMatchPieces(registry);
  // The last three calls add their own lists to the same registry; look there for a networked
  // component that none of the groups above names.
  RegisterNetMatchComponents(registry);
  RegisterNetLobbyScreensComponents(registry);
  RegisterNetworkSkillsComponents(registry);
}
