/*
 * Runs the service start-up in a test scene and lets each button exercise one service. Start
 * prepares the notification switch and the pop-up, then StartRemoteServices brings the services up
 * in a fixed order. The crystal count lives in the profile, not in the panel: Update polls it, so
 * a reward shows on the label whichever callback added it.
 */
#include "services/ServicesTestPanel.h"

#include "core/UIPopup.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/GameCenter.h"
#include "services/LocalMediationService.h"
#include "services/Notification.h"
#include "services/PlayEvents.h"
#include "services/PushController.h"
#include "services/ServicesHooks.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "ServicesTest";
constexpr const char* kCrystalsKey = "_crystals";
constexpr const char* kPopupTemplate = "UI/UIPopup";

int Crystals() { return ServicesHooks::profile().getInt(kCrystalsKey); }

}  // namespace

void ServicesTestPanel::Reflect(Engine::Reflector& r) { r.Field("crystalsLabel", crystalsLabel); }

void ServicesTestPanel::Start() {
  // Stored before StartRemoteServices, whose last step starts the notifications.
  ServicesHooks::profile().saveInt(Notification::kNotificationOnKey, 1);
  // The template is loaded only when neither the singleton nor a scene search finds a pop-up, so
  // that no second one appears.
  if (!Vantiry::UIPopup::hasInstance() && !Engine::GameObject::FindObjectOfType<Vantiry::UIPopup>()) {
    if (const auto popup = Engine::Resources::LoadTemplate(kPopupTemplate)) Engine::Object::Instantiate(popup.get());
  }
  StartRemoteServices();
  Engine::Debug::Log("ready, crystals " + std::to_string(Crystals()), kLogContext);
}

// The start-up's order: the event log and the back-end's check, then collection, the version,
// the first-start report, advertising, push and notifications.
void ServicesTestPanel::StartRemoteServices() {
  if (!AnalyticsController::isAvailable()) AnalyticsController::OpenEventLog();
  FirebaseController::InitAsync({});
  AnalyticsController::EnableFirebaseAnalytics();
  AnalyticsController::SendVersionUpdate();
  PlayEvents::IncrementNewUserEvent();
  AdsManager::Init();
  PushController::Init();
  Notification::Start();
}

void ServicesTestPanel::Update() {
  const int crystals = Crystals();
  if (crystals == shownCrystals_) return;
  // shownCrystals_ starts at -1, so the first pass fills the label without logging. With 10
  // crystals and a reward of 5, a later pass logs "crystals 15".
  if (shownCrystals_ >= 0) Engine::Debug::Log("crystals " + std::to_string(crystals), kLogContext);
  shownCrystals_ = crystals;
  if (crystalsLabel) crystalsLabel->SetText("Crystals: " + std::to_string(crystals));
}

void ServicesTestPanel::RewardedVideo() {
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_CHEST_TAG,
                                 [] { ServicesHooks::profile().addCrystals(kRewardCrystals, true); }, false);
}

void ServicesTestPanel::Interstitial() { AdsManager::DisplayAd(true); }

void ServicesTestPanel::OfferWallCredit() {
  LocalMediationService::Credit({{"credits", "5"}, {"totalCredits", "5"}});
  LocalMediationService::getOfferwallCredits();
}

void ServicesTestPanel::Achievement() {
  GameCenter::instance()->CheckAchievement(
      {ServicesSettings::Id("achievement_first_blood"), "achievementFirstBlood", 1.0f, 1.0f, "First Blood"});
}

void ServicesTestPanel::Score() {
  // With no id configured, Id returns the name itself and the score is sent under that.
  GameCenter::instance()->SendScore(ServicesSettings::Id("leaderboard_total_victories"), 12);
}

void ServicesTestPanel::Notify() {
  // Each press passes the same id, 1, with a delay of 2 seconds.
  Notification::SetNotification(kNotificationId, kNotificationSeconds, "Brightmarch", "The services test says hello.");
}
