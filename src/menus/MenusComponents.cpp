#include "menus/MenusComponents.h"

#include "flow/FlowHooks.h"
#include "menus/ArenaPVPManager.h"

#include "menus/NGArenaCard.h"
#include "menus/NGArenaPVPRankingRewardItem.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMainMenu.h"
#include "menus/NGMapBased.h"
#include "menus/NGMapBasedStageIcon.h"
#include "menus/NGMapPathLine.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/PopUpManager.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UIWidget.h"

void RegisterMenusComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SetUpMatch>("SetUpMatch")
      .Method("UpdateGold", &SetUpMatch::UpdateGold)
      .Method("CheckBackToMapScreen", &SetUpMatch::CheckBackToMapScreen)
      .Method("StartMusic", &SetUpMatch::StartMusic)
      .Method("OnCampaining", &SetUpMatch::OnCampaining)
      .Method("OnArena", &SetUpMatch::OnArena)
      .Method("OnArenaPVPClick", &SetUpMatch::OnArenaPVPClick)
      .Method("OnPlayNow", &SetUpMatch::OnPlayNow)
      .Method("OnEvents", &SetUpMatch::OnEvents)
      .Method("OnEventsMatch", &SetUpMatch::OnEventsMatch)
      .Method("OnTutorial", &SetUpMatch::OnTutorial)
      .Method("OnSkillzMP", &SetUpMatch::OnSkillzMP)
      .Method("Next", &SetUpMatch::Next)
      .Method("Back", &SetUpMatch::Back)
      .Method("Quit", &SetUpMatch::Quit)
      .Method("ShowBanner", &SetUpMatch::ShowBanner)
      .Method("ChangeToPanelMaps", &SetUpMatch::ChangeToPanelMaps)
      .Method("ChangeToPanelHeroes", &SetUpMatch::ChangeToPanelHeroes)
      .Method("ChangeToPanelItems", &SetUpMatch::ChangeToPanelItems)
      .Method("ChangeToPanelArenaPVP", &SetUpMatch::ChangeToPanelArenaPVP)
      .Method("ChangeToPanelVersus", &SetUpMatch::ChangeToPanelVersus)
      .Method("HideAllWidgetPanels", &SetUpMatch::HideAllWidgetPanels)
      .Method("NotEnoughGoldPopUp", &SetUpMatch::NotEnoughGoldPopUp)
      .Method("NotEnoughCrystalsPopUp", &SetUpMatch::NotEnoughCrystalsPopUp)
      .Method("RewardedVideo", &SetUpMatch::RewardedVideo)
      .Method("PlayClickSound", &SetUpMatch::PlayClickSound)
      .Method("PlayBackSound", &SetUpMatch::PlayBackSound);
  registry.Register<NGSetupMatch>("NGSetupMatch")
      .Method("BadgeChest", &NGSetupMatch::BadgeChest)
      .Method("DailyRewards", &NGSetupMatch::DailyRewards)
      .Method("FreeChestVideo", &NGSetupMatch::FreeChestVideo)
      .Method("RewardedVideo", &NGSetupMatch::RewardedVideo);
  registry.Register<NGMainMenu>("NGMainMenu");
  registry.Register<NGMenuTabItem>("NGMenuTabItem").Method("OnTabClick", &NGMenuTabItem::OnTabClick);
  registry.Register<NGArenaSelectionUI>("NGArenaSelectionUI").Method("CloseDetails", &NGArenaSelectionUI::CloseDetails);
  registry.Register<NGArenaCard>("NGArenaCard")
      .Method("OnButtonClick", &NGArenaCard::OnButtonClick)
      .Method("ShowInfo", &NGArenaCard::ShowInfo);
  registry.Register<ArenaPVP::NGArenaPVPUI>("ArenaPVP.NGArenaPVPUI")
      .Method("RefreshEnemiesWidget", &ArenaPVP::NGArenaPVPUI::RefreshEnemiesWidget)
      .Method("CheckUpdates", &ArenaPVP::NGArenaPVPUI::CheckUpdates)
      .Method("AskMoreTriesPopup", &ArenaPVP::NGArenaPVPUI::AskMoreTriesPopup)
      .Method("PurhcaseMoreTries", &ArenaPVP::NGArenaPVPUI::PurhcaseMoreTries)
      .Method("ShowRewardPopup", &ArenaPVP::NGArenaPVPUI::ShowRewardPopup)
      .Method("ShowRankUpdate", &ArenaPVP::NGArenaPVPUI::ShowRankUpdate)
      .Method("ShowRules", &ArenaPVP::NGArenaPVPUI::ShowRules);
  registry.Register<ArenaPVP::NGArenaPVPRankingRewardItem>("ArenaPVP.NGArenaPVPRankingRewardItem");
  registry.Register<NGMapBased>("NGMapBased");
  registry.Register<NGMapBasedStageIcon>("NGMapBasedStageIcon");
  registry.Register<NGMapPathLine, Engine::UIWidget>("NGMapPathLine");
  registry.Register<Options>("Options")
      .Method("Quit", &Options::Quit)
      .Method("ShowOptions", &Options::ShowOptions)
      .Method("BackToMainMenu", &Options::BackToMainMenu)
      .Method("ShowStoreTab", &Options::ShowStoreTab)
      .Method("ShowStore", &Options::ShowStore)
      .Method("SignInPlay", &Options::SignInPlay)
      .Method("SignOutPlay", &Options::SignOutPlay)
      .Method("GetAchievements", &Options::GetAchievements)
      .Method("GetLeaderBoards", &Options::GetLeaderBoards);
  registry.Register<PopUpManager>("PopUpManager")
      .Method("ShowMessage", &PopUpManager::ShowMessage)
      .Method("Dismiss", &PopUpManager::Dismiss);
}

void InstallMenusServices() {
  FlowHooks::Install(ArenaLadderServices{&ArenaPVPManager::OnMatchFinish});
  FlowHooks::Install(PopupMessageServices{&PopUpManager::ShowSceneMessage});
}
