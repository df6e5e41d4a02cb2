/*
 * Binds the economy components, and those of their methods that can be called by name, to text
 * names in the component registry. One function does it all in a single pass: loot data first,
 * then a Register call per type with its Method calls chained on. The method pointers are checked
 * when compiling, but the strings are not, so a C++ rename must leave the string as it is or
 * change it wherever that name is used.
 */
#include "economy/EconomyComponents.h"
#include "economy/IAPItemInformation.h"
#include "economy/IAPItemTemplate.h"
#include "economy/NGIAPCard.h"

#include "economy/AdsToBuffs.h"
#include "economy/ChestUI.h"
#include "economy/FreeHeroCardChest.h"
#include "economy/LootData.h"
#include "economy/NGBadge.h"
#include "economy/NGDailyRewardItem.h"
#include "economy/NGDailyRewardPopup.h"
#include "economy/NGEventPopup.h"
#include "economy/NGEvents.h"
#include "economy/NGEventsTabItem.h"
#include "economy/NGEventsTabPanel.h"
#include "economy/NGChest.h"
#include "economy/NGFreeChest.h"
#include "economy/NGHeroItem.h"
#include "economy/NGShopCard.h"
#include "economy/NGStore.h"
#include "economy/NGStoreChestTabPanel.h"
#include "economy/NGStoreCrystalsTabPanel.h"
#include "economy/NGStoreHeroesTabPanel.h"
#include "economy/NGStoreItem.h"
#include "economy/NGStoreTabItem.h"
#include "economy/NGStoreTabPanel.h"
#include "economy/StartEventMatch.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterEconomyComponents(Engine::ComponentRegistry& registry) {
  // Runs ahead of the registrations, so the loot data is in place before the first component type
  // is known to the registry.
  Loot::RegisterLootData();
  // The slot actions UnlockChestCur, UnlockChestNow and RewardedVideo are reachable by name.
  // OnTimerUpdate, OnRewardedWatched and SkipChest are not listed, so a lookup by name does not
  // find them and they need a direct call or subscription.
  registry.Register<ChestUI>("ChestUI")
      .Method("ChestSlot1", &ChestUI::ChestSlot1)
      .Method("ChestSlot2", &ChestUI::ChestSlot2)
      .Method("ChestSlot3", &ChestUI::ChestSlot3)
      .Method("ChestSlotVideo1", &ChestUI::ChestSlotVideo1)
      .Method("ChestSlotVideo2", &ChestUI::ChestSlotVideo2)
      .Method("ChestSlotVideo3", &ChestUI::ChestSlotVideo3)
      .Method("RewardedVideo", &ChestUI::RewardedVideo)
      .Method("UnlockChestCur", &ChestUI::UnlockChestCur)
      .Method("UnlockChestNow", &ChestUI::UnlockChestNow)
      .Method("HideButton", &ChestUI::HideButton)
      .Method("NextReward", &ChestUI::NextReward)
      .Method("ShowDropRateInfo", &ChestUI::ShowDropRateInfo)
      .Method("ShowGoldenChest", &ChestUI::ShowGoldenChest)
      .Method("ShowRewardedVideoCard", &ChestUI::ShowRewardedVideoCard)
      .Method("OnRewardTweenEnd", &ChestUI::OnRewardTweenEnd)
      .Method("OnNewChestTweenEnd", &ChestUI::OnNewChestTweenEnd)
      .Method("CloseNewChest", &ChestUI::CloseNewChest)
      .Method("ShowNewBadges", &ChestUI::ShowNewBadges)
      .Method("TickTimers", &ChestUI::TickTimers);
  // The tween's end is reported by name, so a misspelt string here would still compile while the
  // callback was never found.
  registry.Register<NGChest>("NGChest").Method("OnTweenEnd", &NGChest::OnTweenEnd);
  registry.Register<NGBadge>("NGBadge").Method("OnComplete", &NGBadge::OnComplete);
  // TickTimer is also registered for FreeHeroCardChest. The two do not clash, because method names
  // belong to the type they are chained to.
  registry.Register<NGFreeChest>("NGFreeChest")
      .Method("TickTimer", &NGFreeChest::TickTimer)
      .Method("WatchVideo", &NGFreeChest::WatchVideo);
  registry.Register<FreeHeroCardChest>("FreeHeroCardChest")
      .Method("TickTimer", &FreeHeroCardChest::TickTimer)
      .Method("FreeHeroCard", &FreeHeroCardChest::FreeHeroCard);
  registry.Register<NGStore>("NGStore")
      .Method("ShowTab", &NGStore::ShowTab)
      .Method("BackFromStore", &NGStore::BackFromStore);
  // No "OnClick" by name: the tab's button already calls it, and a touch notifies both.
  registry.Register<NGStoreTabItem>("NGStoreTabItem");
  // Registered without methods: the type is known by name, but nothing on it is offered to a call
  // by name.
  registry.Register<NGStoreTabPanel>("NGStoreTabPanel");
  registry.Register<NGStoreCrystalsTabPanel>("NGStoreCrystalsTabPanel")
      .Method("RepositionScroll", &NGStoreCrystalsTabPanel::RepositionScroll);
  // The single and the tenfold purchase are separate methods, so each button needs its own name.
  registry.Register<NGStoreChestTabPanel>("NGStoreChestTabPanel")
      .Method("Purchase", &NGStoreChestTabPanel::Purchase)
      .Method("Purchase10", &NGStoreChestTabPanel::Purchase10)
      .Method("ShowDropRateInfo", &NGStoreChestTabPanel::ShowDropRateInfo);
  registry.Register<NGStoreItem>("NGStoreItem").Method("Convert", &NGStoreItem::Convert);
  registry.Register<IAPItemInformation>("IAPItemInformation");
  // The A and B conversions and the two currency updates are registered in pairs, each under its
  // own name. Dropping one would leave half of the item without its callback.
  registry.Register<IAPItemTemplate>("IAPItemTemplate")
      .Method("ConvertA", &IAPItemTemplate::ConvertA)
      .Method("ConvertB", &IAPItemTemplate::ConvertB)
      .Method("OnCurrencyUpdate1", &IAPItemTemplate::OnCurrencyUpdate1)
      .Method("OnCurrencyUpdate2", &IAPItemTemplate::OnCurrencyUpdate2)
      .Method("TJShowOfferWall", &IAPItemTemplate::TJShowOfferWall);
  // Uses the unnumbered names Convert and OnCurrencyUpdate, so the names of IAPItemTemplate do not
  // work on this type.
  registry.Register<NGIAPCard>("NGIAPCard")
      .Method("OnCurrencyUpdate", &NGIAPCard::OnCurrencyUpdate)
      .Method("OnButtonClick", &NGIAPCard::OnButtonClick)
      .Method("Convert", &NGIAPCard::Convert);
  registry.Register<NGStoreHeroesTabPanel>("NGStoreHeroesTabPanel")
      .Method("RepositionScroll", &NGStoreHeroesTabPanel::RepositionScroll);
  registry.Register<NGHeroItem>("NGHeroItem").Method("Purchase", &NGHeroItem::Purchase);
  registry.Register<NGShopCard>("NGShopCard").Method("OnButtonClick", &NGShopCard::OnButtonClick);
  // Claim and Refresh belong to the popup; the reward items it is registered beside offer no
  // method by name.
  registry.Register<NGDailyRewardPopup>("NGDailyRewardPopup")
      .Method("Claim", &NGDailyRewardPopup::Claim)
      .Method("Refresh", &NGDailyRewardPopup::Refresh);
  registry.Register<NGDailyRewardItem>("NGDailyRewardItem");
  registry.Register<NGEvents>("NGEvents").Method("BackFromEvents", &NGEvents::BackFromEvents);
  registry.Register<NGEventsTabPanel>("NGEventsTabPanel");
  // No "OnClick" by name, as for the store's tabs.
  registry.Register<NGEventsTabItem>("NGEventsTabItem");
  // The index is part of each name, so a further skill needs its own method and its own entry
  // here.
  registry.Register<NGEventPopup>("NGEventPopup")
      .Method("HideOfferDetails", &NGEventPopup::HideOfferDetails)
      .Method("ToggleSkillDetails0", &NGEventPopup::ToggleSkillDetails0)
      .Method("ToggleSkillDetails1", &NGEventPopup::ToggleSkillDetails1)
      .Method("ToggleSkillDetails2", &NGEventPopup::ToggleSkillDetails2)
      .Method("ToggleSkillDetails3", &NGEventPopup::ToggleSkillDetails3);
  registry.Register<StartEventMatch>("StartEventMatch").Method("OnClickEventMatch", &StartEventMatch::OnClickEventMatch);
  // Each buff has its own entry, so a new one must be added here before it can be called by name.
  registry.Register<AdsToBuffs>("AdsToBuffs")
      .Method("AttackBuff", &AdsToBuffs::AttackBuff)
      .Method("SpeedBuff", &AdsToBuffs::SpeedBuff);
}
