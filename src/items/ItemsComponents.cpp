/*
 * Ties each item and store component type to a string name and lists the methods that can be
 * called on it by name, which is how delayed calls, tween callbacks and messages reach them.
 * RegisterItemsComponents is the entry point; it registers the manager and the item base itself
 * and leaves the rest to three grouped functions. Small templates hold the method lists that
 * several scripts share, and return a builder where callers need to add their own. A method
 * renamed in a class must keep its string here in step with every caller that uses the name.
 */
#include "items/ItemsComponents.h"

#include "items/InGameItemStoreButton.h"
#include "items/InGameStoreManager.h"
#include "items/ItemAreaBuff.h"
#include "items/ItemAreaBuffAndHealthOverTime.h"
#include "items/ItemAreaHealthOverTime.h"
#include "items/ItemBlackHole.h"
#include "items/ItemConcussionBomb.h"
#include "items/ItemConcussionBombHeroBuff.h"
#include "items/ItemEarthquake.h"
#include "items/ItemEntangle.h"
#include "items/ItemHealth.h"
#include "items/ItemHealthAndBuff.h"
#include "items/ItemHealthOverTime.h"
#include "items/ItemHealthOverTimeHeroBuffPassive.h"
#include "items/ItemHeroBuff.h"
#include "items/ItemHeroBuffPassive.h"
#include "items/ItemInformationInGame.h"
#include "items/ItemInformationPopUpSingle.h"
#include "items/ItemManager.h"
#include "items/ItemScript.h"
#include "items/ItemTemplateInGame.h"
#include "items/ItemTeleport.h"
#include "items/ItemTeleportHeroBuffPassive.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace {
// The named methods of an active item script.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterActive(Engine::ComponentRegistry& registry, const char* name) {
  // The member pointers are resolved at compile time, so a script without ActivateSkill or
  // ResetScript fails to build instead of failing when called. The strings get no such check.
  auto builder = registry.Register<Script, ItemScript>(name);
  builder.Method("ActivateSkill", &Script::ActivateSkill).Method("ResetScript", &Script::ResetScript);
  return builder;
}

// The counterpart for scripts that work while held: they are started and then switched on and off
// per hero. It adds neither ActivateSkill nor ResetScript, so a script that also has an active use
// needs the other helper.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterPassive(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = registry.Register<Script, ItemScript>(name);
  builder.Method("StartMe", &Script::StartMe)
      .Method("ActivatePassive", &Script::ActivatePassive)
      .Method("DeactivatePassive", &Script::DeactivatePassive);
  return builder;
}

// These scripts share the two-step shape of SkillPass1 and SkillPass2, except for the two
// passives, which have no timed steps in their lists.
void RegisterHealsAndBuffs(Engine::ComponentRegistry& registry) {
  RegisterActive<ItemHealth>(registry, "ItemHealth")
      .Method("SkillPass1", &ItemHealth::SkillPass1)
      .Method("SkillPass2", &ItemHealth::SkillPass2);
  RegisterActive<ItemHealthAndBuff>(registry, "ItemHealthAndBuff")
      .Method("SkillPass1", &ItemHealthAndBuff::SkillPass1)
      .Method("SkillPass2", &ItemHealthAndBuff::SkillPass2);
  RegisterActive<ItemHealthOverTime>(registry, "ItemHealthOverTime")
      .Method("SkillPass1", &ItemHealthOverTime::SkillPass1)
      .Method("SkillPass2", &ItemHealthOverTime::SkillPass2);
  RegisterActive<ItemHeroBuff>(registry, "ItemHeroBuff")
      .Method("SkillPass1", &ItemHeroBuff::SkillPass1)
      .Method("SkillPass2", &ItemHeroBuff::SkillPass2);
  RegisterPassive<ItemHeroBuffPassive>(registry, "ItemHeroBuffPassive");
  // Adds ApplyEffectCurrent to the common passive methods, so that it too can be called by name.
  RegisterPassive<ItemHealthOverTimeHeroBuffPassive>(registry, "ItemHealthOverTimeHeroBuffPassive")
      .Method("ApplyEffectCurrent", &ItemHealthOverTimeHeroBuffPassive::ApplyEffectCurrent);
}
// Area scripts add SetTarget and UnsetTarget to the timed steps. It returns nothing, so a script
// that needs further methods cannot be extended at the call and has to chain from RegisterActive
// instead.
template <typename Script>
void RegisterArea(Engine::ComponentRegistry& registry, const char* name) {
  RegisterActive<Script>(registry, name)
      .Method("SkillPass1", &Script::SkillPass1)
      .Method("SkillPass2", &Script::SkillPass2)
      .Method("SetTarget", &Script::SetTarget)
      .Method("UnsetTarget", &Script::UnsetTarget);
}

// The last two names must equal ItemTeleport's UPDATE_POSITION and COMPLETE_TELEPORT constants,
// which it hands to the tween. If they differed, the hero would not be moved along the glide or
// made visible again on arrival.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterTeleport(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = RegisterActive<Script>(registry, name);
  builder.Method("SkillPass1", &Script::SkillPass1)
      .Method("UpdatePosition", &Script::UpdatePosition)
      .Method("CompleteTeleport", &Script::CompleteTeleport);
  return builder;
}

// Returns the builder because one of the two bombs registered through it also has passive methods
// to add.
template <typename Script>
Engine::ComponentRegistry::Builder<Script> RegisterBomb(Engine::ComponentRegistry& registry, const char* name) {
  auto builder = RegisterActive<Script>(registry, name);
  builder.Method("SkillPass1", &Script::SkillPass1).Method("SkillPass2", &Script::SkillPass2);
  return builder;
}

// Registers the store's screens and buttons. Unlike the item scripts, these types are registered
// without ItemScript as a second type.
void RegisterStore(Engine::ComponentRegistry& registry) {
  // UpdateCash has to stay in this list: the currency callback set up in InstallItemsServices
  // sends it by name to the store object.
  registry.Register<InGameStoreManager>("InGameStoreManager")
      .Method("StartStore", &InGameStoreManager::StartStore)
      .Method("OpenStore", &InGameStoreManager::OpenStore)
      .Method("CloseStore", &InGameStoreManager::CloseStore)
      .Method("RefreshItemList", &InGameStoreManager::RefreshItemList)
      .Method("UpdateCash", &InGameStoreManager::UpdateCash)
      .Method("UpdateStoreSlots", &InGameStoreManager::UpdateStoreSlots)
      .Method("UpdateItemSlots", &InGameStoreManager::UpdateItemSlots)
      .Method("UpdateButtons", &InGameStoreManager::UpdateButtons)
      .Method("OnSelectItemSlot", &InGameStoreManager::OnSelectItemSlot)
      .Method("NotEnoughGoldPopUp", &InGameStoreManager::NotEnoughGoldPopUp)
      .Method("NotEnoughCrystalsPopUp", &InGameStoreManager::NotEnoughCrystalsPopUp)
      .Method("PlayClickSound", &InGameStoreManager::PlayClickSound)
      .Method("PlayBackSound", &InGameStoreManager::PlayBackSound);
  registry.Register<ItemInformationInGame>("ItemInformationInGame")
      .Method("StartInGameItems", &ItemInformationInGame::StartInGameItems)
      .Method("UpdateButtons", &ItemInformationInGame::UpdateButtons);
  // Only the methods without parameters that a button or another component can trigger are listed.
  // Purchase, Charge and Place stay internal and are reached through BuyProduct.
  registry.Register<ItemTemplateInGame>("ItemTemplateInGame")
      .Method("UpdateButton", &ItemTemplateInGame::UpdateButton)
      .Method("BuyProduct", &ItemTemplateInGame::BuyProduct)
      .Method("ShowInfo", &ItemTemplateInGame::ShowInfo);
  registry.Register<InGameItemStoreButton>("InGameItemStoreButton")
      .Method("UpdateButton", &InGameItemStoreButton::UpdateButton)
      .Method("ButtonPress", &InGameItemStoreButton::ButtonPress);
  registry.Register<ItemInformationPopUpSingle>("ItemInformationPopUpSingle")
      .Method("Show", &ItemInformationPopUpSingle::Show)
      .Method("Hide", &ItemInformationPopUpSingle::Hide)
      .Method("BuyUpgrade", &ItemInformationPopUpSingle::BuyUpgrade);
}

// Covers scripts that act on an area, move the hero or strike around a point. Those whose methods
// fit no shared template are written out after the others, starting from RegisterActive.
void RegisterMovesAndBlasts(Engine::ComponentRegistry& registry) {
  RegisterArea<ItemAreaHealthOverTime>(registry, "ItemAreaHealthOverTime");
  RegisterArea<ItemAreaBuffAndHealthOverTime>(registry, "ItemAreaBuffAndHealthOverTime");
  RegisterArea<ItemAreaBuff>(registry, "ItemAreaBuff");
  RegisterTeleport<ItemTeleport>(registry, "ItemTeleport");
  // This type is both active and passive. Its passive methods are chained by hand, because calling
  // RegisterPassive as well would register the same type a second time.
  RegisterTeleport<ItemTeleportHeroBuffPassive>(registry, "ItemTeleportHeroBuffPassive")
      .Method("StartMe", &ItemTeleportHeroBuffPassive::StartMe)
      .Method("ActivatePassive", &ItemTeleportHeroBuffPassive::ActivatePassive)
      .Method("DeactivatePassive", &ItemTeleportHeroBuffPassive::DeactivatePassive);
  RegisterBomb<ItemConcussionBomb>(registry, "ItemConcussionBomb");
  // Combines the active and passive lists in the same way as the teleport above.
  RegisterBomb<ItemConcussionBombHeroBuff>(registry, "ItemConcussionBombHeroBuff")
      .Method("StartMe", &ItemConcussionBombHeroBuff::StartMe)
      .Method("ActivatePassive", &ItemConcussionBombHeroBuff::ActivatePassive)
      .Method("DeactivatePassive", &ItemConcussionBombHeroBuff::DeactivatePassive);
  // Has a third timed step and a ShakePosition method, so it extends the active list directly.
  RegisterActive<ItemEarthquake>(registry, "ItemEarthquake")
      .Method("SkillPass1", &ItemEarthquake::SkillPass1)
      .Method("SkillPass2", &ItemEarthquake::SkillPass2)
      .Method("SkillPass3", &ItemEarthquake::SkillPass3)
      .Method("ShakePosition", &ItemEarthquake::ShakePosition);
  // Differs from the area list in having neither SkillPass2 nor UnsetTarget, so RegisterArea would
  // not compile for it unless the class had both.
  RegisterActive<ItemEntangle>(registry, "ItemEntangle")
      .Method("SkillPass1", &ItemEntangle::SkillPass1)
      .Method("SetTarget", &ItemEntangle::SetTarget);
  // Takes and releases targets like the area scripts, but lists ApplyEffect in place of a second
  // pass.
  RegisterActive<ItemBlackHole>(registry, "ItemBlackHole")
      .Method("SkillPass1", &ItemBlackHole::SkillPass1)
      .Method("ApplyEffect", &ItemBlackHole::ApplyEffect)
      .Method("SetTarget", &ItemBlackHole::SetTarget)
      .Method("UnsetTarget", &ItemBlackHole::UnsetTarget);
}
}  // namespace

void RegisterItemsComponents(Engine::ComponentRegistry& registry) {
  // FailedItem and CheckDeadHeros are also called directly by the callbacks in
  // InstallItemsServices. UseItem and the two calls that switch all passives are reached only that
  // way in this code, so they are not listed.
  registry.Register<ItemManager>("ItemManager")
      .Method("AwakeMe", &ItemManager::AwakeMe)
      .Method("Initialize", &ItemManager::Initialize)
      .Method("StartMe", &ItemManager::StartMe)
      .Method("SetTutorial", &ItemManager::SetTutorial)
      .Method("FailedItem", &ItemManager::FailedItem)
      .Method("CheckDeadHeros", &ItemManager::CheckDeadHeros)
      .Method("EnableItemUsage", &ItemManager::EnableItemUsage)
      .Method("ShowSlots", &ItemManager::ShowSlots)
      .Method("UpdateShowItemSlots", &ItemManager::UpdateShowItemSlots)
      .Method("UpdateItemSlots", &ItemManager::UpdateItemSlots)
      .Method("OnSlotClicked", &ItemManager::OnSlotClicked);
  // SetUserHero is virtual, so calling it through this pointer still runs an override such as
  // ItemTeleport's, which also stores the hero's transform.
  registry.Register<ItemScript>("ItemScript")
      .Method("SetUserTeam", &ItemScript::SetUserTeam)
      .Method("SetUserHero", &ItemScript::SetUserHero)
      .Method("UpdateValue", &ItemScript::UpdateValue);
  RegisterHealsAndBuffs(registry);
  RegisterMovesAndBlasts(registry);
  RegisterStore(registry);
}
