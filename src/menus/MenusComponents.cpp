/*
 * Ties text names to the menus' component types and to the methods that may be called on them by
 * name. Every registration goes into the one registry passed in: the current screens first, then
 * the older sprite controls through a helper private to this file. A method left off a chain can
 * still be called from C++, but it has no name in the registry. A type without a chain is
 * registered by its type name alone. The last function hands menu functions to other parts of the
 * game through hooks, and keeps the configured language in step with the language loader.
 */
#include "menus/MenusComponents.h"

#include "config/Constants.h"
#include "flow/FlowHooks.h"
#include "localization/LanguageLoader.h"
#include "menus/ArenaPVPManager.h"
#include "menus/BackgroundResize.h"
#include "menus/DeviceVariants.h"
#include "menus/GUIButtonState.h"
#include "menus/GUIPopUpButton.h"
#include "menus/GradualTextUpdate.h"
#include "menus/HeroStatsPopUp.h"
#include "menus/ItemTemplate.h"
#include "menus/MapSelectionTemplate.h"
#include "menus/OlderHeroCard.h"
#include "menus/SpriteButtonParameters.h"
#include "menus/FeedbackPopup.h"

#include "menus/NGArenaCard.h"
#include "menus/NGArenaPVPRankingRewardItem.h"
#include "menus/NGArenaPVPUI.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMainMenu.h"
#include "menus/NGMapBased.h"
#include "menus/NGMapBasedStageIcon.h"
#include "menus/NGMapPathLine.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGOptions.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/PauseCharacterStats.h"
#include "menus/PopUpFrame.h"
#include "menus/PopUpManager.h"
#include "menus/SimpleBox.h"
#include "menus/UIPopupExtraParameters.h"
#include "menus/URLOpener.h"
#include "menus/SetUpMatch.h"
#include "menus/ToggleArenaPVPMenu.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UIWidget.h"

namespace {
// Declared ahead of its body because RegisterMenusComponents calls it first. Both blocks belong to
// the same unnamed namespace of this file, so the declaration and the later definition are one
// function with no linkage outside it.
void RegisterOlderSpriteControls(Engine::ComponentRegistry& registry);
}  // namespace

// Each Register call names a type, and the Method calls chained to it add names for that type
// alone. The string and the member pointer are separate: renaming a C++ method forces a change to
// the pointer, but the compiler says nothing about the string. Keep the old string when renaming,
// or whatever refers to the method by that name will no longer match.
void RegisterMenusComponents(Engine::ComponentRegistry& registry) {
  // Several of these methods are also called directly by the services in MenusRegistration.cpp,
  // among them UpdateGold, Next, OnArenaPVPClick and PlayClickSound. Those calls do not go through
  // the registry, so removing a name here affects only callers that use the name.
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
  // RewardedVideo is also a name on SetUpMatch. The two do not clash, because each name is added
  // to the chain of its own type and points to that type's method.
  registry.Register<NGSetupMatch>("NGSetupMatch")
      .Method("BadgeChest", &NGSetupMatch::BadgeChest)
      .Method("DailyRewards", &NGSetupMatch::DailyRewards)
      .Method("FreeChestVideo", &NGSetupMatch::FreeChestVideo)
      .Method("RewardedVideo", &NGSetupMatch::RewardedVideo);
  // No method is named for this type, so nothing can call into it by name through this
  // registration. Add a Method call here when a button or message has to reach one.
  registry.Register<NGMainMenu>("NGMainMenu");
  registry.Register<NGMenuTabItem>("NGMenuTabItem").Method("OnTabClick", &NGMenuTabItem::OnTabClick);
  registry.Register<NGArenaSelectionUI>("NGArenaSelectionUI").Method("CloseDetails", &NGArenaSelectionUI::CloseDetails);
  registry.Register<NGArenaCard>("NGArenaCard")
      .Method("OnButtonClick", &NGArenaCard::OnButtonClick)
      .Method("ShowInfo", &NGArenaCard::ShowInfo);
  // The registered name carries the namespace with a dot, "ArenaPVP.NGArenaPVPUI", where C++
  // writes two colons. The string is matched as text, so the prefix is part of the name.
  // PurhcaseMoreTries is spelled the same way in the string and in the method; changing the
  // spelling in the string alone would change the name that callers must use.
  registry.Register<ArenaPVP::NGArenaPVPUI>("ArenaPVP.NGArenaPVPUI")
      .Method("RefreshEnemiesWidget", &ArenaPVP::NGArenaPVPUI::RefreshEnemiesWidget)
      .Method("CheckUpdates", &ArenaPVP::NGArenaPVPUI::CheckUpdates)
      .Method("AskMoreTriesPopup", &ArenaPVP::NGArenaPVPUI::AskMoreTriesPopup)
      .Method("PurhcaseMoreTries", &ArenaPVP::NGArenaPVPUI::PurhcaseMoreTries)
      .Method("ShowRewardPopup", &ArenaPVP::NGArenaPVPUI::ShowRewardPopup)
      .Method("ShowRankUpdate", &ArenaPVP::NGArenaPVPUI::ShowRankUpdate)
      .Method("ShowRules", &ArenaPVP::NGArenaPVPUI::ShowRules);
  // Takes the same dotted prefix as the arena screen above, since the type lives in the same C++
  // namespace.
  registry.Register<ArenaPVP::NGArenaPVPRankingRewardItem>("ArenaPVP.NGArenaPVPRankingRewardItem");
  registry.Register<ToggleArenaPVPMenu>("ToggleArenaPVPMenu").Method("UnlockArenaPVP", &ToggleArenaPVPMenu::UnlockArenaPVP);
  registry.Register<NGMapBased>("NGMapBased");
  registry.Register<NGMapBasedStageIcon>("NGMapBasedStageIcon");
  // Engine::UIWidget is given as a second type argument here, while the other registrations in
  // this file pass only their own type. Keep it when editing the line, as the registry is told of
  // the widget type nowhere else for this component.
  registry.Register<NGMapPathLine, Engine::UIWidget>("NGMapPathLine");
  // The match services find this component by type on the object named "Pause" and call Pause,
  // HideHUD and ShowHUD on it directly; the store's way out calls BackFromStore in the same
  // manner. Those four are therefore reached both by name and from C++, so a change to their
  // signatures has to suit both kinds of caller.
  registry.Register<Options>("Options")
      .Method("SetMusic", &Options::SetMusic)
      .Method("SetSoundFx", &Options::SetSoundFx)
      .Method("SetJoystick", &Options::SetJoystick)
      .Method("SetNotification", &Options::SetNotification)
      .Method("Pause", &Options::Pause)
      .Method("Resume", &Options::Resume)
      .Method("HideHUD", &Options::HideHUD)
      .Method("ShowHUD", &Options::ShowHUD)
      .Method("ShowHUD_Network", &Options::ShowHUD_Network)
      .Method("ShowGameStats", &Options::ShowGameStats)
      .Method("ShowCharacterStats", &Options::ShowCharacterStats)
      .Method("AskToMainMenu", &Options::AskToMainMenu)
      .Method("CallMainMenu", &Options::CallMainMenu)
      .Method("Dismiss", &Options::Dismiss)
      .Method("Quit", &Options::Quit)
      .Method("QuitConfirm", &Options::QuitConfirm)
      .Method("ShowOptions", &Options::ShowOptions)
      .Method("BackToMainMenu", &Options::BackToMainMenu)
      .Method("ShowStoreTab", &Options::ShowStoreTab)
      .Method("ShowStore", &Options::ShowStore)
      .Method("BackFromStore", &Options::BackFromStore)
      .Method("UpdateGold", &Options::UpdateGold)
      .Method("CheckAutoDateTime", &Options::CheckAutoDateTime)
      .Method("ShowSynergyWheelPopup", &Options::ShowSynergyWheelPopup)
      .Method("HideSynergyWheelPopup", &Options::HideSynergyWheelPopup)
      .Method("SignInPlay", &Options::SignInPlay)
      .Method("SignOutPlay", &Options::SignOutPlay)
      .Method("GetAchievements", &Options::GetAchievements)
      .Method("GetLeaderBoards", &Options::GetLeaderBoards)
      .Method("MoreGames", &Options::MoreGames)
      .Method("Twitter", &Options::Twitter)
      .Method("Facebook", &Options::Facebook)
      .Method("Email", &Options::Email)
      .Method("ChangeQuality", &Options::ChangeQuality)
      .Method("AddToList", &Options::AddToList)
      .Method("ScrollBackAbout", &Options::ScrollBackAbout)
      .Method("ReactivateAbout", &Options::ReactivateAbout)
      .Method("AskChangeLanguage", &Options::AskChangeLanguage)
      .Method("BackFromLanguage", &Options::BackFromLanguage)
      .Method("ChangeLanguage", &Options::ChangeLanguage)
      .Method("PlayClickSound", &Options::PlayClickSound)
      .Method("PlayBackSound", &Options::PlayBackSound);
  // The numbered names count differently: heroes run from SelectHero0 to SelectHero2, skills from
  // SelectSkill1 to SelectSkill4. The first hero is thus 0 but the first skill is 1, which matters
  // when a button is wired to one of them.
  registry.Register<PauseCharacterStats>("PauseCharacterStats")
      .Method("ShowCharacterStats", &PauseCharacterStats::ShowCharacterStats)
      .Method("HideCharacterStats", &PauseCharacterStats::HideCharacterStats)
      .Method("ShowGameStats", &PauseCharacterStats::ShowGameStats)
      .Method("SelectHero", &PauseCharacterStats::SelectHero)
      .Method("SelectSkill", &PauseCharacterStats::SelectSkill)
      .Method("SelectHero0", &PauseCharacterStats::SelectHero0)
      .Method("SelectHero1", &PauseCharacterStats::SelectHero1)
      .Method("SelectHero2", &PauseCharacterStats::SelectHero2)
      .Method("SelectSkill1", &PauseCharacterStats::SelectSkill1)
      .Method("SelectSkill2", &PauseCharacterStats::SelectSkill2)
      .Method("SelectSkill3", &PauseCharacterStats::SelectSkill3)
      .Method("SelectSkill4", &PauseCharacterStats::SelectSkill4)
      .Method("IncreaseSkillLevel", &PauseCharacterStats::IncreaseSkillLevel);
  // ChangeLanguage is a name on Options too. Which of the two runs depends on the component type
  // that the caller addresses, not on the method name.
  registry.Register<NGOptions>("NGOptions")
      .Method("ToggleLanguage", &NGOptions::ToggleLanguage)
      .Method("ToggleAbout", &NGOptions::ToggleAbout)
      .Method("SelectLanguage", &NGOptions::SelectLanguage)
      .Method("ChangeLanguage", &NGOptions::ChangeLanguage)
      .Method("Back", &NGOptions::Back);
  // ShowMessage and Dismiss are overloaded, so a bare member pointer would not tell the compiler
  // which one is meant. The casts choose the ShowMessage that takes one string and the Dismiss
  // that takes nothing. A change to either signature must be repeated in its cast, or the line
  // stops compiling.
  registry.Register<PopUpManager>("PopUpManager")
      .Method("ShowMessage", static_cast<void (PopUpManager::*)(const std::string&)>(&PopUpManager::ShowMessage))
      .Method("ShowConfirmation", &PopUpManager::ShowConfirmation)
      .Method("DismissWaiting", &PopUpManager::DismissWaiting)
      .Method("Dismiss", static_cast<void (PopUpManager::*)()>(&PopUpManager::Dismiss))
      .Method("NotEnoughGoldPopUp", &PopUpManager::NotEnoughGoldPopUp)
      .Method("NotEnoughCrystalsPopUp", &PopUpManager::NotEnoughCrystalsPopUp)
      .Method("PlayClickSound", &PopUpManager::PlayClickSound)
      .Method("PlayBackSound", &PopUpManager::PlayBackSound);
  // The click and back sound variants are methods of their own, so a button chooses its sound by
  // the name it is wired to rather than by an argument.
  registry.Register<PopUpFrame>("PopUpFrame")
      .Method("OnSelect", &PopUpFrame::OnSelect)
      .Method("OnSelectSoundClick", &PopUpFrame::OnSelectSoundClick)
      .Method("OnDismiss", &PopUpFrame::OnDismiss)
      .Method("OnDismissClickSound", &PopUpFrame::OnDismissClickSound)
      .Method("OnDismissBackSound", &PopUpFrame::OnDismissBackSound)
      .Method("Confirm", &PopUpFrame::Confirm)
      .Method("GoToStore", &PopUpFrame::GoToStore)
      .Method("PlayVideo", &PopUpFrame::PlayVideo)
      .Method("VungleVideo", &PopUpFrame::VungleVideo);
  registry.Register<SimpleBox>("SimpleBox");
  // Each rating has its own method, so the choice of stars is carried by the name: a button for
  // three stars names Rate3.
  registry.Register<FeedbackPopup>("FeedbackPopup")
      .Method("Rate1", &FeedbackPopup::Rate1)
      .Method("Rate2", &FeedbackPopup::Rate2)
      .Method("Rate3", &FeedbackPopup::Rate3)
      .Method("Rate4", &FeedbackPopup::Rate4)
      .Method("Rate5", &FeedbackPopup::Rate5)
      .Method("SendFeedback", &FeedbackPopup::SendFeedback);
  registry.Register<URLOpener>("URLOpener").Method("OpenDiscord", &URLOpener::OpenDiscord);
  registry.Register<UIPopupExtraParameters>("UIPopupExtraParameters")
      .Method("UpdateLabels", &UIPopupExtraParameters::UpdateLabels)
      .Method("HelpIndonesiaOpenURL", &UIPopupExtraParameters::HelpIndonesiaOpenURL);
  // The older controls go into the same registry as the current screens, so their names share one
  // set with those above and must not repeat any of them.
  RegisterOlderSpriteControls(registry);
}

namespace {

// The older sprite menus' cards and small behaviours; no current menu holds them.
void RegisterOlderSpriteControls(Engine::ComponentRegistry& registry) {
  // ChangeState is overloaded, and the cast picks the form without arguments. The other form
  // remains available to C++ callers but gets no name here.
  registry.Register<GUIButtonState>("GUIButtonState")
      .Method("ChangeStateClickSound", &GUIButtonState::ChangeStateClickSound)
      .Method("ChangeState", static_cast<void (GUIButtonState::*)()>(&GUIButtonState::ChangeState))
      .Method("UpdateButton", &GUIButtonState::UpdateButton)
      .Method("SetSelected", &GUIButtonState::SetSelected)
      .Method("SetBoughtHero", &GUIButtonState::SetBoughtHero)
      .Method("SaveBoughtHero", &GUIButtonState::SaveBoughtHero)
      .Method("ShowNotification", &GUIButtonState::ShowNotification);
  // OnSelect and OnDismiss are names on PopUpFrame as well; the type registered here keeps its own
  // pair.
  registry.Register<GUIPopUpButton>("GUIPopUpButton")
      .Method("OnSelect", &GUIPopUpButton::OnSelect)
      .Method("OnDismiss", &GUIPopUpButton::OnDismiss);
  registry.Register<OlderHeroCard>("OlderHeroCard");
  // The purchase, skin and arrow handlers are exposed as separate names, so each control of the
  // card can be wired to its own method.
  registry.Register<HeroStatsPopUp>("HeroStatsPopUp")
      .Method("SwitchSkin", &HeroStatsPopUp::SwitchSkin)
      .Method("RightArrow", &HeroStatsPopUp::RightArrow)
      .Method("LeftArrow", &HeroStatsPopUp::LeftArrow)
      .Method("BuyHero", &HeroStatsPopUp::BuyHero)
      .Method("BuySkin", &HeroStatsPopUp::BuySkin)
      .Method("WatchVideo", &HeroStatsPopUp::WatchVideo)
      .Method("Dismiss", &HeroStatsPopUp::Dismiss);
  // SetMap takes a stage by reference and is not named here, so the card is filled by a C++ caller
  // and not by a button or message.
  registry.Register<MapSelectionTemplate>("MapSelectionTemplate");
  registry.Register<BackgroundResize>("BackgroundResize");
  registry.Register<ChangeButton>("ChangeButton");
  registry.Register<ChangeTexture>("ChangeTexture");
  registry.Register<SpriteButtonParameters>("SpriteButtonParameters")
      .Method("SendParameters", &SpriteButtonParameters::SendParameters);
  registry.Register<GradualTextUpdate>("GradualTextUpdate");
  registry.Register<SPRITEGUIDEBUG>("SPRITEGUIDEBUG");
  // Unlike the arena types, the types of the SpriteMenus namespace are registered without a
  // prefix: the name is "ItemTemplate", not "SpriteMenus.ItemTemplate". The C++ qualification only
  // selects the class, and adding it to the string would change the registered name.
  registry.Register<SpriteMenus::ItemTemplate>("ItemTemplate").Method("UpdateQuantity", &SpriteMenus::ItemTemplate::UpdateQuantity);
  registry.Register<SpriteMenus::ItemPackage>("ItemPackage")
      .Method("BuyPackage", &SpriteMenus::ItemPackage::BuyPackage)
      .Method("PackagePurchased", &SpriteMenus::ItemPackage::PackagePurchased)
      .Method("Show", &SpriteMenus::ItemPackage::Show);
  registry.Register<SpriteMenus::ItemInformation>("ItemInformation")
      .Method("ShowNotification", &SpriteMenus::ItemInformation::ShowNotification);
}

}  // namespace

void InstallMenusServices() {
  FlowHooks::Install(ArenaLadderServices{&ArenaPVPManager::OnMatchFinish});
  FlowHooks::Install(PopupMessageServices{&PopUpManager::ShowSceneMessage});
  FlowHooks::Install(LegacyPopupServices{&PopUpManager::DismissSceneFrame});
  // The loader reports its own Language type, while the configuration stores Constants::LANGUAGES.
  // The cast goes through int and so keeps the number, not the name: a language numbered 3 in one
  // becomes number 3 in the other. The two enumerations must therefore list their languages in the
  // same order, with the same values.
  LanguageLoader::SetLanguageListener([](Language language) {
    Constants::LANGUAGE = static_cast<Constants::LANGUAGES>(static_cast<int>(language));
  });
}
