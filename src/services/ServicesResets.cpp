/*
 * Puts named reset functions for the outside services into the list the caller passes; they are
 * handed over by address and not called here. Most entries point at a service's own reset, while
 * the last one restores static values saved at program start.
 */
#include "services/ServicesResets.h"

#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/Notification.h"
#include "services/PlayEvents.h"
#include "services/PushController.h"
#include "services/RetiredAds.h"
#include "services/ServicesHooks.h"
#include "services/ServicesSettings.h"
#include "services/SecurePreferences.h"

namespace {

// Captured during static initialisation, before the game's own start-up can change these values.
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(AnalyticsController::eventSpendVirtualCurrency)
                        .Keep(AnalyticsController::paramVirtualCurrencyName)
                        .Keep(AnalyticsController::paramValue)
                        .Keep(AnalyticsController::paramItemName)
                        .Keep(AnalyticsController::eventEarnVirtualCurrency);

}  // namespace

void RegisterServicesResets(Engine::ProcessResets& resets) {
  // Services.Hooks empties both hook groups, so providers must install them again before calls get
  // real answers. The last lambda needs no capture because kStart is static.
  resets.Register("Services.Firebase", &FirebaseController::Reset)
      .Register("Services.Ads", &AdsManager::Reset)
      .Register("Services.SecurePreferences", &SecurePreferences::Reset)
      .Register("Services.Analytics", &AnalyticsController::Reset)
      .Register("Services.PlayEvents", &PlayEvents::Reset)
      .Register("Services.Notifications", &Notification::Reset)
      .Register("Services.Push", &PushController::Forget)
      .Register("Services.RetiredAds", &MarAds::ClearEvents)
      .Register("Services.Settings", &ServicesSettings::Forget)
      .Register("Services.Hooks", &ServicesHooks::Clear)
      .Register("Services.Statics", [] { kStart.Restore(); });
}
