/*
 * Binds component types and selected methods to the text names by which they are found.
 * RegisterServicesComponents is the entry point and takes in the advertising types through
 * RegisterAdvertising; both write into the caller's registry and keep nothing themselves. Scene
 * data and buttons refer to these names, so changing a string here breaks what uses it even though
 * the code still compiles.
 */
#include "services/ServicesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/AdPlaceholder.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/GameCenter.h"
#include "services/GameServicesPanel.h"
#include "services/Notification.h"
#include "services/PlayServicesMenu.h"
#include "services/RetiredAds.h"
#include "services/ServicesTestPanel.h"
#include "services/SocialPlugins.h"

namespace {

void RegisterAdvertising(Engine::ComponentRegistry& registry) {
  registry.Register<MediationEventListener>("MediationEventListener");
  registry.Register<IronSourceHelper>("IronSourceHelper").Method("OnApplicationPause", &IronSourceHelper::OnApplicationPause);
  registry.Register<AdPlaceholder>("AdPlaceholder").Method("Close", &AdPlaceholder::Close);
  // The three methods are empty, but their names stay registered so that a button naming one still
  // finds it.
  registry.Register<MarAds>("MarAds")
      .Method("ShowSplash", &MarAds::ShowSplash)
      .Method("ShowRewarded", &MarAds::ShowRewarded)
      .Method("ShowInterstitial", &MarAds::ShowInterstitial);
  // The award checks and ShowMessage are not listed; the methods here are ones that return
  // nothing.
  registry.Register<VirtualCurrencyAds>("VirtualCurrencyAds")
      .Method("StartMe", &VirtualCurrencyAds::StartMe)
      .Method("PlayVideo", &VirtualCurrencyAds::PlayVideo)
      .Method("CheckVideoReady", &VirtualCurrencyAds::CheckVideoReady);
  // Three of these take a text that the sender must supply; notAvailable takes none.
  registry.Register<VirtualCurrencyAdsManager>("VirtualCurrencyAdsManager")
      .Method("receiveAwardedCurrencyName", &VirtualCurrencyAdsManager::receiveAwardedCurrencyName)
      .Method("receiveAwardedCurrencyAmount", &VirtualCurrencyAdsManager::receiveAwardedCurrencyAmount)
      .Method("notAvailable", &VirtualCurrencyAdsManager::notAvailable)
      .Method("Error", &VirtualCurrencyAdsManager::Error);
  registry.Register<OfferWallBtn>("OfferWallBtn").Method("OpenOfferWall", &OfferWallBtn::OpenOfferWall);
}

}  // namespace

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
  // A type without a Method call can be named by a scene, but this table makes none of its methods
  // callable by name.
  registry.Register<Analytics>("Analytics");
  registry.Register<AnalyticsStarter>("AnalyticsStarter");
  registry.Register<GameCenter>("GameCenter")
      .Method("GetAchievements", &GameCenter::GetAchievements)
      .Method("GetLeaderBoards", &GameCenter::GetLeaderBoards)
      .Method("DismissPopUp", &GameCenter::DismissPopUp)
      .Method("ShowPopUp", &GameCenter::ShowPopUp)
      .Method("Error", &GameCenter::Error)
      .Method("StartGameCenter", &GameCenter::StartGameCenter);
  registry.Register<GameServicesPanel>("GameServicesPanel").Method("Close", &GameServicesPanel::Close);
  // The handlers that take a text or a bool are not listed, so the menu learns of a sign-in
  // through its event subscription and not through a named call.
  registry.Register<PlayServicesMenu>("PlayServicesMenu")
      .Method("ShowButtons", &PlayServicesMenu::ShowButtons)
      .Method("HideButtons", &PlayServicesMenu::HideButtons)
      .Method("userSignedOutEvent", &PlayServicesMenu::userSignedOutEvent);
  RegisterAdvertising(registry);
  registry.Register<NotificationClock>("NotificationClock");
  registry.Register<FacebookPlugin>("FacebookPlugin")
      .Method("FacebookLogin", &FacebookPlugin::FacebookLogin)
      .Method("FacebookPost", &FacebookPlugin::FacebookPost);
  registry.Register<TwitterPlugin>("TwitterPlugin")
      .Method("TwitterLogin", &TwitterPlugin::TwitterLogin)
      .Method("TwitterPost", &TwitterPlugin::TwitterPost);
  // IddictionManager::Awake schedules StartMe by this same text, so the two strings must agree.
  registry.Register<IddictionManager>("IddictionManager")
      .Method("StartMe", &IddictionManager::StartMe)
      .Method("DisplayPoromotion", &IddictionManager::DisplayPoromotion);
  // These are the panel's button actions; its Start and Update are engine callbacks and have no
  // entry.
  registry.Register<ServicesTestPanel>("ServicesTestPanel")
      .Method("RewardedVideo", &ServicesTestPanel::RewardedVideo)
      .Method("Interstitial", &ServicesTestPanel::Interstitial)
      .Method("OfferWallCredit", &ServicesTestPanel::OfferWallCredit)
      .Method("Achievement", &ServicesTestPanel::Achievement)
      .Method("Score", &ServicesTestPanel::Score)
      .Method("Notify", &ServicesTestPanel::Notify);
}
